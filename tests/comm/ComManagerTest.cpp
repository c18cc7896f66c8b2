// Construction and copying of the communication manager.
#include "comm/ComManager.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

namespace
{

bool BufferIsZero(const CComManager& manager)
{
    return std::all_of(std::begin(manager.m_szRecvBuf), std::end(manager.m_szRecvBuf),
                       [](char c) { return c == 0; });
}

TEST(ComManager, StartsClosedAndEmpty)
{
    const CComManager manager;
    EXPECT_EQ(manager.m_strPortPath, L"/dev/COM10");
    EXPECT_EQ(manager.m_hComm, kInvalidSerialHandle);
    EXPECT_TRUE(BufferIsZero(manager));
    EXPECT_EQ(manager.m_nRecvLen, 0);
    EXPECT_TRUE(manager.m_strBkupWL.empty());
    EXPECT_TRUE(manager.m_strBkupWR.empty());
    EXPECT_EQ(manager.m_nPlcKind, 0);
    EXPECT_EQ(manager.m_pRomFile, nullptr);
    EXPECT_EQ(manager.m_wWebBlockCount, 0);
}

TEST(ComManager, AssignmentCopiesEveryMemberAndAFreshOneResets)
{
    CComManager used;
    used.m_strPortPath = L"/dev/ttyUSB0";
    used.m_hComm = 7;
    std::memcpy(used.m_szRecvBuf, "%EE$RT00\r", 9);
    used.m_szRecvBuf[4000] = 'x';
    used.m_nRecvLen = 9;
    used.m_strBkupWL = "0001";
    used.m_strBkupWR = "0002";
    used.m_nPlcKind = 4;
    used.m_pRomFile = stdout;
    used.m_wWebBlockCount = 12;

    CComManager copy;
    copy = used;
    EXPECT_EQ(copy.m_strPortPath, used.m_strPortPath);
    EXPECT_EQ(copy.m_hComm, 7);
    EXPECT_EQ(std::memcmp(copy.m_szRecvBuf, used.m_szRecvBuf, sizeof used.m_szRecvBuf), 0);
    EXPECT_EQ(copy.m_nRecvLen, 9);
    EXPECT_EQ(copy.m_strBkupWL, "0001");
    EXPECT_EQ(copy.m_strBkupWR, "0002");
    EXPECT_EQ(copy.m_nPlcKind, 4);
    EXPECT_EQ(copy.m_pRomFile, stdout);
    EXPECT_EQ(copy.m_wWebBlockCount, 12);

    copy = CComManager();
    EXPECT_EQ(copy.m_hComm, kInvalidSerialHandle);
    EXPECT_TRUE(BufferIsZero(copy));
    EXPECT_TRUE(copy.m_strBkupWL.empty());
    EXPECT_EQ(copy.m_pRomFile, nullptr);
}

} // namespace
