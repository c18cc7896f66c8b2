// The whole wizard with the version-up, from the first page to the last, against a simulated
// controller on a mocked USB port: one row per controller and what the user answers, with the
// boxes, the pages, the bar and what the controller received.
#include "comm/RestoreLinkAreas.h"
#include "comm/ResultCodes.h"
#include "frame/ResourceIds.h"
#include "sim/SimPresets.h"
#include "tests/pages/ConnectionFixture.h"
#include "tests/transfer/wizard/UpdateWatch.h"
#include "tests/transfer/wizard/WizardBoxes.h"
#include "transfer/RomFile.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace
{

// The one controller port offered to the wizard. Its node is what the port action removes, and
// what the kept backup's file name ends with.
const ControllerPort kPort{"ttyUSB0", "Korvantis E Series PLC"};

// What the run left behind, for the row's own checks.
struct Outcome
{
    // A copy of the controller's state at the end of the run.
    stSimState controller;
    std::vector<std::string> received;     // every frame the controller received
    std::vector<std::string> sinceConfirm; // those from the Next that starts the version-up on
    std::wstring finishModel;              // the finish page's model name, if it came up
    // These references point into the fixture and the simulator and are only valid while the test
    // body runs, so a row's check must not keep them.
    const CBaseDlg& frame;
    const UpdateWatch& watch;
    const std::vector<MessageBoxRecord>& boxes;
    std::vector<std::filesystem::path> backupFiles; // what the backups folder holds afterwards
    CSimServer& controllerLink;                     // the controller, still on its port
};

// One row of the table: how the controller is set up, how the pages are driven, which boxes come
// with which answers, and the row's own checks, which run after the shared ones.
struct UpdateRow
{
    const char* name;
    std::function<void(stSimConfig&)> controller;
    bool skipModeCheck;                      // the connection page's second option
    std::function<void(CBaseDlg&)> setFrame; // wizard state an earlier attempt left (none: nothing)
    std::vector<Box> boxes;                  // every box, in order, with its answer
    std::vector<int> pages;
    // The wizard's return value: IDOK when the finish page is closed with Ok, IDCANCEL when the
    // run is cancelled from the page where it stopped.
    INT_PTR result;
    std::function<void(const Outcome&)> check;
    // Done to the controller's port when the bar reaches `position`.
    struct PortAction
    {
        // With no action this stays -1, and the test never calls WhenBarReaches.
        int position = -1;
        std::function<void(MockSerialTestbed&, const std::string& node)> action;
    } portAction = {};
};

// Makes gtest print a row by its name rather than by its bytes.
void PrintTo(const UpdateRow& row, std::ostream* out)
{
    *out << row.name;
}

// Wraps a raw buffer as a string of exactly `size` bytes, zero bytes included, so it compares with
// the bytes the controller recorded.
std::string Bytes(const void* data, DWORD size)
{
    return {static_cast<const char*>(data), size};
}

// The bar from the confirmation to the answer of the restarted controller's first poll.
std::vector<int> BarUpToTheAnswer()
{
    // 20, 30 and 40, then every even position from 42 to 80 (20 of them), then 100: 24 positions
    // in all.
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
        // For 23 blocks, block 1 gives 100/23 = 4, 4*9/10 = 3, so 13; block 2 gives 17; block 23
        // gives 10 + 90 = 100. Integer division can repeat a position, and only strictly higher
        // ones are kept, matching a watch that notes only real moves.
        const int position = 10 + block * 100 / blocks * 9 / 10;
        if (position > bar.back())
            bar.push_back(position);
    }
    return bar;
}

// The positions the watch recorded, in order, without their times.
std::vector<int> Positions(const UpdateWatch& watch)
{
    std::vector<int> positions;
    for (const UpdateWatch::BarMoment& moment : watch.BarMoves())
        positions.push_back(moment.position);
    return positions;
}

