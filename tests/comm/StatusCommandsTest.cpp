// Status reads, mode change and settings command against the controller simulator.
#include "comm/PlcStatus.h"
#include "tests/comm/SimLink.h"

#include <functional>

namespace
{

// Values that no read writes, to see what a read leaves alone.
constexpr int kKindBefore = 7;
// A good read in the cases below gives a run flag of 0 or 1, so a -1 after a read shows that the
// read did not write it.
constexpr int kRunFlagBefore = -1;
// Fields in order PlcType, FirmVer, RunFlag, UnitType, as the Error42 rows confirm by expecting
// "--", "****" and "--" back.
const stPlcStatus kStatusBefore{L"--", L"****", kRunFlagBefore, L"--"};

// kindAfterRT is m_nPlcKind after ReadStatusRT, and kindAfterInfo is its value after ReadPlcInfo
// that follows.
struct StatusCase
{
    const char* name;
    std::function<void(stSimConfig&)> configure;
    int rtResult;
    int runFlag;
    int kindAfterRT;
    int infoResult;
    std::wstring plcType;
    std::wstring firmVer;
    std::wstring unitType;
    int kindAfterInfo;
};

void PrintTo(const StatusCase& statusCase, std::ostream* out)
{
    *out << statusCase.name;
}

class StatusReadTest : public SimLinkTest, public testing::WithParamInterface<StatusCase>
{
};

// ReadStatusRT, then ReadPlcInfo, as the connection procedure runs them.
TEST_P(StatusReadTest, FillsTheStatusAndTheKind)
{
    const StatusCase& expected = GetParam();
    stSimConfig config = DefaultSimConfig();
    expected.configure(config);
    Connect(config);
    // Preset values reveal whatever a read leaves untouched.
    m_manager.m_nPlcKind = kKindBefore;
    stPlcStatus status = kStatusBefore;

    EXPECT_EQ(m_manager.ReadStatusRT(status), expected.rtResult);
    EXPECT_EQ(status.RunFlag, expected.runFlag);
    EXPECT_EQ(m_manager.m_nPlcKind, expected.kindAfterRT);

    EXPECT_EQ(m_manager.ReadPlcInfo(status), expected.infoResult);
    EXPECT_EQ(status.PlcType, expected.plcType);
    EXPECT_EQ(status.FirmVer, expected.firmVer);
    EXPECT_EQ(status.UnitType, expected.unitType);
    EXPECT_EQ(m_manager.m_nPlcKind, expected.kindAfterInfo);
    // Each read sends exactly one frame; a retry would add a frame to the transcript.
    EXPECT_EQ(Received(), (std::vector<std::string>{"%EE#RT00\r", ">@EEE00#30STRD0043F1\r"}));
    EXPECT_TRUE(Violations().empty());
}

// A normal controller of the given unit type and model code, running or not.
std::function<void(stSimConfig&)> Controller(std::string unitType, std::string plcType, int runFlag = 0)
{
    // firmVer is fixed at "0350", which is what the Controller rows expect in FirmVer.
    return [=](stSimConfig& config)
    {
        config.unitType = unitType;
        config.plcType = plcType;
        config.runFlag = runFlag;
        config.firmVer = "0350";
    };
}

std::function<void(stSimConfig&)> Error42(std::string detail)
{
    return [=](stSimConfig& config)
    {
        // The same error-42 detail is given to both the RT and the STRD reply.
        config.rtError42 = detail;
        config.strdError42 = detail;
    };
}

// From the rows: unit 00 with model 00 or 02 gives the early model, model 09 gives LC, and model
// 05 gives V3. Unit 01 or 02 gives V4 whatever the model, and unit 03 gives Unknown. A normal
// ReadStatusRT leaves the kind alone. Error 42 with detail 0000 or 0001 sets LC or V4 during the
// RT read, and any other detail keeps the kind.
INSTANTIATE_TEST_SUITE_P(
    Controllers, StatusReadTest,
    testing::Values(StatusCase{"Unit00Model00", Controller("00", "00"), 0, 0, kKindBefore, 0, L"00", L"0350",
                               L"00", kPlcKindEarlyModel},
                    StatusCase{"Unit00Model02", Controller("00", "02"), 0, 0, kKindBefore, 0, L"02", L"0350",
                               L"00", kPlcKindEarlyModel},
                    StatusCase{"Unit00Model09", Controller("00", "09"), 0, 0, kKindBefore, 0, L"09", L"0350",
                               L"00", kPlcKindLC},
                    StatusCase{"Unit00Model05", Controller("00", "05"), 0, 0, kKindBefore, 0, L"05", L"0350",
                               L"00", kPlcKindV3},
                    StatusCase{"Unit01Model05", Controller("01", "05"), 0, 0, kKindBefore, 0, L"05", L"0350",
                               L"01", kPlcKindV4},
                    StatusCase{"Unit02Model09", Controller("02", "09"), 0, 0, kKindBefore, 0, L"09", L"0350",
                               L"02", kPlcKindV4},
                    StatusCase{"Unit03", Controller("03", "05"), 0, 0, kKindBefore, 0, L"05", L"0350", L"03",
                               kPlcKindUnknown},
                    StatusCase{"Running", Controller("01", "05", 1), 0, 1, kKindBefore, 0, L"05", L"0350",
                               L"01", kPlcKindV4},
                    StatusCase{"Error42Detail0000", Error42("0000"), 1, kRunFlagBefore, kPlcKindLC, 1, L"--",
                               L"****", L"--", kPlcKindLC},
                    StatusCase{"Error42Detail0001", Error42("0001"), 1, kRunFlagBefore, kPlcKindV4, 1, L"--",
                               L"****", L"--", kPlcKindV4},
                    StatusCase{"Error42OtherDetail", Error42("0002"), 1, kRunFlagBefore, kKindBefore, 1,
                               L"--", L"****", L"--", kKindBefore},
                    StatusCase{"UnsupportedTypeCode", [](stSimConfig& config) { config.rtTypeCode = "01"; },
                               200, kRunFlagBefore, kKindBefore, 0, L"05", L"0430", L"01", kPlcKindV4},
                    StatusCase{"StatusNot0000FillsTheFields",
                               [](stSimConfig& config)
                               {
                                   // Even with a result of 200, ReadPlcInfo still fills the fields
                                   // and the kind. As in the UnsupportedTypeCode row, the firmware
                                   // comes from the default configuration ("0430").
                                   config.strdStatus = "0001";
                                   config.unitType = "00";
                                   config.plcType = "09";
                               },
                               0, 0, kKindBefore, 200, L"09", L"0430", L"00", kPlcKindLC}),
    [](const testing::TestParamInfo<StatusCase>& info) { return info.param.name; });

TEST_F(SimLinkTest, SettingsBlockIsReadAsDecimalPairs)
{
    stSimConfig config = DefaultSimConfig();
    config.info1 = "01";
    config.info2 = "0A";
    config.info3 = "99";
    config.info4 = "7X";
    config.info5 = "Z9";
    Connect(config);
    // Each field starts at -1 or empty, so every one of them must be written by the read.
    stPlcInfoEx info{-1, -1, -1, -1, L""};

    EXPECT_EQ(m_manager.ReadPlcInfoEx(info), kResultOk);

    // The leading decimal digits of each pair are taken: "0A" reads as 0 and "7X" as 7. info5 is
    // kept as text.
    EXPECT_EQ(info.nInfo1, 1);
    EXPECT_EQ(info.nInfo2, 0);
    EXPECT_EQ(info.nInfo3, 99);
    EXPECT_EQ(info.nInfo4, 7);
    EXPECT_EQ(info.strInfo5, L"Z9");
    // The settings read sends its own STRD frame, different from the one ReadPlcInfo sends.
    EXPECT_EQ(Received(), std::vector<std::string>{">@EEE00#30STRD015278\r"});
}

TEST_F(SimLinkTest, SettingsBlockAnsweredWithError42IsAWrongReply)
{
    stSimConfig config = DefaultSimConfig();
    config.strdError42 = "0001";
    Connect(config);
    stPlcInfoEx info{};

    EXPECT_EQ(m_manager.ReadPlcInfoEx(info), kResultWrongReply);
    // Unlike ReadStatusRT with detail 0001, the settings read treats error 42 as a wrong reply and
    // leaves the kind at the fresh manager's 0.
    EXPECT_EQ(m_manager.m_nPlcKind, 0);
}

struct CommandCase
{
    const char* name;
    int (CComManager::*command)();
    std::string frame;
    std::string commandName;
    // The resize that makes the error reply as long as a normal reply: -3 for MODSP and -2 for
    // SHRS.
    int errorReplyToNormalLength; // its error reply repeats the command's code and name
};

void PrintTo(const CommandCase& commandCase, std::ostream* out)
{
    *out << commandCase.name;
}

class ModeCommandTest : public SimLinkTest, public testing::WithParamInterface<CommandCase>
{
  protected:
    // Calls the case's command through its member pointer on the fixture's manager.
    int Run() { return (m_manager.*GetParam().command)(); }
};

TEST_P(ModeCommandTest, SendsItsFrameAndTakesTheAcknowledgement)
{
    Connect(DefaultSimConfig());

    EXPECT_EQ(Run(), kResultOk);

    EXPECT_EQ(Received(), std::vector<std::string>{GetParam().frame});
    EXPECT_TRUE(Violations().empty());
}

// An error reply, one of the right length with "!" at character 7, a reply one byte short and one
// with a wrong check code.
TEST_P(ModeCommandTest, RefusesErrorRepliesWrongLengthsAndCheckCodes)
{
    stSimConfig config = DefaultSimConfig();
    // Call 1 gets the plain error reply and call 2 the error reply resized to normal length. The
    // check code of the fourth reply is corrupted.
    config.faults.errorReplyTo = GetParam().commandName;
    config.faults.resizeReplyAt = 2;
    config.faults.resizeBy = GetParam().errorReplyToNormalLength;
    config.faults.corruptCheckAt = 4;
    Connect(config);

    EXPECT_EQ(Run(), kResultWrongReply);
    EXPECT_EQ(Run(), kResultWrongReply);
    m_sim->Configure(
        [](stSimConfig& changed)
        {
            // The simulator keeps counting replies from the start, so resizeReplyAt 3 and
            // corruptCheckAt 4 hit calls 3 and 4. Call 5 gets a normal reply.
            changed.faults.errorReplyTo.clear();
            changed.faults.resizeReplyAt = 3;
            changed.faults.resizeBy = -1;
        });
    EXPECT_EQ(Run(), kResultWrongReply);
    EXPECT_EQ(Run(), kResultCrcMismatch);
    EXPECT_EQ(Run(), kResultOk);
}

INSTANTIATE_TEST_SUITE_P(Commands, ModeCommandTest,
                         testing::Values(CommandCase{"ModeChange", &CComManager::SendModeChg,
                                                     ">@EEE00#2FMODSP81D0\r", "MODSP", -3},
                                         CommandCase{"SettingsCheck", &CComManager::SendSHRS,
                                                     ">@EEE00#2DSHRS025586\r", "SHRS", -2}),
                         [](const testing::TestParamInfo<CommandCase>& info) { return info.param.name; });

// The run flag is 1 before SendModeChg and 0 when read again afterwards.
TEST_F(SimLinkTest, ModeChangeTakesTheControllerOutOfRun)
{
    stSimConfig config = DefaultSimConfig();
    config.runFlag = 1;
    Connect(config);
    stPlcStatus status{};

    ASSERT_EQ(m_manager.ReadStatusRT(status), kResultOk);
    EXPECT_EQ(status.RunFlag, 1);
    ASSERT_EQ(m_manager.SendModeChg(), kResultOk);
    ASSERT_EQ(m_manager.ReadStatusRT(status), kResultOk);
    EXPECT_EQ(status.RunFlag, 0);
}

struct FaultCase
{
    const char* name;
    bool plcInfo; // ReadPlcInfo, else ReadStatusRT
    std::function<void(stSimFaults&)> fault;
    int result;
};

void PrintTo(const FaultCase& faultCase, std::ostream* out)
{
    *out << faultCase.name;
}

class StatusFaultTest : public SimLinkTest, public testing::WithParamInterface<FaultCase>
{
};

// A refused reply leaves the status and the kind as they were.
TEST_P(StatusFaultTest, RefusesTheReplyAndKeepsTheStatus)
{
    stSimConfig config = DefaultSimConfig();
    GetParam().fault(config.faults);
    Connect(config);
    m_manager.m_nPlcKind = kKindBefore;
    stPlcStatus status = kStatusBefore;

    // plcInfo chooses which of the two reads meets the fault.
    const int result = GetParam().plcInfo ? m_manager.ReadPlcInfo(status) : m_manager.ReadStatusRT(status);

    EXPECT_EQ(result, GetParam().result);
    // Only PlcType, RunFlag and the kind are checked, as the fields a refused reply must not
    // change.
    EXPECT_EQ(status.PlcType, kStatusBefore.PlcType);
    EXPECT_EQ(status.RunFlag, kRunFlagBefore);
    EXPECT_EQ(m_manager.m_nPlcKind, kKindBefore);
}

std::function<void(stSimFaults&)> Resize(int by)
{
    return [by](stSimFaults& faults)
    {
        // Resizes the first reply, the only one each case sends.
        faults.resizeReplyAt = 1;
        faults.resizeBy = by;
    };
}

// An error reply other than 42, resized to the length given.
std::function<void(stSimFaults&)> ErrorReply(std::string command, std::string code, int resizeBy)
{
    return [=](stSimFaults& faults)
    {
        // Besides the command and the error code, the error reply is resized by resizeBy bytes.
        faults.errorReplyTo = command;
        faults.errorCode = code;
        faults.resizeReplyAt = 1;
        faults.resizeBy = resizeBy;
    };
}

// RT replies are checked with a BCC and STRD replies with a CRC, hence the two mismatch codes.
// Worked lengths: a normal RT reply is 25 bytes (25-12 gives 13), so the RT error reply is 9 (9+4
// gives 13, 9+16 gives 25). A normal STRD reply is 57 bytes (57-28 gives 29), so its error reply
// is 21 (21+36 gives 57).
INSTANTIATE_TEST_SUITE_P(
    Faults, StatusFaultTest,
    testing::Values(
        FaultCase{"RTCheckCode", false, [](stSimFaults& faults) { faults.corruptCheckAt = 1; },
                  kResultBccMismatch},
        FaultCase{"RTOneByteLong", false, Resize(1), kResultWrongReply},
        // 13 bytes, but not error reply 42: a normal reply cut short, and error 43.
        FaultCase{"RT13BytesNormal", false, Resize(-12), kResultWrongReply},
        FaultCase{"RT13BytesError43", false, ErrorReply("RT", "43", 4), kResultWrongReply},
        FaultCase{"RT25BytesWithErrorMark", false, ErrorReply("RT", "40", 16), kResultWrongReply},
        FaultCase{"RTHangUp", false, [](stSimFaults& faults) { faults.hangUpAt = 1; }, kResultReadFailed},
        FaultCase{"StrdCheckCode", true, [](stSimFaults& faults) { faults.corruptCheckAt = 1; },
                  kResultCrcMismatch},
        FaultCase{"StrdOneByteShort", true, Resize(-1), kResultWrongReply},
        FaultCase{"Strd29BytesNormal", true, Resize(-28), kResultWrongReply},
        FaultCase{"Strd57BytesWithErrorMark", true, ErrorReply("STRD00", "40", 36), kResultWrongReply}),
    [](const testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

TEST_F(SimLinkTest, SilentControllerGivesNoReply)
{
    stSimConfig config = DefaultSimConfig();
    // Only the first request goes unanswered; the second read gets a reply, so one silence does
    // not stop the link.
    config.faults.silentAt = 1;
    Connect(config);
    stPlcStatus status{};

    EXPECT_EQ(m_manager.ReadStatusRT(status), kResultNoReply);
    EXPECT_EQ(m_manager.ReadStatusRT(status), kResultOk);
}

} // namespace
