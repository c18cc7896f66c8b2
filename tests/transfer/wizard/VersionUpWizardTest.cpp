// The whole wizard with the version-up, page by page, against the simulated controller: one row
// per controller and what the user answers, with the boxes, the pages, the bar and what the
// controller received.
#include "comm/ResultCodes.h"
#include "frame/ResourceIds.h"
#include "platform/res/StringResource.h"
#include "sim/SimServer.h"
#include "tests/frame/wizard/WizardFixture.h"
#include "tests/transfer/wizard/UpdateWatch.h"
#include "transfer/RomFile.h"

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace
{

constexpr UINT kError = MB_OK | MB_ICONEXCLAMATION;
constexpr UINT kQuestion = MB_YESNO | MB_ICONEXCLAMATION;
constexpr UINT kRetry = MB_RETRYCANCEL | MB_ICONEXCLAMATION;
constexpr UINT kNotice = MB_OK | MB_ICONINFORMATION;

struct Box
{
    UINT text;
    UINT caption;
    UINT style;
};

// What the run left behind, for the row's own checks.
struct Outcome
{
    stSimState controller;
    std::vector<std::string> received;     // every frame the controller received
    std::vector<std::string> sinceConfirm; // those from the Next that starts the version-up on
    std::wstring finishModel;              // the finish page's model name, if it came up
    const CBaseDlg& frame;
    const UpdateWatch& watch;
    const std::vector<MessageBoxRecord>& boxes;
};

struct UpdateRow
{
    const char* name;
    std::function<void(stSimConfig&)> controller;
    bool skipModeCheck;                      // the connection page's second option
    std::function<void(CBaseDlg&)> setFrame; // wizard state a step before set it (none: nothing)
    std::vector<int> answers;                // to the version-up page's boxes, in order
    std::vector<Box> boxes;                  // the boxes the version-up page shows
    std::vector<int> pages;
    INT_PTR result;
    std::function<void(const Outcome&)> check;
};

void PrintTo(const UpdateRow& row, std::ostream* out)
{
    *out << row.name;
}

std::string Bytes(const void* data, DWORD size)
{
    return {static_cast<const char*>(data), size};
}

// The bar from the confirmation to the answer of the restarted controller's first poll.
std::vector<int> BarUpToTheAnswer()
{
    std::vector<int> bar = {20, 30, 40};
    for (int position = 42; position <= 80; position += 2)
        bar.push_back(position);
    bar.push_back(100);
    return bar;
}

// The bar of the web step for `blocks` blocks: 0, 10, then 10 + 90% of the percentage done
// whenever that moves it.
std::vector<int> WebBar(int blocks)
{
    std::vector<int> bar = {0, 10};
    for (int block = 1; block <= blocks; ++block)
    {
        const int position = 10 + block * 100 / blocks * 9 / 10;
        if (position > bar.back())
            bar.push_back(position);
    }
    return bar;
}

std::vector<int> Positions(const UpdateWatch& watch)
{
    std::vector<int> positions;
    for (const UpdateWatch::BarMoment& moment : watch.BarMoves())
        positions.push_back(moment.position);
    return positions;
}

std::vector<int> Joined(std::vector<int> first, const std::vector<int>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::size_t CountOf(const std::vector<std::string>& frames, const std::string& command)
{
    return static_cast<std::size_t>(std::count_if(frames.begin(), frames.end(),
                                                  [&](const std::string& frame)
                                                  { return frame.find(command) != std::string::npos; }));
}

void ImageArrivedWhole(const Outcome& outcome, const void* image, DWORD size)
{
    EXPECT_EQ(outcome.controller.update.image, Bytes(image, size)) << "the image, byte for byte";
    EXPECT_TRUE(outcome.controller.update.paddingZero);
    EXPECT_TRUE(outcome.controller.update.restarted);
}

void NoWebContent(const Outcome& outcome)
{
    EXPECT_EQ(CountOf(outcome.received, "WEBW"), 0U);
    EXPECT_TRUE(outcome.controller.web.archive.empty());
}

class VersionUpRun : public WizardTest, public testing::WithParamInterface<UpdateRow>
{
  protected:
    // What the connection page's procedure leaves behind, done with the same commands: the
    // status read, the word areas saved for a V2 controller, the mode change of a running one, the
    // settings command, and the switch into update mode.
    void PrepareController(CSimServer& sim)
    {
        CComManager& link = *m_frame.GetComPortPtr();
        stPlcStatus& status = *m_frame.GetPlcStatusPtr();
        *m_frame.GetPortPtr() = sim.PortName();
        ASSERT_EQ(link.OpenPort(sim.PortName()), kResultOk);
        int result = link.ReadStatusRT(status);
        if (result == kResultOk)
            result = link.ReadPlcInfo(status);
        link.ClosePort();
        if (result == kResultErrorReply42)
            return;
        ASSERT_EQ(result, kResultOk);
        const wchar_t generation = status.FirmVer.at(1);
        *m_frame.GetVerInfoPtr() = link.m_nPlcKind == kPlcKindLC ? L"LC"
                                   : generation == L'2'          ? L"V2"
                                   : generation == L'3'          ? L"V3"
                                                                 : L"V4";
        ASSERT_EQ(link.OpenPort(sim.PortName()), kResultOk);
        if (*m_frame.GetVerInfoPtr() == L"V2")
        {
            ASSERT_EQ(link.BackupWLWR(), kResultOk);
            m_frame.SetBkupWLWR(1);
        }
        if (status.RunFlag == 1)
        {
            ASSERT_EQ(link.SendModeChg(), kResultOk);
        }
        if (link.m_nPlcKind == kPlcKindV3)
        {
            ASSERT_EQ(link.SendSHRS(), kResultOk);
        }
        ASSERT_EQ(link.EnterFWUpdateMode(*m_frame.GetVerInfoPtr(), m_frame.GetTargetFWVer()), kResultOk);
        link.ClosePort();
    }

    UpdateWatch m_watch{m_recorder};
};

TEST_P(VersionUpRun, FromTheFirstPageToTheLast)
{
    const UpdateRow& row = GetParam();
    stSimConfig config = DefaultSimConfig();
    config.update.restartSilenceMs = 0;
    row.controller(config);
    CSimServer sim(config);
    ASSERT_TRUE(sim.Start());
    for (const int answer : row.answers)
        m_ui.AnswerNext(answer);

    std::size_t framesBefore = 0;
    std::wstring finishModel;
    const INT_PTR result = Run(
        [&]
        {
            Give(WizardEvent::TickPrepared);
            Give(WizardEvent::Next);
            PrepareController(sim);
            if (row.skipModeCheck)
                Give(WizardEvent::ChooseSecondOption);
            Give(WizardEvent::ModeChangeEnded);
            if (ShownPage() == IDD_MODECHK_DLG)
            {
                Give(WizardEvent::TickModeChecked);
                Give(WizardEvent::Next);
            }
            ASSERT_EQ(ShownPage(), IDD_VERUP_DLG);
            if (row.setFrame)
                row.setFrame(m_frame);
            framesBefore = sim.State().frames;

            Give(WizardEvent::Next);
            m_driver.RunUntil([&] { return ShownPage() == IDD_FINISH_DLG || !m_driver.IsOnScreen(Frame()); });

            if (ShownPage() == IDD_FINISH_DLG)
            {
                finishModel = m_driver.Text(PageControl(IDD_FINISH_DLG, IDC_SERIES_NAME));
                Give(WizardEvent::Ok);
            }
            else if (m_driver.IsOnScreen(Frame()))
            {
                EXPECT_EQ(Look(kNext), (ButtonLook{true, true})) << "the page as it was";
                Give(WizardEvent::Cancel);
            }
        });

    EXPECT_EQ(result, row.result);
    EXPECT_EQ(m_watch.PagesShown(), row.pages);
    const std::vector<UpdateWatch::BoxMoment>& shown = m_watch.Boxes();
    ASSERT_EQ(shown.size(), row.boxes.size());
    for (std::size_t i = 0; i < shown.size(); ++i)
    {
        const MessageBoxRecord& record = m_ui.MessageBoxes()[i];
        EXPECT_EQ(record.text, LoadStringW(row.boxes[i].text)) << "box " << i;
        EXPECT_EQ(record.caption, LoadStringW(row.boxes[i].caption)) << "box " << i;
        EXPECT_EQ(record.style, row.boxes[i].style) << "box " << i;
        EXPECT_EQ(record.ownerTemplateId, IDD_VERUP_DLG) << "box " << i;
        EXPECT_EQ(shown[i].armedTimers, 0) << "no step runs while box " << i << " is open";
    }
    EXPECT_LE(m_watch.MostArmedTimers(), 1);
    EXPECT_EQ(m_ui.PendingAnswers(), 0U);

    const std::vector<std::string> received = sim.Transcript().Texts(SimEntryKind::Received);
    const Outcome outcome{
        sim.State(),
        received,
        {received.begin() + static_cast<std::ptrdiff_t>(std::min(framesBefore, received.size())),
         received.end()},
        finishModel,
        m_frame,
        m_watch,
        m_ui.MessageBoxes()};
    EXPECT_EQ(sim.Transcript().Texts(SimEntryKind::Violation), std::vector<std::string>{});
    EXPECT_EQ(RomFilePath(), "") << "no work file left";
    row.check(outcome);
}

// Controllers, each as the simulator plays it.
void V4Controller(stSimConfig& config, const char* model)
{
    config.plcType = model;
    config.firmVer = "0430";
    config.unitType = "01";
    config.update.generation = "V4";
    config.update.newFirmVer = "0440";
}

void V3Controller(stSimConfig& config)
{
    config.plcType = "05";
    config.firmVer = "0321";
    config.unitType = "00";
    config.update.generation = "V3";
    config.update.targetVersion = "03.50";
    config.update.newFirmVer = "0350";
}

// Firmware 2.50 on a unit that takes the V4 firmware: its word areas are saved before the update.
void V2Controller(stSimConfig& config)
{
    config.plcType = "02";
    config.firmVer = "0250";
    config.unitType = "01";
    config.update.generation = "V2";
    config.update.newFirmVer = "0440";
}

// Left in update mode by an update that stopped before its image: the status read gets error 42.
void InUpdateMode(stSimConfig& config, const char* detail)
{
    config.update.startsInUpdateMode = true;
    config.update.updateModeDetail = detail;
}

void SetManClrCalcErr(CBaseDlg& frame)
{
    frame.SetManClrCalcErr(1);
}

const std::vector<int> kAllPages = {8501, 8502, 8503, 8504, 8505};
const std::vector<int> kPagesWithoutModeCheck = {8501, 8502, 8504, 8505};
const std::vector<int> kPagesUpToVersionUp = {8501, 8502, 8503, 8504};
constexpr Box kConfirm{IDS_VERUP_CONFIRM, IDS_QUESTION_CAPTION, kQuestion};
constexpr Box kDone{IDS_VERUP_DONE, IDS_VERUP_DONE_CAPTION, kNotice};
constexpr Box kFailed{IDS_VERUP_FAILED, IDS_VERUP_FAILED_CAPTION, kError};
constexpr Box kNoAnswer{IDS_NO_ANSWER_AFTER_RESTART, IDS_NO_ANSWER_AFTER_RESTART_CAPTION, kRetry};
constexpr int kWebBlocks = 23; // the test payload's web archive: 90,024 characters of text

std::vector<UpdateRow> Rows()
{
    return {
        {"V4ModelWithWebServer",
         [](stSimConfig& config)
         {
             V4Controller(config, "00");
             config.runFlag = 1;
         },
         false,
         {},
         {IDYES, IDOK},
         {kConfirm, kDone},
         kAllPages,
         IDOK,
         [](const Outcome& outcome)
         {
             EXPECT_EQ(CountOf(outcome.received, "MODSP"), 1U) << "the running controller stopped first";
             ImageArrivedWhole(outcome, outcome.frame.GetFWUpdateDataPtr(),
                               outcome.frame.GetFWUpdateDataSize());
             EXPECT_EQ(outcome.controller.web.archive,
                       Bytes(outcome.frame.GetWebFileDataPtr(), outcome.frame.GetWebFileDataSize()));
             EXPECT_TRUE(outcome.controller.web.complete);
             EXPECT_EQ(outcome.controller.web.dataFrames, static_cast<std::size_t>(kWebBlocks));
             // The first poll is answered (80 straight to 100); the web step follows the percentage.
             EXPECT_EQ(Positions(outcome.watch), Joined(BarUpToTheAnswer(), WebBar(kWebBlocks)));
             EXPECT_EQ(outcome.finishModel, L"K30E");
         }},
        {"V3ModelWithoutWebServer",
         V3Controller,
         true,
         {},
         {IDYES, IDOK},
         {kConfirm, kDone},
         kPagesWithoutModeCheck,
         IDOK,
         [](const Outcome& outcome)
         {
             EXPECT_EQ(CountOf(outcome.received, "SHRS"), 1U);
             ImageArrivedWhole(outcome, outcome.frame.GetV3FWUpdateDataPtr(),
                               outcome.frame.GetV3FWUpdateDataSize());
             NoWebContent(outcome);
             EXPECT_EQ(Positions(outcome.watch), BarUpToTheAnswer());
             EXPECT_EQ(outcome.finishModel, L"K200");
         }},
        {"LCModel09",
         [](stSimConfig& config)
         {
             config.plcType = "09";
             config.firmVer = "0130";
             config.unitType = "00";
             config.update.generation = "LC";
             config.update.targetVersion = "01.40";
             config.update.newFirmVer = "0140";
         },
         false,
         {},
         {IDYES, IDOK},
         {kConfirm, kDone},
         kAllPages,
         IDOK,
         [](const Outcome& outcome)
         {
             ImageArrivedWhole(outcome, outcome.frame.GetLCFWUpdateDataPtr(),
                               outcome.frame.GetLCFWUpdateDataSize());
             NoWebContent(outcome);
             EXPECT_EQ(outcome.finishModel, L"K100");
         }},
        {"V2WordAreasBackAfterRestart",
         V2Controller,
         false,
         {},
         {IDYES, IDOK},
         {kConfirm, kDone},
         kAllPages,
         IDOK,
         [](const Outcome& outcome)
         {
             ImageArrivedWhole(outcome, outcome.frame.GetFWUpdateDataPtr(),
                               outcome.frame.GetFWUpdateDataSize());
             // Every word written back is the word the controller sent when they were saved.
             EXPECT_EQ(outcome.controller.memory.writes,
                       (std::vector<stSimWordWrite>{{'L', 1024, 0}, {'R', 2048, 0}}));
             const auto poll = std::find_if(outcome.sinceConfirm.begin(), outcome.sinceConfirm.end(),
                                            [](const std::string& frame)
                                            { return frame.find("STRD00") != std::string::npos; });
             const auto restore = std::find_if(outcome.sinceConfirm.begin(), outcome.sinceConfirm.end(),
                                               [](const std::string& frame)
                                               { return frame.find("#WCCL") != std::string::npos; });
             EXPECT_LT(poll, restore) << "restored once the restarted controller answered";
             NoWebContent(outcome);
         }},
        {"AlreadyInUpdateMode",
         [](stSimConfig& config) { InUpdateMode(config, "0001"); },
         true,
         {},
         {IDYES, IDOK},
         {kConfirm, kDone},
         kPagesWithoutModeCheck,
         IDOK,
         [](const Outcome& outcome)
         {
             EXPECT_EQ(CountOf(outcome.received, "FWUD"), 0U) << "no switch into update mode";
             ImageArrivedWhole(outcome, outcome.frame.GetFWUpdateDataPtr(),
                               outcome.frame.GetFWUpdateDataSize());
             EXPECT_EQ(outcome.finishModel, L"***") << "the model was never read";
             NoWebContent(outcome);
         }},
        {"SilentAfterRestartRetryThenCancel",
         [](stSimConfig& config)
         {
             V4Controller(config, "05");
             config.update.restartHangsUp = true; // its port is gone for good
         },
         false,
         {},
         {IDYES, IDRETRY, IDCANCEL},
         {kConfirm, kNoAnswer, kNoAnswer},
         kPagesUpToVersionUp,
         IDCANCEL,
         [](const Outcome& outcome)
         {
             std::vector<int> bar = BarUpToTheAnswer();
             bar.pop_back();
             for (int position = 81; position <= 90; ++position)
                 bar.push_back(position);
             EXPECT_EQ(Positions(outcome.watch), bar);
             const std::vector<UpdateWatch::BoxMoment>& boxes = outcome.watch.Boxes();
             ASSERT_EQ(boxes.size(), 3U);
             EXPECT_EQ(boxes[1].position, 90);
             EXPECT_EQ(boxes[2].position, 90);
             // The tick that starts the polls, then 11 polls a second apart; Retry buys 11 more.
             EXPECT_EQ(boxes[1].atMs - outcome.watch.BarMoves().at(bar.size() - 11).atMs, 12'000U);
             EXPECT_EQ(boxes[2].atMs - outcome.boxes.at(1).answeredAtMs, 11'000U);
         }},
        {"SilentForOnePoll",
         [](stSimConfig& config)
         {
             V4Controller(config, "05");
             config.update.restartSilenceMs = 3000; // the first poll comes at once, the next after 5.5 s
         },
         true,
         {},
         {IDYES, IDOK},
         {kConfirm, kDone},
         kPagesWithoutModeCheck,
         IDOK,
         [](const Outcome& outcome)
         {
             std::vector<int> bar = BarUpToTheAnswer();
             bar.insert(bar.end() - 1, 81);
             EXPECT_EQ(Positions(outcome.watch), bar);
             EXPECT_EQ(CountOf(outcome.sinceConfirm, "STRD00"), 2U);
         }},
        {"OldVersionAfterUpdate",
         [](stSimConfig& config)
         {
             V4Controller(config, "00");
             config.update.newFirmVer = "0350";
         },
         false,
         {},
         {IDYES, IDOK},
         {kConfirm, kFailed},
         kPagesUpToVersionUp,
         IDCANCEL,
         [](const Outcome& outcome)
         {
             ImageArrivedWhole(outcome, outcome.frame.GetFWUpdateDataPtr(),
                               outcome.frame.GetFWUpdateDataSize());
             NoWebContent(outcome);
         }},
        {"FailedRestoreWinsOverClearByHand",
         [](stSimConfig& config)
         {
             V2Controller(config);
             config.faults.errorReplyTo = "WCCR";
         },
         false,
         SetManClrCalcErr,
         {IDYES, IDOK},
         {kConfirm, {IDS_RESTORE_FAILED, IDS_RESTORE_FAILED_CAPTION, kError}},
         kAllPages,
         IDOK,
         [](const Outcome& outcome)
         {
             EXPECT_EQ(outcome.controller.memory.writes, (std::vector<stSimWordWrite>{{'L', 1024, 0}}));
             EXPECT_EQ(outcome.finishModel, L"K20");
         }},
        {"ClearByHand",
         V3Controller,
         false,
         SetManClrCalcErr,
         {IDYES, IDOK},
         {kConfirm, {IDS_CLEAR_BY_HAND, IDS_CLEAR_BY_HAND_CAPTION, kError}},
         kAllPages,
         IDOK,
         [](const Outcome& outcome) {
             ImageArrivedWhole(outcome, outcome.frame.GetV3FWUpdateDataPtr(),
                               outcome.frame.GetV3FWUpdateDataSize());
         }},
        {"NoAtTheConfirmation",
         [](stSimConfig& config) { V4Controller(config, "00"); },
         false,
         {},
         {IDNO},
         {kConfirm},
         kPagesUpToVersionUp,
         IDCANCEL,
         [](const Outcome& outcome)
         {
             EXPECT_EQ(outcome.sinceConfirm, std::vector<std::string>{}) << "nothing sent";
             EXPECT_EQ(Positions(outcome.watch), std::vector<int>{});
         }},
        {"UnknownTarget",
         [](stSimConfig& config) { InUpdateMode(config, "0002"); },
         false,
         {},
         {IDYES, IDOK},
         {kConfirm, {IDS_UNSUPPORTED_PLC, IDS_UNSUPPORTED_PLC_CAPTION, kError}},
         kPagesUpToVersionUp,
         IDCANCEL,
         [](const Outcome& outcome)
         {
             EXPECT_EQ(outcome.sinceConfirm, std::vector<std::string>{}) << "nothing sent";
             EXPECT_EQ(Positions(outcome.watch), std::vector<int>{20});
         }},
        {"HangUpInTheImage",
         [](stSimConfig& config)
         {
             V4Controller(config, "00");
             config.update.hangUpAtImageStep = 3; // the second block
         },
         false,
         {},
         {IDYES, IDOK},
         {kConfirm, kFailed},
         kPagesUpToVersionUp,
         IDCANCEL,
         [](const Outcome& outcome)
         {
             EXPECT_EQ(outcome.controller.update.image.size(), 4U + 65536U);
             EXPECT_FALSE(outcome.controller.update.restarted);
             EXPECT_EQ(Positions(outcome.watch), std::vector<int>{20});
         }},
        {"HangUpInTheWebContent",
         [](stSimConfig& config)
         {
             V4Controller(config, "00");
             config.web.hangUpAt = 8; // the fifth data frame
         },
         false,
         {},
         {IDYES, IDOK},
         {kConfirm, kFailed},
         kPagesUpToVersionUp,
         IDCANCEL,
         [](const Outcome& outcome)
         {
             EXPECT_EQ(outcome.controller.web.dataFrames, 4U);
             EXPECT_FALSE(outcome.controller.web.complete);
             const std::vector<int> web = WebBar(kWebBlocks);
             const std::vector<int> upToFourBlocks(web.begin(), web.begin() + 2 + 4);
             EXPECT_EQ(Positions(outcome.watch), Joined(BarUpToTheAnswer(), upToFourBlocks));
         }},
    };
}

INSTANTIATE_TEST_SUITE_P(Controllers, VersionUpRun, testing::ValuesIn(Rows()),
                         [](const testing::TestParamInfo<UpdateRow>& info) { return info.param.name; });

} // namespace
