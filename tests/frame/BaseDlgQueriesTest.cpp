// The frame's queries read the controller kind and model code that the status reads left.
#include "frame/BaseDlg.h"

#include <gtest/gtest.h>

namespace
{

class CQueryFrame : public CBaseDlg
{
  public:
    CQueryFrame(int plcKind, const wchar_t* plcType) : CBaseDlg(0)
    {
        m_ComManager.m_nPlcKind = plcKind;
        m_PlcStatus.PlcType = plcType;
    }
};

TEST(BaseDlgQueries, FollowTheStatusReads)
{
    CQueryFrame v4Web(4, L"03");
    EXPECT_EQ(v4Web.GetTargetFWVerInfo(), L"V4");
    EXPECT_EQ(v4Web.GetTargetFWVer(), L"04.40");
    EXPECT_EQ(v4Web.GetPLCSeriesName(), L"K300E");
    EXPECT_EQ(v4Web.GetPLCWebFlag(), 1);

    CQueryFrame lcPlain(1, L"09");
    EXPECT_EQ(lcPlain.GetTargetFWVerInfo(), L"LC");
    EXPECT_EQ(lcPlain.GetTargetFWVer(), L"01.40");
    EXPECT_EQ(lcPlain.GetPLCSeriesName(), L"K100");
    EXPECT_EQ(lcPlain.GetPLCWebFlag(), 0);

    // As after the wizard starts over: no kind, no model code.
    CQueryFrame fresh(0, L"");
    EXPECT_EQ(fresh.GetTargetFWVerInfo(), L"UnKnown");
    EXPECT_EQ(fresh.GetTargetFWVer(), L"");
    EXPECT_EQ(fresh.GetPLCSeriesName(), L"***");
    EXPECT_EQ(fresh.GetPLCWebFlag(), 0);
}

} // namespace
