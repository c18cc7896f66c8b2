// The frame starts each run over by assigning a fresh communication manager to its own: nothing of
// the last run may carry over into the next.
#include "comm/ComManager.h"

#include "comm/PlcStatus.h"
#include "comm/ResultCodes.h"

#include <cstring>
#include <gtest/gtest.h>

namespace
{

TEST(ComManager, AFreshOneInPlaceOfAUsedOneForgetsTheLastRun)
{
    CComManager manager;
    manager.m_hComm = 7;
    constexpr char kReply[] = "%EE#RT00\r";
    std::memcpy(manager.m_szRecvBuf, kReply, sizeof kReply - 1);
    manager.m_nRecvLen = static_cast<int>(sizeof kReply - 1);
    manager.m_strBkupWL = "0001";
    manager.m_strBkupWR = "0002";
    manager.m_nPlcKind = kPlcKindV4;
    manager.m_pRomFile = stdout;
    manager.m_wWebBlockCount = 12;
    ASSERT_EQ(manager.CheckBcc(), kResultOk);

    manager = CComManager();

    // The last reply is gone, so no check passes on it again.
    EXPECT_EQ(manager.CheckBcc(), kResultBccMismatch);
    // Saved areas would be written back to the next controller.
    EXPECT_TRUE(manager.m_strBkupWL.empty());
    EXPECT_TRUE(manager.m_strBkupWR.empty());
    EXPECT_EQ(manager.m_nPlcKind, kPlcKindUnknown);
    // The last run's port and file are its own to close; the new manager holds neither.
    EXPECT_EQ(manager.m_hComm, kInvalidSerialHandle);
    EXPECT_EQ(manager.m_pRomFile, nullptr);
    EXPECT_EQ(manager.m_wWebBlockCount, 0);
}

} // namespace
