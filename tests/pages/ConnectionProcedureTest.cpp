// The connection step from the first page to its end, against a simulated controller on a mocked
// USB port: one row per outcome of the procedure and per answer to its questions. Each row names
// the controller, the boxes with their answers, where the wizard stands afterwards and what the
// controller received.
#include "comm/LinkAreaBackup.h"
#include "comm/ResultCodes.h"
#include "frame/ResourceIds.h"
#include "platform/res/StringResource.h"
#include "tests/pages/ConnectionFixture.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace
{

// Exact style values of the recorded boxes. Each expected box carries one of them, and the test
// compares it with the recorded style bit for bit.
constexpr UINT kError = 0x30;
constexpr UINT kNotice = 0x40;
constexpr UINT kQuestion = 0x34;
constexpr UINT kV3Question = 0x44;
constexpr UINT kConfirmation = 0x41;

// One box a row expects: its text resource, the format arguments when that text is a format, its
// caption, its style and the answer the recorder returns for it.
struct ExpectedBox
{
    UINT text;
    std::vector<std::wstring> args; // for the texts that are formats
    UINT caption;
    UINT style;
    // Queued by ScriptAnswers before the run and handed out by the box's full text.
    int answer;
};

// How the port stands when Next is pressed.
enum class PortState
{
    // Nothing is done to the port before Next.
    Free,
    InUse,        // another descriptor holds its lock
    NodeVanished, // still listed, but its device node is gone
};

// The wizard afterwards: still on the connection page in input mode, on the mode check page after
// the progress bar filled, or ended.
enum class Outcome
{
    InputMode,
    MovedOn,
    Ended,
};

// One table row. The fields after commands have defaults and rows set them by position, so a row
// that needs port or beforeRetry must also restate the earlier defaults, as in L"", 0, 0.
struct ProcedureCase
{
    // Also used as the test's name suffix, so it must be unique among the rows.
    const char* name;
    std::function<void(stSimConfig&)> controller; // changes to a V4 controller with firmware 4.30
    std::vector<ExpectedBox> boxes;               // of every attempt, in order
    Outcome outcome;
    std::vector<std::string> commands; // of every attempt, in order
    std::wstring verInfo = L"";        // m_strVerInfo afterwards
    // Expected GetBkupWLWR afterwards; nonzero also makes the test check the saved word areas and
    // their file on disk.
    int bkupWLWR = 0;
    // Expected GetManClrCalcErr afterwards; in the rows it is 1 only where the calc-error or
    // error-settings question was answered yes.
    int manClrCalcErr = 0;
    PortState port = PortState::Free;
    // Changes the controller before a second attempt; none: one attempt only.
    std::function<void(stSimConfig&)> beforeRetry = nullptr;
    // Each tick counts as 500 ms: the default of 11 means the next page must appear 5500 ms after
    // the procedure ends.
    int ticksToMoveOn = 11;          // ticks of the progress timer after a successful procedure
    bool stateFolderBlocked = false; // a file stands where the backups folder would be made
};

// googletest calls this to print a parameter, so a failing row is named in the output rather than
// dumped as bytes.
void PrintTo(const ProcedureCase& c, std::ostream* out)
{
    *out << c.name;
}

// The single port every row uses, listed as "Korvantis E Series PLC (ttyUSB0)".
const ControllerPort kPort{"ttyUSB0", "Korvantis E Series PLC"};

// The confirmation of model, current and target version.
ExpectedBox Confirm(const wchar_t* model, const wchar_t* current, const wchar_t* target, int answer = IDOK)
{
    // The three strings fill the confirmation format in this order. The answer defaults to IDOK,
    // so only the cancelling row passes one.
    return {IDS_CONNECT_CONFIRM, {model, current, target}, IDS_QUESTION_CAPTION, kConfirmation, answer};
}

ExpectedBox Ask(UINT text, int answer)
{
    // A question with no format arguments, under the question caption.
    return {text, {}, IDS_QUESTION_CAPTION, kQuestion, answer};
}

ExpectedBox Error(UINT text, UINT caption)
{
    // Error boxes are always answered with IDOK.
    return {text, {}, caption, kError, IDOK};
}

// A controller of kind V3 (unit type 00, a V3 model) with firmware `version`.
std::function<void(stSimConfig&)> V3Controller(const char* version)
{
    // Sets V3 generation and a V3 update target of 03.50; the V3 question shows that target as
    // 3.50, and the confirmation names the model K200.
    return [version](stSimConfig& c)
    {
        c.unitType = "00";
        c.plcType = "05";
        c.firmVer = version;
        c.update.generation = "V3";
        c.update.targetVersion = "03.50";
    };
}

// A V4 controller running firmware `version` of generation `generation`.
std::function<void(stSimConfig&)> Running(const char* version, const char* generation, int runFlag = 0,
                                          const char* info2 = "00", const char* info3 = "00")
{
    // Captures by value. The defaults, run flag 0 and both info values 00, leave the settings
    // follow-up questions and the running checks unasked, so a row passes only what it varies.
    return [=](stSimConfig& c)
    {
        c.firmVer = version;
        c.update.generation = generation;
        c.runFlag = runFlag;
        c.info2 = info2;
        c.info3 = info3;
    };
}

// Runs one test body per ProcedureCase row.
class ConnectionProcedure : public ConnectionTest, public testing::WithParamInterface<ProcedureCase>
{
  protected:
    void ScriptAnswers(const std::vector<ExpectedBox>& boxes);
    static std::wstring TextOf(const ExpectedBox& box);
};

std::wstring ConnectionProcedure::TextOf(const ExpectedBox& box)
{
    // A text with arguments is formatted, e.g. IDS_V3_QUESTION with {"3.50"}. The same string is
    // used to queue the answer and to compare the recorded box, so a wrong argument breaks both.
    return box.args.empty() ? LoadStringW(box.text) : LoadFormattedString(box.text, box.args);
}

void ConnectionProcedure::ScriptAnswers(const std::vector<ExpectedBox>& boxes)
{
    // Queues one answer per expected box in row order, the boxes of a retry included.
    // PendingAnswers() must be 0 at the end, so a box the wizard never showed fails the row.
    for (const ExpectedBox& box : boxes)
        m_ui.AnswerNext(TextOf(box), box.answer);
}

TEST_P(ConnectionProcedure, RunsItsStepsAndLeavesThePortClosed)
{
    const ProcedureCase& c = GetParam();
    // Every row starts from a V4 controller at firmware 0430 with both info values 00, and the
    // row's function changes only what it names. Confirmations show "0430" as 4.30 and "031F" as
    // 3.1F.
    stSimConfig config = DefaultSimConfig();
    config.firmVer = "0430";
    config.info2 = "00";
    config.info3 = "00";
    if (c.controller)
        c.controller(config);
    // Attach comes after the row's changes so the simulator starts with them.
    Attach({kPort}, config);
    ScriptAnswers(c.boxes);

    std::uint64_t procedureEnd = 0;
    bool ended = false;
    const INT_PTR result = Run(
        [&]
        {
            ReachConnectionPage();
            ASSERT_EQ(ListedPorts(), std::vector<std::wstring>{L"Korvantis E Series PLC (ttyUSB0)"});
            // A second port manager in the test. In the InUse row it holds the port while Next is
            // pressed; it is closed after the procedure so the final open check is not blocked by
            // it.
            CComManager holder;
            if (c.port == PortState::InUse)
            {
                ASSERT_EQ(holder.OpenPort(L"ttyUSB0"), kResultOk);
            }
            if (c.port == PortState::NodeVanished)
                Testbed().RemoveNode("ttyUSB0");
            if (c.stateFolderBlocked)
                std::ofstream(m_state.State() / "rz4-vup") << "in the way";

            ASSERT_TRUE(Give(WizardEvent::Next));
            // A retry row expects the first attempt to fail and leave the connection page shown.
            // The controller is changed and Next is pressed again, so boxes and commands of both
            // attempts follow each other in one list.
            if (c.beforeRetry)
            {
                ASSERT_EQ(ShownPage(), 8502) << "the first attempt fails";
                Controller().Configure(c.beforeRetry);
                ASSERT_TRUE(Give(WizardEvent::Next));
            }
            holder.ClosePort();
            // Marks the end of the procedure in driver time for the move-on check below.
            procedureEnd = m_driver.NowMs();

            switch (c.outcome)
            {
            case Outcome::InputMode:
                EXPECT_EQ(ShownPage(), 8502);
                EXPECT_FALSE(InProgressMode());
                EXPECT_EQ(Look(kNext), (ButtonLook{true, true}));
                EXPECT_TRUE(SystemCloseEnabled());
                Give(WizardEvent::Cancel);
                break;
            case Outcome::MovedOn:
                EXPECT_TRUE(InProgressMode());
                EXPECT_EQ(Look(kBack), (ButtonLook{true, false})) << "the frame's buttons rest while it runs";
                EXPECT_EQ(Look(kNext), (ButtonLook{true, false}));
                EXPECT_EQ(Look(IDCANCEL), (ButtonLook{true, false}));
                EXPECT_FALSE(SystemCloseEnabled());
                // Waits up to 60 s of driver time for the page to change.
                ASSERT_TRUE(m_driver.RunUntil([&] { return ShownPage() != 8502; }, 60'000));
                EXPECT_EQ(ShownPage(), 8503);
                // With the default 11 ticks, NowMs must be 5500 ms past procedureEnd; the row with
                // 1 tick expects 500 ms.
                EXPECT_EQ(m_driver.NowMs() - procedureEnd, c.ticksToMoveOn * 500U)
                    << "the step ends on the tick that finds the bar full";
                Give(WizardEvent::Cancel);
                break;
            case Outcome::Ended:
                // No Cancel is given: the wizard ended by itself and Run has returned.
                ended = true;
                break;
            }
        });
    // Ended rows, too, expect Run to return IDCANCEL.
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(ended, c.outcome == Outcome::Ended);

    // The boxes, each owned by the page, and none with the progress timer running.
    const auto& shown = m_ui.MessageBoxes();
    // Equal counts make index i valid for both lists; Moments().at(i) then fails loudly if the
    // probe missed a box.
    ASSERT_EQ(shown.size(), c.boxes.size());
    for (std::size_t i = 0; i < shown.size(); ++i)
    {
        EXPECT_EQ(shown[i].text, TextOf(c.boxes[i])) << "box " << i;
        EXPECT_EQ(shown[i].caption, LoadStringW(c.boxes[i].caption)) << "box " << i;
        EXPECT_EQ(shown[i].style, c.boxes[i].style) << "box " << i;
        EXPECT_EQ(shown[i].ownerTemplateId, 8502) << "box " << i;
        const BoxMoment& moment = m_probe.Moments().at(i);
        EXPECT_FALSE(moment.timerRunning) << "box " << i;
        // A bar that moved between opening and closing means a progress tick ran while the box was
        // up.
        EXPECT_EQ(moment.barWhenShown, moment.barWhenClosed) << "box " << i << ": a tick inside the box";
    }
    EXPECT_EQ(m_ui.PendingAnswers(), 0U);

    // The command names must match exactly and in order, continuation frames excluded.
    EXPECT_EQ(CommandsOf(Controller()), c.commands);
    // The simulator must have recorded no protocol violation of any kind.
    EXPECT_EQ(Controller().Transcript().Texts(SimEntryKind::Violation), std::vector<std::string>{});
    EXPECT_EQ(*m_frame.GetVerInfoPtr(), c.verInfo);
    EXPECT_EQ(m_frame.GetBkupWLWR(), c.bkupWLWR);
    EXPECT_EQ(m_frame.GetManClrCalcErr(), c.manClrCalcErr);
    // Only rows that saved the word areas check their content and file.
    if (c.bkupWLWR)
    {
        // The areas as the controller sent them, whole.
        const stSimMemoryState memory = Controller().State().memory;
        EXPECT_EQ(m_frame.GetComPortPtr()->m_strBkupWL, memory.sentWL);
        EXPECT_EQ(m_frame.GetComPortPtr()->m_strBkupWR, memory.sentWR);
        // The whole areas the simulator sent, 4096 and 8192 characters, so a cut-short read cannot
        // pass.
        EXPECT_EQ(memory.sentWL.size(), 4096U);
        EXPECT_EQ(memory.sentWR.size(), 8192U);
        // ... and kept on disk until they are back in the controller.
        EXPECT_EQ(m_state.BackupEntries(), std::vector<std::filesystem::path>{m_frame.GetBkupFile()});
        stLinkAreas kept;
        // An empty error string means the file loaded.
        EXPECT_EQ(LoadLinkAreas(m_frame.GetBkupFile(), kept), "");
        EXPECT_EQ(kept.wl, memory.sentWL);
        EXPECT_EQ(kept.wr, memory.sentWR);
    }
    else
    {
        // Without a backup, the frame names no file and the backups folder holds no entry.
        EXPECT_EQ(m_frame.GetBkupFile(), "");
        EXPECT_EQ(m_state.BackupEntries(), std::vector<std::filesystem::path>{});
    }

    // Nothing holds the port any more: another program could take it now.
    if (c.port != PortState::NodeVanished)
    {
        // A fresh manager can open the port only if neither the wizard nor the holder still holds
        // it.
        CComManager other;
        EXPECT_EQ(other.OpenPort(L"ttyUSB0"), kResultOk) << "the wizard left the port open";
        other.ClosePort();
    }
}

using S = stSimConfig;

// Each row becomes one test named by its name field, which must therefore be a valid identifier.
INSTANTIATE_TEST_SUITE_P(
    Rows, ConnectionProcedure,
    testing::Values(ProcedureCase{"PortInUse",
                                  nullptr,
                                  {Error(IDS_PORT_IN_USE, IDS_PORT_CAPTION)},
                                  Outcome::InputMode,
                                  {},
                                  L"",
                                  0,
                                  0,
                                  PortState::InUse},
                    ProcedureCase{"PortGone",
                                  nullptr,
                                  {Error(IDS_PORT_NOT_OPENED, IDS_PORT_CAPTION)},
                                  Outcome::InputMode,
                                  {},
                                  L"",
                                  0,
                                  0,
                                  PortState::NodeVanished},
                    ProcedureCase{"StatusOtherThan0000",
                                  [](S& c) { c.strdStatus = "0001"; },
                                  {Error(IDS_UNSUPPORTED_PLC, IDS_UNSUPPORTED_PLC_CAPTION)},
                                  Outcome::InputMode,
                                  {"RT", "STRD00"}},
                    ProcedureCase{"StatusReplyBroken",
                                  [](S& c) { c.faults.corruptCheckAt = 1; },
                                  {Error(IDS_CONNECT_FAILED, IDS_CONNECT_FAILED_CAPTION)},
                                  Outcome::InputMode,
                                  {"RT"}},
                    ProcedureCase{"ErrorReplyNamesTheKind",
                                  [](S& c) { c.rtError42 = "0001"; },
                                  {},
                                  Outcome::MovedOn,
                                  {"RT"},
                                  L"",
                                  0,
                                  0,
                                  PortState::Free,
                                  nullptr,
                                  1},
                    ProcedureCase{"KindWithoutTarget",
                                  [](S& c)
                                  {
                                      // Unit type 00 with plc type 01 gets no update target, so
                                      // the wizard refuses it after the status read.
                                      c.unitType = "00";
                                      c.plcType = "01";
                                  },
                                  {Error(IDS_UNSUPPORTED_PLC, IDS_UNSUPPORTED_PLC_CAPTION)},
                                  Outcome::InputMode,
                                  {"RT", "STRD00"}},
                    ProcedureCase{"V3QuestionYes",
                                  V3Controller("0340"),
                                  {{IDS_V3_QUESTION, {L"3.50"}, IDS_QUESTION_CAPTION, kV3Question, IDYES},
                                   Confirm(L"K200", L"3.40", L"3.50")},
                                  Outcome::MovedOn,
                                  {"RT", "STRD00", "FWUD"},
                                  L"V3"},
                    ProcedureCase{"V3QuestionNo",
                                  V3Controller("0340"),
                                  {{IDS_V3_QUESTION, {L"3.50"}, IDS_QUESTION_CAPTION, kV3Question, IDNO}},
                                  Outcome::InputMode,
                                  {"RT", "STRD00"}},
                    ProcedureCase{"FirmwareNewerByOneStep",
                                  [](S& c) { c.firmVer = "0441"; },
                                  {{IDS_FIRMWARE_NEWER, {}, IDS_FIRMWARE_NEWER_CAPTION, kNotice, IDOK}},
                                  Outcome::Ended,
                                  {"RT", "STRD00"}},
                    ProcedureCase{"FirmwareEqualGoesOn",
                                  [](S& c) { c.firmVer = "0440"; },
                                  {Confirm(L"K200", L"4.40", L"4.40")},
                                  Outcome::MovedOn,
                                  {"RT", "STRD00", "FWUD"},
                                  L"V4"},
                    ProcedureCase{"ConfirmationCancelled",
                                  nullptr,
                                  {Confirm(L"K200", L"4.30", L"4.40", IDCANCEL)},
                                  Outcome::InputMode,
                                  {"RT", "STRD00"}},
                    ProcedureCase{"UnknownModelName",
                                  [](S& c) { c.plcType = "42"; },
                                  {Confirm(L"***", L"4.30", L"4.40")},
                                  Outcome::MovedOn,
                                  {"RT", "STRD00", "FWUD"},
                                  L"V4"},
                    ProcedureCase{"LcFirmwareNewerThanItsTarget",
                                  [](S& c)
                                  {
                                      // An LC controller at 3.20 against its LC target 01.40 is
                                      // newer than its target: only the notice is shown and the
                                      // wizard ends.
                                      c.unitType = "00";
                                      c.plcType = "09";
                                      c.firmVer = "0320";
                                      c.update.generation = "LC";
                                      c.update.targetVersion = "01.40";
                                  },
                                  {{IDS_FIRMWARE_NEWER, {}, IDS_FIRMWARE_NEWER_CAPTION, kNotice, IDOK}},
                                  Outcome::Ended,
                                  {"RT", "STRD00"}},
                    ProcedureCase{"LcControllerTakesItsOwnGeneration",
                                  [](S& c)
                                  {
                                      // At 1.30 against the LC target 1.40, the confirmation
                                      // offers 1.40 rather than the V4 4.40, and verInfo becomes
                                      // LC.
                                      c.unitType = "00";
                                      c.plcType = "09";
                                      c.firmVer = "0130";
                                      c.update.generation = "LC";
                                      c.update.targetVersion = "01.40";
                                  },
                                  {Confirm(L"K100", L"1.30", L"1.40")},
                                  Outcome::MovedOn,
                                  {"RT", "STRD00", "FWUD"},
                                  L"LC"},
                    ProcedureCase{"Settings320CalcErrorAccepted",
                                  Running("0320", "V3", 0, "01"),
                                  {Confirm(L"K200", L"3.20", L"4.40"), Ask(IDS_SETTINGS_QUESTION, IDYES),
                                   Ask(IDS_CALC_ERROR_QUESTION, IDYES)},
                                  Outcome::MovedOn,
                                  {"RT", "STRD00", "STRD01", "FWUD"},
                                  L"V3",
                                  0,
                                  1},
                    ProcedureCase{"Settings321ErrorSettingsAccepted",
                                  Running("0321", "V3", 0, "02", "02"),
                                  {Confirm(L"K200", L"3.21", L"4.40"), Ask(IDS_SETTINGS_QUESTION, IDYES),
                                   Ask(IDS_ERROR_SETTINGS_QUESTION, IDYES)},
                                  Outcome::MovedOn,
                                  {"RT", "STRD00", "STRD01", "FWUD"},
                                  L"V3",
                                  0,
                                  1},
                    ProcedureCase{"Settings322SendsTheSettingsCommand",
                                  Running("0322", "V3", 0, "02", "01"),
                                  {Confirm(L"K200", L"3.22", L"4.40"), Ask(IDS_SETTINGS_QUESTION, IDYES)},
                                  Outcome::MovedOn,
                                  {"RT", "STRD00", "STRD01", "SHRS", "FWUD"},
                                  L"V3"},
                    ProcedureCase{"SettingsQuestionDeclined",
                                  Running("0320", "V3"),
                                  {Confirm(L"K200", L"3.20", L"4.40"), Ask(IDS_SETTINGS_QUESTION, IDNO)},
                                  Outcome::InputMode,
                                  {"RT", "STRD00"}},
                    ProcedureCase{"CalcErrorQuestionDeclined",
                                  Running("0320", "V3", 0, "01"),
                                  {Confirm(L"K200", L"3.20", L"4.40"), Ask(IDS_SETTINGS_QUESTION, IDYES),
                                   Ask(IDS_CALC_ERROR_QUESTION, IDNO)},
                                  Outcome::InputMode,
                                  {"RT", "STRD00", "STRD01"}},
                    ProcedureCase{"NoSettingsCheckBelow320",
                                  Running("031F", "V3"),
                                  {Confirm(L"K200", L"3.1F", L"4.40")},
                                  Outcome::MovedOn,
                                  {"RT", "STRD00", "FWUD"},
                                  L"V3"},
                    ProcedureCase{"NoSettingsCheckAbove322",
                                  Running("0323", "V3"),
                                  {Confirm(L"K200", L"3.23", L"4.40")},
                                  Outcome::MovedOn,
                                  {"RT", "STRD00", "FWUD"},
                                  L"V3"},
                    ProcedureCase{"RetryAfterAcceptedQuestionSkipsTheSettingsCommand",
                                  [](S& c)
                                  {
                                      // The first attempt answers the settings and calc-error
                                      // questions yes, then gets an error reply to FWUD and fails.
                                      Running("0320", "V3", 0, "01")(c);
                                      c.faults.errorReplyTo = "FWUD";
                                  },
                                  {Confirm(L"K200", L"3.20", L"4.40"), Ask(IDS_SETTINGS_QUESTION, IDYES),
                                   Ask(IDS_CALC_ERROR_QUESTION, IDYES),
                                   Error(IDS_CONNECT_FAILED, IDS_CONNECT_FAILED_CAPTION),
                                   Confirm(L"K200", L"3.20", L"4.40"), Ask(IDS_SETTINGS_QUESTION, IDYES)},
                                  Outcome::MovedOn,
                                  {"RT", "STRD00", "STRD01", "FWUD", "RT", "STRD00", "STRD01", "FWUD"},
                                  L"V3",
                                  0,
                                  1,
                                  PortState::Free,
                                  [](S& c)
                                  {
                                      // The retry clears the fault and sets info2 back to 00, so
                                      // only the settings question comes again and no settings
                                      // command is sent. The row still expects manClrCalcErr 1.
                                      c.faults.errorReplyTo = "";
                                      c.info2 = "00";
                                  }},
                    ProcedureCase{"V2SavesTheWordAreas",
                                  Running("0230", "V2"),
                                  {Confirm(L"K200", L"2.30", L"4.40")},
                                  Outcome::MovedOn,
                                  {"RT", "STRD00", "RCCL", "RCCR", "FWUD"},
                                  L"V2",
                                  1},
                    // Without the areas on disk the update does not start, as after a failed backup.
                    ProcedureCase{"V2BackupThatCannotBeKeptStops",
                                  Running("0230", "V2"),
                                  {Confirm(L"K200", L"2.30", L"4.40"),
                                   Error(IDS_CONNECT_FAILED, IDS_CONNECT_FAILED_CAPTION)},
                                  Outcome::InputMode,
                                  {"RT", "STRD00", "RCCL", "RCCR"},
                                  L"V2",
                                  0,
                                  0,
                                  PortState::Free,
                                  nullptr,
                                  11,
                                  true},
                    ProcedureCase{
                        "V2RunningIsRefused",
                        Running("0230", "V2", 1),
                        {Confirm(L"K200", L"2.30", L"4.40"), Error(IDS_V2_RUNNING, IDS_V2_RUNNING_CAPTION)},
                        Outcome::InputMode,
                        {"RT", "STRD00"},
                        L"V2"},
                    ProcedureCase{"V4RunningSwitchesTheMode",
                                  Running("0430", "V4", 1),
                                  {Confirm(L"K200", L"4.30", L"4.40"), Ask(IDS_MODE_CHANGE_QUESTION, IDYES)},
                                  Outcome::MovedOn,
                                  {"RT", "STRD00", "MODSP", "FWUD"},
                                  L"V4"},
                    ProcedureCase{"V3RunningModeChangeDeclined",
                                  Running("0340", "V3", 1),
                                  {Confirm(L"K200", L"3.40", L"4.40"), Ask(IDS_MODE_CHANGE_QUESTION, IDNO)},
                                  Outcome::InputMode,
                                  {"RT", "STRD00"},
                                  L"V3"},
                    ProcedureCase{"ModeChangeFails",
                                  [](S& c)
                                  {
                                      // The mode change is accepted but MODSP gets an error reply,
                                      // so the connect-failed error follows and FWUD is never
                                      // sent.
                                      Running("0430", "V4", 1)(c);
                                      c.faults.errorReplyTo = "MODSP";
                                  },
                                  {Confirm(L"K200", L"4.30", L"4.40"), Ask(IDS_MODE_CHANGE_QUESTION, IDYES),
                                   Error(IDS_CONNECT_FAILED, IDS_CONNECT_FAILED_CAPTION)},
                                  Outcome::InputMode,
                                  {"RT", "STRD00", "MODSP"},
                                  L"V4"}),
    [](const testing::TestParamInfo<ProcedureCase>& info) { return std::string(info.param.name); });

} // namespace