template <class T> std::vector<T> Joined(std::vector<T> first, const std::vector<T>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A frame counts when the command appears anywhere in it, as a substring.
std::size_t CountOf(const std::vector<std::string>& frames, const std::string& command)
{
    return static_cast<std::size_t>(std::count_if(frames.begin(), frames.end(),
                                                  [&](const std::string& frame)
                                                  { return frame.find(command) != std::string::npos; }));
}

// The controller holds the image byte for byte, zero-padded, and has restarted after it.
void ImageArrivedWhole(const Outcome& outcome, const void* image, DWORD size)
{
    EXPECT_EQ(outcome.controller.update.image, Bytes(image, size)) << "the image, byte for byte";
    EXPECT_TRUE(outcome.controller.update.paddingZero);
    EXPECT_TRUE(outcome.controller.update.restarted);
}

// No WEBW frame was received and the controller holds no archive.
void NoWebContent(const Outcome& outcome)
{
    EXPECT_EQ(CountOf(outcome.received, "WEBW"), 0U);
    EXPECT_TRUE(outcome.controller.web.archive.empty());
}

// The watch is built over the fixture's m_probe backend after the bases, so it is selected in that
// backend's place for the whole test.
class VersionUpRun : public ConnectionTest, public testing::WithParamInterface<UpdateRow>
{
  protected:
    UpdateWatch m_watch{m_probe};
};

TEST_P(VersionUpRun, FromTheFirstPageToTheLast)
{
    const UpdateRow& row = GetParam();
    stSimConfig config = DefaultSimConfig();
    // The restarted controller answers the first poll at once. The row's controller setup runs
    // after this and may raise the silence again, as SilentForOnePoll does.
    config.update.restartSilenceMs = 0;
    row.controller(config);
    Attach({kPort}, config);
    CSimServer& sim = Controller();
    // The action runs from inside the watch's WindowChanged, when the bar first reaches the
    // position, that is, in the middle of the update.
    if (row.portAction.action)
        m_watch.WhenBarReaches(row.portAction.position,
                               [&] { row.portAction.action(Testbed(), kPort.node); });
    // Answers are consumed in order by the boxes; a box that never comes leaves its answer
    // pending, which is checked below.
    for (const Box& box : row.boxes)
        m_ui.AnswerNext(box.Text(), box.answer);

    // Frames the controller had received just before the Next that starts the version-up. This
    // stays 0 when the run stops earlier, and sinceConfirm is then every frame.
    std::size_t framesBefore = 0;
    std::wstring finishModel;
    const INT_PTR result = Run(
        [&]
        {
            ReachConnectionPage();
            // Without the second option the mode-check page comes up and is ticked through below.
            if (row.skipModeCheck)
                Give(WizardEvent::ChooseSecondOption);
            ASSERT_TRUE(Give(WizardEvent::Next));
            ASSERT_TRUE(m_driver.RunUntil([&] { return ShownPage() != IDD_CONNECT_DLG; }, 60'000));
            if (ShownPage() == IDD_MODECHK_DLG)
            {
                Give(WizardEvent::TickModeChecked);
                Give(WizardEvent::Next);
            }
            ASSERT_EQ(ShownPage(), IDD_VERUP_DLG);
            // Wizard state is set only once the version-up page is shown, just before the update
            // starts.
            if (row.setFrame)
                row.setFrame(m_frame);
            framesBefore = sim.State().frames;

            Give(WizardEvent::Next);
            // The update ends either on the finish page or with the frame closed. A failure box
            // leaves the version-up page shown, which is handled below.
            m_driver.RunUntil([&] { return ShownPage() == IDD_FINISH_DLG || !m_driver.IsOnScreen(Frame()); });

            if (ShownPage() == IDD_FINISH_DLG)
            {
                finishModel = m_driver.Text(PageControl(IDD_FINISH_DLG, IDC_SERIES_NAME));
                Give(WizardEvent::Ok);
            }
            else if (m_driver.IsOnScreen(Frame()))
            {
                // After a failure the Next button must look as it did before the update was
                // started.
                EXPECT_EQ(Look(kNext), (ButtonLook{true, true})) << "the page as it was";
                Give(WizardEvent::Cancel);
            }
        });

    EXPECT_EQ(result, row.result);
    // The watch's boxes and the UI's records are compared index by index, since both note every
    // box in the order shown.
    EXPECT_EQ(m_watch.PagesShown(), row.pages);
    const std::vector<UpdateWatch::BoxMoment>& shown = m_watch.Boxes();
    ASSERT_EQ(shown.size(), row.boxes.size());
    for (std::size_t i = 0; i < shown.size(); ++i)
    {
        const MessageBoxRecord& record = m_ui.MessageBoxes()[i];
        const Box& box = row.boxes[i];
        EXPECT_EQ(record.text, box.Text()) << "box " << i;
        EXPECT_EQ(record.caption, LoadStringW(box.caption)) << "box " << i;
        EXPECT_EQ(record.style, box.style) << "box " << i;
        EXPECT_EQ(record.ownerTemplateId, box.page) << "box " << i;
        // No step timer may be armed while a box is open.
        EXPECT_EQ(shown[i].armedTimers, 0) << "no step runs while box " << i << " is open";
    }
    // At most one step timer is armed at any sampled moment, so steps never overlap.
    EXPECT_LE(m_watch.MostArmedTimers(), 1);
    EXPECT_EQ(m_ui.PendingAnswers(), 0U);

    // Built once the run is over, so the state, the transcript and the referenced records are
    // final. framesBefore is clamped to the frames received so the slice cannot start past the
    // end.
    const std::vector<std::string> received = sim.Transcript().Texts(SimEntryKind::Received);
    const Outcome outcome{
        sim.State(),
        received,
        {received.begin() + static_cast<std::ptrdiff_t>(std::min(framesBefore, received.size())),
         received.end()},
        finishModel,
        m_frame,
        m_watch,
        m_ui.MessageBoxes(),
        m_state.BackupEntries(),
        sim};
    // Checks shared by every row: the simulator saw no protocol violation, and no work file is
    // left, whatever the outcome.
    EXPECT_EQ(sim.Transcript().Texts(SimEntryKind::Violation), std::vector<std::string>{});
    EXPECT_EQ(RomFilePath(), "") << "no work file left";
    row.check(outcome);
}

// Page ids in the order the watch must see them. Rows that choose the second option go without
// 8503. Runs that fail or are cancelled end without 8505, the finish page.
const std::vector<int> kAllPages = {8501, 8502, 8503, 8504, 8505};
const std::vector<int> kPagesWithoutModeCheck = {8501, 8502, 8504, 8505};
const std::vector<int> kPagesUpToVersionUp = {8501, 8502, 8503, 8504};
constexpr int kWebBlocks = 23; // the test payload's web archive: 90,024 characters of text

std::vector<UpdateRow> Rows()
{
    return {
        {"V4ModelWithWebServer",
         [](stSimConfig& config)
         {
             // Info "00" brings the web confirmation. The run flag makes the wizard ask to change
             // the mode of the running controller between the confirmation and the start.
             PlayV4Controller(config, "00");
             config.runFlag = 1;
         },
         false,
         {},
         {kV4WebConfirm, Ask(IDS_MODE_CHANGE_QUESTION, IDYES), kStart, kDone},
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
             // Between two blocks that move the bar the window's messages are handled: the page
             // asked to repaint after one block has been painted before the next.
             const std::vector<UpdateWatch::BarMoment>& moves = outcome.watch.BarMoves();
             const auto webStart =
                 std::find_if(moves.begin(), moves.end(),
                              [](const UpdateWatch::BarMoment& move) { return move.position == 10; });
             ASSERT_NE(webStart, moves.end());
             // Checking starts two moves past the web start, with the second block's move, so the
             // first block's repaint is the first that must have happened before the next move.
             for (auto move = webStart + 2; move != moves.end(); ++move)
                 EXPECT_TRUE(move->paintedBefore) << "before the bar moved to " << move->position;
             EXPECT_EQ(outcome.finishModel, L"K30E");
         }},
        {"V3ModelWithoutWebServer",
         [](stSimConfig& config)
         {
             PlayV3Controller(config);
             // With info2 "00" the V3 run has no calculation-error question. ClearByHand uses "01"
             // and gets IDS_CALC_ERROR_QUESTION.
             config.info2 = "00";
         },
         true,
         {},
         Joined(kV3Questions, std::vector<Box>{kStart, kDone}),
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
         PlayLCController,
         false,
         {},
         {Confirm(L"K100", L"1.30", L"1.40"), kStart, kDone},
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
         PlayV2Controller,
         false,
         {},
         {Confirm(L"K20", L"2.50", L"4.40"), kStart, kDone},
         kAllPages,
         IDOK,
         [](const Outcome& outcome)
         {
             // Counted over the whole transcript: the word areas are read once, at connection, and
             // not again after the restart.
             EXPECT_EQ(CountOf(outcome.received, "#RCCL"), 1U) << "saved at connection";
             ImageArrivedWhole(outcome, outcome.frame.GetFWUpdateDataPtr(),
                               outcome.frame.GetFWUpdateDataSize());
             // Every word written back is the word the controller sent when they were saved.
             EXPECT_EQ(outcome.controller.memory.writes,
                       (std::vector<stSimWordWrite>{{'L', 1024, 0}, {'R', 2048, 0}}));
             // Finds the first frame carrying the command since the confirmation. Comparing the
             // two iterators orders the frames, and a missing command compares as the end.
             const auto first = [&](const char* command)
             {
                 return std::find_if(outcome.sinceConfirm.begin(), outcome.sinceConfirm.end(),
                                     [&](const std::string& frame)
                                     { return frame.find(command) != std::string::npos; });
             };
             EXPECT_LT(first("STRD00"), first("#WCCL")) << "restored once the restarted controller answered";
             NoWebContent(outcome);
             EXPECT_EQ(outcome.backupFiles, std::vector<std::filesystem::path>{}) << "the kept file goes";
         }},
        {"AlreadyInUpdateMode",
         [](stSimConfig& config) { PlayControllerInUpdateMode(config, "0001"); },
         true,
         {},
         {kStart, kDone},
         kPagesWithoutModeCheck,
         IDOK,
         [](const Outcome& outcome)
         {
             // Counted over the whole run: a controller already in update mode is never asked to
             // switch.
             EXPECT_EQ(CountOf(outcome.received, "FWUD"), 0U) << "no switch into update mode";
             ImageArrivedWhole(outcome, outcome.frame.GetFWUpdateDataPtr(),
                               outcome.frame.GetFWUpdateDataSize());
             EXPECT_EQ(outcome.finishModel, L"***") << "the model was never read";
             NoWebContent(outcome);
         }},
        {"NoAnswerAfterRestartRetryThenCancel",
         [](stSimConfig& config)
         {
             PlayV4Controller(config, "05");
             // Far more busy reads than the run makes polls, so no poll is answered properly and
             // both rounds end in the no-answer box.
             config.update.busyReadsAfterRestart = 1000; // never answers a poll properly
         },
         false,
         {},
         {kV4Confirm, kStart, NoAnswer(IDRETRY), NoAnswer(IDCANCEL)},
         kPagesUpToVersionUp,
         IDCANCEL,
         [](const Outcome& outcome)
         {
             EXPECT_EQ(CountOf(outcome.sinceConfirm, "STRD00"), 22U) << "11 polls, and 11 more after Retry";
             std::vector<int> bar = BarUpToTheAnswer();
             // The bar never reaches 100. After 80 it climbs one step at a time up to 90, where
             // the no-answer box comes.
             bar.pop_back();
             for (int position = 81; position <= 90; ++position)
                 bar.push_back(position);
             EXPECT_EQ(Positions(outcome.watch), bar);
             const std::vector<UpdateWatch::BoxMoment>& boxes = outcome.watch.Boxes();
             ASSERT_EQ(boxes.size(), 4U);
             // Both no-answer boxes open with the bar at 90, so Retry does not move it again.
             EXPECT_EQ(boxes[2].position, 90);
             EXPECT_EQ(boxes[3].position, 90);
             // The tick that starts the polls, then 11 polls a second apart; Retry buys 11 more.
             EXPECT_EQ(boxes[2].atMs - outcome.watch.BarMoves().at(bar.size() - 11).atMs, 12'000U);
             // The second box is measured from the moment Retry was answered, not from when the
             // first box opened.
             EXPECT_EQ(boxes[3].atMs - outcome.boxes.at(2).answeredAtMs, 11'000U);
         }},
        {"AnswersDuringTheRetry",
         [](stSimConfig& config)
         {
             PlayV4Controller(config, "00");
             config.update.busyReadsAfterRestart = 14; // 11 polls, Retry, 3 more, then the answer
         },
         true,
         {},
         {kV4WebConfirm, kStart, NoAnswer(IDRETRY), kDone},
         kPagesWithoutModeCheck,
         IDOK,
         [](const Outcome& outcome)
         {
             // 11 busy polls before the box, then 3 busy polls and the answered one after Retry:
             // 15.
             EXPECT_EQ(CountOf(outcome.sinceConfirm, "STRD00"), 15U);
             EXPECT_TRUE(outcome.controller.web.complete) << "the update goes on as after a first answer";
             EXPECT_EQ(outcome.finishModel, L"K30E");
         }},
        {"SilentForOnePoll",
         [](stSimConfig& config)
         {
             PlayV4Controller(config, "05");
             // One more poll is needed before the answer.
             config.update.restartSilenceMs = 3000; // the first poll comes at once, the next after 5.5 s
         },
         true,
         {},
         {kV4Confirm, kStart, kDone},
         kPagesWithoutModeCheck,
         IDOK,
         [](const Outcome& outcome)
         {
             std::vector<int> bar = BarUpToTheAnswer();
             // The unanswered first poll moves the bar from 80 to 81, and the answered second poll
             // sends it to 100, so 81 goes in just before 100.
             bar.insert(bar.end() - 1, 81);
             EXPECT_EQ(Positions(outcome.watch), bar);
             EXPECT_EQ(CountOf(outcome.sinceConfirm, "STRD00"), 2U);
         }},
        {"OldVersionAfterUpdate",
         [](stSimConfig& config)
         {
             PlayV4Controller(config, "00");
             // The restarted controller reports "0350" rather than the new version. The run ends
             // with kFailed after the image went through, and before any web frame.
             config.update.newFirmVer = "0350";
         },
         false,
         {},
         {kV4WebConfirm, kStart, kFailed},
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
             PlayV2Controller(config);
             // Every WCCR frame gets the controller's error reply, so the restore stops part-way.
             config.faults.errorReplyTo = "WCCR";
         },
         false,
         // Accepted on an earlier attempt at another controller: the flag outlives a failed
         // connection procedure.
         [](CBaseDlg& frame) { frame.SetManClrCalcErr(1); },
         {Confirm(L"K20", L"2.50", L"4.40"), kStart,
          VersionUp(IDS_RESTORE_FAILED, IDS_RESTORE_FAILED_CAPTION, kError)},
         kAllPages,
         IDOK,
         [](const Outcome& outcome)
         {
             // Only the L area's write reached the controller before the restore failed.
             EXPECT_EQ(outcome.controller.memory.writes, (std::vector<stSimWordWrite>{{'L', 1024, 0}}));
             EXPECT_EQ(outcome.finishModel, L"K20");
             // The areas stay on disk, and go back to the controller from there without the wizard,
             // on the one controller port found.
             ASSERT_EQ(outcome.backupFiles.size(), 1U);
             const std::filesystem::path kept = outcome.backupFiles.front();
             EXPECT_TRUE(kept.filename().string().ends_with("-ttyUSB0.txt")) << kept;
             // The fault is lifted so the restore from the file runs against the same controller,
             // still on its port.
             outcome.controllerLink.Configure([](stSimConfig& config) { config.faults.errorReplyTo = ""; });
             std::string message;
             EXPECT_EQ(RestoreLinkAreasFromFile(kept, L"", message), kResultOk) << message;
             // The L write from the failed restore, then both areas again from the file, each with
             // the word the controller sent at connection.
             EXPECT_EQ(outcome.controllerLink.State().memory.writes,
                       (std::vector<stSimWordWrite>{{'L', 1024, 0}, {'L', 1024, 0}, {'R', 2048, 0}}))
                 << "every word as the controller sent it at connection";
             // A restore from the file that succeeds removes the file.
             EXPECT_FALSE(std::filesystem::exists(kept));
         }},
        {"ClearByHand",
         [](stSimConfig& config)
         {
             PlayV3Controller(config);
             config.info2 = "01";
         },
         false,
         {},
         Joined(kV3Questions,
                std::vector<Box>{Ask(IDS_CALC_ERROR_QUESTION, IDYES), kStart,
                                 VersionUp(IDS_CLEAR_BY_HAND, IDS_CLEAR_BY_HAND_CAPTION, kError)}),
         kAllPages,
         IDOK,
         [](const Outcome& outcome)
         {
             // On the clear-by-hand path the SHRS settings command is never sent.
             EXPECT_EQ(CountOf(outcome.received, "SHRS"), 0U);
             ImageArrivedWhole(outcome, outcome.frame.GetV3FWUpdateDataPtr(),
                               outcome.frame.GetV3FWUpdateDataSize());
         }},
        {"NoAtTheConfirmation",
         [](stSimConfig& config) { PlayV4Controller(config, "00"); },
         false,
         {},
         {kV4WebConfirm, VersionUp(IDS_VERUP_CONFIRM, IDS_QUESTION_CAPTION, kQuestion, IDNO)},
         kPagesUpToVersionUp,
         IDCANCEL,
         [](const Outcome& outcome)
         {
             // Answering No sends nothing after the Next and leaves the bar where it was.
             EXPECT_EQ(outcome.sinceConfirm, std::vector<std::string>{}) << "nothing sent";
             EXPECT_EQ(Positions(outcome.watch), std::vector<int>{});
         }},
        {"UnknownTarget",
         [](stSimConfig& config) { PlayControllerInUpdateMode(config, "0002"); },
         false,
         {},
         {kStart, VersionUp(IDS_UNSUPPORTED_PLC, IDS_UNSUPPORTED_PLC_CAPTION, kError)},
         kPagesUpToVersionUp,
         IDCANCEL,
         [](const Outcome& outcome)
         {
             EXPECT_EQ(outcome.sinceConfirm, std::vector<std::string>{}) << "nothing sent";
             // The bar moves once, to 20, before the target is refused, and still no frame goes
             // out.
             EXPECT_EQ(Positions(outcome.watch), std::vector<int>{20});
         }},
        {"HangUpInTheImage",
         [](stSimConfig& config)
         {
             PlayV4Controller(config, "00");
             config.update.hangUpAtImageStep = 3; // the second block
         },
         false,
         {},
         {kV4WebConfirm, kStart, kFailed},
         kPagesUpToVersionUp,
         IDCANCEL,
         [](const Outcome& outcome)
         {
             // The controller holds the header and the first block only, 4 + 65536 bytes, and
             // never restarted. The bar stays at 20.
             EXPECT_EQ(outcome.controller.update.image.size(), 4U + 65536U);
             EXPECT_FALSE(outcome.controller.update.restarted);
             EXPECT_EQ(Positions(outcome.watch), std::vector<int>{20});
         }},
        {"HangUpInTheWebContent",
         [](stSimConfig& config)
         {
             PlayV4Controller(config, "00");
             config.web.hangUpAt = 8; // the fifth data frame
         },
         false,
         {},
         {kV4WebConfirm, kStart, kFailed},
         kPagesUpToVersionUp,
         IDCANCEL,
         [](const Outcome& outcome)
         {
             EXPECT_EQ(outcome.controller.web.dataFrames, 4U);
             EXPECT_FALSE(outcome.controller.web.complete);
             const std::vector<int> web = WebBar(kWebBlocks);
             // The web bar's 0 and 10, then the moves of the four blocks that arrived. For 23
             // blocks these are 13, 17, 21 and 25.
             const std::vector<int> upToFourBlocks(web.begin(), web.begin() + 2 + 4);
             EXPECT_EQ(Positions(outcome.watch), Joined(BarUpToTheAnswer(), upToFourBlocks));
         }},
        {"PortGoneBeforeTheWebContent",
         [](stSimConfig& config) { PlayV4Controller(config, "00"); },
         false,
         {},
         {kV4WebConfirm, kStart, kFailed},
         kPagesUpToVersionUp,
         IDCANCEL,
         [](const Outcome& outcome)
         {
             // The port is removed once the bar stands at 10, so no WEBW frame ever goes out and
             // the bar stops there.
             EXPECT_EQ(CountOf(outcome.received, "WEBW"), 0U);
             EXPECT_EQ(Positions(outcome.watch), Joined(BarUpToTheAnswer(), std::vector<int>{0, 10}));
             // The work file written for the transfer is gone although the transfer never started
             // (checked for every row).
         },
         // The work file is written when the bar stands at 10; then the port cannot be opened.
         {10, [](MockSerialTestbed& testbed, const std::string& node) { testbed.RemoveNode(node); }}},
    };
}

// One test per row, named by the row's name.
INSTANTIATE_TEST_SUITE_P(Controllers, VersionUpRun, testing::ValuesIn(Rows()),
                         [](const testing::TestParamInfo<UpdateRow>& info) { return info.param.name; });

} // namespace
