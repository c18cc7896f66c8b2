// Every stage of an update against every fault its line can have: the result code of the stage's
// operation, the box the user sees, and what the run leaves behind. A cell runs the whole wizard
// against a controller whose fault hits the stage, and, on a pseudo-terminal of its own, the
// stage's operation alone for its result code. FaultMatrix.Table prints the matrix the cells are
// checked against.
#include "comm/ComManager.h"
#include "comm/ResultCodes.h"
#include "sim/SimPresets.h"
#include "tests/pages/ConnectionFixture.h"
#include "tests/transfer/wizard/WizardBoxes.h"
#include "transfer/RomFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{

const ControllerPort kPort{"ttyUSB0", "Korvantis E Series PLC"};

enum class Fault
{
    Pieces,       // every reply of the stage in pieces with gaps
    CorruptCheck, // a wrong check code
    ErrorReply,   // the controller's error reply (the image: an acknowledgement it does not take)
    WrongLength,  // one character more
    Silence,
    HangUp,
};
constexpr std::array<Fault, 6> kFaults = {Fault::Pieces,      Fault::CorruptCheck, Fault::ErrorReply,
                                          Fault::WrongLength, Fault::Silence,      Fault::HangUp};
constexpr const char* kFaultNames[] = {"pieces+gaps",  "check code", "error reply",
                                       "wrong length", "silence",    "hang-up"};
// Shorter than the transport's quiet gap, which would cut the reply.
constexpr int kPieceGapMs = 3;

// What a cell must show: the code of the stage's operation and the last box of the run
// (IDS_VERUP_DONE: the update went through). A cell that cannot occur has a reason instead.
struct Cell
{
    int code;
    UINT box;
    const char* notApplicable = nullptr;
};

Cell NotApplicable(const char* reason)
{
    return {0, 0, reason};
}

// The road of an update to the stage, its boxes, and the stage's operation on its own.
struct Stage
{
    const char* name;
    void (*controller)(stSimConfig&);
    std::string command;         // the fault knobs count the frames of this command ...
    std::size_t frame = 1;       // ... and hit this one
    std::vector<Box> road;       // every box of the run without a fault
    std::size_t boxesBefore = 0; // those shown before the stage runs
    // The stage's operation on an open port, after what it needs; its result code.
    std::function<int(CComManager&)> operation;
    std::array<Cell, kFaults.size()> cells;
    std::size_t pieceSize = 4;
    bool backupKept = false;     // a failure of the stage leaves the word areas on disk
    bool writesWorkFile = false; // the operation alone then runs after the wizard, not beside it
};

// The controllers of the stages, as in the field.
void PlayV4(stSimConfig& config)
{
    PlayV4Controller(config, "05");
}

void PlayV4Running(stSimConfig& config)
{
    PlayV4Controller(config, "05");
    config.runFlag = 1;
}

void PlayV4WithWebServer(stSimConfig& config)
{
    PlayV4Controller(config, "00");
}

// The code of `first`, or when it succeeded that of `then`.
int AndThen(int first, const std::function<int()>& then)
{
    return first != kResultOk ? first : then();
}

// An image of one block and an archive of two web blocks, for the operations on their own.
const std::vector<unsigned char> kImage = []
{
    std::vector<unsigned char> image(4 + 65536, 0x5A);
    image[0] = 64; // 64 KiB of body
    image[1] = image[2] = image[3] = 0;
    return image;
}();
const std::vector<unsigned char> kArchive = []
{
    std::vector<unsigned char> archive(4000, 0xA5);
    // Header: two big-endian lengths that add up to the archive after its 12 header bytes.
    const unsigned rest = 4000 - 12;
    archive[0] = archive[1] = 0;
    archive[2] = static_cast<unsigned char>(rest >> 8);
    archive[3] = static_cast<unsigned char>(rest & 0xFF);
    std::fill(archive.begin() + 4, archive.begin() + 12, 0);
    return archive;
}();

int SendImage(CComManager& link)
{
    return AndThen(
        link.EnterFWUpdateMode(L"V4", L"04.40"),
        [&] { return link.SendBinaryImage(static_cast<std::uint32_t>(kImage.size()), kImage.data()); });
}

int SendWebContent(CComManager& link)
{
    int result = WriteROMFile(static_cast<std::uint32_t>(kArchive.size()), kArchive.data());
    int percent = 0;
    for (std::uint16_t block = 1; result == kResultOk && percent <= 99; ++block)
        result = link.SendWebBlock(block, percent);
    return result;
}

const Cell kOk = {kResultOk, IDS_VERUP_DONE};

Cell ConnectFails(int code)
{
    return {code, IDS_CONNECT_FAILED};
}

Cell UpdateFails(int code)
{
    return {code, IDS_VERUP_FAILED};
}

// The stages fail at connection with the communication error; those of the version-up page with
// its failure box. A restarting controller is polled again and again; a failed restore is
// reported at the end of an update that goes on.
const std::vector<Stage>& Stages()
{
    const std::vector<Box> v4Road = {kV4Confirm, kStart, kDone};
    const std::vector<Box> v3Road = {kV3Questions[0], kV3Questions[1], kV3Questions[2], kStart, kDone};
    const std::vector<Box> v2Road = {Confirm(L"K20", L"2.50", L"4.40"), kStart, kDone};
    const std::vector<Box> webRoad = {kV4WebConfirm, kStart, kDone};
    const std::array<Cell, 6> connection = {kOk,
                                            ConnectFails(kResultCrcMismatch),
                                            ConnectFails(kResultWrongReply),
                                            ConnectFails(kResultWrongReply),
                                            ConnectFails(kResultNoReply),
                                            ConnectFails(kResultReadFailed)};
    std::array<Cell, 6> connectionBcc = connection;
    connectionBcc[1] = ConnectFails(kResultBccMismatch);
    const auto restoreFails = [](int code) { return Cell{code, IDS_RESTORE_FAILED}; };
    // A web reply is taken at its minimum length: one character more still passes.
    const std::array<Cell, 6> web = {kOk, UpdateFails(kResultCrcMismatch), UpdateFails(kResultWrongReply),
                                     kOk, UpdateFails(kResultNoReply),     UpdateFails(kResultReadFailed)};

    static const std::vector<Stage> stages = {
        {.name = "status read",
         .controller = PlayV4,
         .command = "RT",
         .road = v4Road,
         .operation =
             [](CComManager& link)
         {
             stPlcStatus status;
             return link.ReadStatusRT(status);
         },
         .cells = connectionBcc},
        {.name = "settings read",
         .controller = PlayV3Controller,
         .command = "STRD01",
         .road = v3Road,
         .boxesBefore = 3,
         .operation =
             [](CComManager& link)
         {
             stPlcInfoEx info;
             return link.ReadPlcInfoEx(info);
         },
         .cells = connection},
        {.name = "settings command",
         .controller = PlayV3Controller,
         .command = "SHRS",
         .road = v3Road,
         .boxesBefore = 3,
         .operation = [](CComManager& link) { return link.SendSHRS(); },
         .cells = connection},
        {.name = "backup",
         .controller = PlayV2Controller,
         .command = "RCCL",
         .road = v2Road,
         .boxesBefore = 1,
         .operation = [](CComManager& link) { return link.BackupWLWR(); },
         .cells = connectionBcc,
         .pieceSize = 64}, // long replies: few pieces, so that the backup stays quick
        {.name = "mode change",
         .controller = PlayV4Running,
         .command = "MODSP",
         .road = {kV4Confirm, Ask(IDS_MODE_CHANGE_QUESTION, IDYES), kStart, kDone},
         .boxesBefore = 2,
         .operation = [](CComManager& link) { return link.SendModeChg(); },
         .cells = connection},
        {.name = "handshake",
         .controller = PlayV4,
         .command = "FWUD",
         .road = v4Road,
         .boxesBefore = 1,
         .operation = [](CComManager& link) { return link.EnterFWUpdateMode(L"V4", L"04.40"); },
         .cells = connection},
        {.name = "image",
         .controller = PlayV4,
         .command = std::string(kSimImageFrames),
         .frame = 2, // the first block after the header
         .road = v4Road,
         .boxesBefore = 2,
         .operation = SendImage,
         .cells = {NotApplicable("a one-byte acknowledgement cannot come in pieces"),
                   NotApplicable("an acknowledgement byte carries no check code"),
                   UpdateFails(kResultWrongReply), UpdateFails(kResultWrongReply),
                   UpdateFails(kResultNoReply), UpdateFails(kResultReadFailed)}},
        {.name = "restart poll",
         .controller = PlayV4,
         .command = "STRD00",
         .frame = 2, // the first poll; the read at connection is the first
         .road = v4Road,
         .boxesBefore = 2,
         .operation =
             [](CComManager& link)
         {
             stPlcStatus status;
             return AndThen(link.ReadPlcInfo(status), [&] { return link.ReadPlcInfo(status); });
         },
         .cells = {kOk,
                   {kResultCrcMismatch, IDS_VERUP_DONE},
                   {kResultWrongReply, IDS_VERUP_DONE},
                   {kResultWrongReply, IDS_VERUP_DONE},
                   {kResultNoReply, IDS_VERUP_DONE},
                   // The cable is gone: no poll opens the port.
                   {kResultReadFailed, IDS_NO_ANSWER_AFTER_RESTART}}},
        {.name = "restore",
         .controller = PlayV2Controller,
         .command = "WCCL",
         .road = v2Road,
         .boxesBefore = 2,
         .operation = [](CComManager& link)
         { return AndThen(link.BackupWLWR(), [&] { return link.RestoreWLWR(); }); },
         .cells = {kOk, restoreFails(kResultBccMismatch), restoreFails(kResultWrongReply),
                   restoreFails(kResultWrongReply), restoreFails(kResultNoReply),
                   restoreFails(kResultReadFailed)},
         .backupKept = true},
        {.name = "web opening",
         .controller = PlayV4WithWebServer,
         .command = "WEBW",
         .frame = 1, // frame A
         .road = webRoad,
         .boxesBefore = 2,
         .operation = SendWebContent,
         .cells = web,
         .writesWorkFile = true},
        {.name = "web data",
         .controller = PlayV4WithWebServer,
         .command = "WEBW",
         .frame = 5, // the second data frame
         .road = webRoad,
         .boxesBefore = 2,
         .operation = SendWebContent,
         .cells = web,
         .writesWorkFile = true},
    };
    return stages;
}

const char* BoxName(UINT box)
{
    switch (box)
    {
    case IDS_CONNECT_FAILED:
        return "IDS_CONNECT_FAILED";
    case IDS_VERUP_FAILED:
        return "IDS_VERUP_FAILED";
    case IDS_NO_ANSWER_AFTER_RESTART:
        return "IDS_NO_ANSWER_AFTER_RESTART";
    case IDS_RESTORE_FAILED:
        return "IDS_RESTORE_FAILED";
    case IDS_VERUP_DONE:
        return "IDS_VERUP_DONE";
    default:
        return "?";
    }
}

// The outcome box whose text this is; 0 for any other.
UINT BoxIdOf(const std::wstring& text)
{
    for (const UINT box : {IDS_CONNECT_FAILED, IDS_VERUP_FAILED, IDS_NO_ANSWER_AFTER_RESTART,
                           IDS_RESTORE_FAILED, IDS_VERUP_DONE})
    {
        if (LoadStringW(box) == text)
            return box;
    }
    return 0;
}

std::string CellText(const Cell& cell)
{
    if (cell.notApplicable != nullptr)
        return "n/a";
    if (cell.code == kResultOk && cell.box == IDS_VERUP_DONE)
        return "ok";
    return std::to_string(cell.code) + "/" + BoxName(cell.box);
}

// The box a failure shows, answered as a user would to end the run.
Box FailureBox(UINT box)
{
    switch (box)
    {
    case IDS_CONNECT_FAILED:
        return {IDS_CONNECT_FAILED, {}, IDS_CONNECT_FAILED_CAPTION, kError, IDOK, IDD_CONNECT_DLG};
    case IDS_NO_ANSWER_AFTER_RESTART:
        return NoAnswer(IDCANCEL);
    case IDS_RESTORE_FAILED:
        return VersionUp(IDS_RESTORE_FAILED, IDS_RESTORE_FAILED_CAPTION, kError);
    default:
        return kFailed;
    }
}

void AimFault(Fault fault, const Stage& stage, stSimConfig& config)
{
    stSimFaults& faults = config.faults;
    faults.faultsIn = stage.command;
    switch (fault)
    {
    case Fault::Pieces:
        faults.pieceSize = stage.pieceSize;
        faults.pieceGapMs = kPieceGapMs;
        break;
    case Fault::CorruptCheck:
        faults.corruptCheckAt = stage.frame;
        break;
    case Fault::ErrorReply:
        if (stage.command == kSimImageFrames)
            config.update.wrongAcknowledgementAt = stage.frame;
        else
            faults.errorReplyAt = stage.frame;
        break;
    case Fault::WrongLength:
        faults.resizeReplyAt = stage.frame;
        faults.resizeBy = 1;
        break;
    case Fault::Silence:
        faults.silentAt = stage.frame;
        break;
    case Fault::HangUp:
        faults.hangUpAt = stage.frame;
        break;
    }
}

// The stage's operation alone against a controller on a pseudo-terminal of its own.
int CodeOfTheOperation(const Stage& stage, const stSimConfig& config)
{
    CSimServer controller(config);
    if (!controller.Start())
        return -1;
    CComManager link;
    const int opened = link.OpenPort(controller.PortName());
    const int result = opened != kResultOk ? opened : stage.operation(link);
    link.ClosePort();
    return result;
}

struct CellParam
{
    std::size_t stage;
    std::size_t fault;
};

std::string CellName(const CellParam& param)
{
    std::string name = std::string(Stages()[param.stage].name) + "_" + kFaultNames[param.fault];
    for (char& ch : name)
    {
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    }
    return name;
}

void PrintTo(const CellParam& param, std::ostream* out)
{
    *out << CellName(param);
}

std::vector<CellParam> AllCells()
{
    std::vector<CellParam> cells;
    for (std::size_t stage = 0; stage < Stages().size(); ++stage)
    {
        for (std::size_t fault = 0; fault < kFaults.size(); ++fault)
        {
            if (Stages()[stage].cells[fault].notApplicable == nullptr)
                cells.push_back({stage, fault});
        }
    }
    return cells;
}

class FaultMatrixCell : public ConnectionTest, public testing::WithParamInterface<CellParam>
{
};

TEST_P(FaultMatrixCell, CodeBoxAndWhatIsLeft)
{
    const Stage& stage = Stages()[GetParam().stage];
    const Fault fault = kFaults[GetParam().fault];
    const Cell& expected = stage.cells[GetParam().fault];

    stSimConfig config = DefaultSimConfig();
    config.update.restartSilenceMs = 0;
    stage.controller(config);
    AimFault(fault, stage, config);

    std::vector<Box> boxes = stage.road;
    if (expected.box != IDS_VERUP_DONE)
    {
        boxes.resize(stage.boxesBefore);
        boxes.push_back(FailureBox(expected.box));
    }
    for (const Box& box : boxes)
        m_ui.AnswerNext(box.Text(), box.answer);

    Attach({kPort}, config);
    CSimServer& controller = Controller();
    // The operation alone waits for the line beside the wizard, unless both want the work file.
    int code = -1;
    std::jthread beside;
    if (!stage.writesWorkFile)
        beside = std::jthread([&] { code = CodeOfTheOperation(stage, config); });
    Run(
        [&]
        {
            ReachConnectionPage();
            Give(WizardEvent::ChooseSecondOption);
            Give(WizardEvent::Next);
            m_driver.RunUntil([&] { return ShownPage() != IDD_CONNECT_DLG || !InProgressMode(); });
            if (ShownPage() == IDD_VERUP_DLG)
            {
                Give(WizardEvent::Next);
                m_driver.RunUntil([&]
                                  { return ShownPage() == IDD_FINISH_DLG || !m_driver.IsOnScreen(Frame()); });
            }
            if (ShownPage() == IDD_FINISH_DLG)
                Give(WizardEvent::Ok);
            else if (m_driver.IsOnScreen(Frame()))
                Give(WizardEvent::Cancel);
        });
    if (beside.joinable())
        beside.join();
    else
        code = CodeOfTheOperation(stage, config);

    const std::vector<MessageBoxRecord>& shown = m_ui.MessageBoxes();
    const Cell observed = {code, shown.empty() ? 0 : BoxIdOf(shown.back().text)};
    std::cout << "FaultMatrix cell: " << stage.name << " x " << kFaultNames[GetParam().fault] << ": "
              << CellText(observed) << "\n";

    EXPECT_EQ(code, expected.code) << "the stage's operation alone";
    EXPECT_EQ(m_ui.PendingAnswers(), 0U);
    ASSERT_EQ(shown.size(), boxes.size());
    for (std::size_t i = 0; i < shown.size(); ++i)
    {
        EXPECT_EQ(shown[i].text, boxes[i].Text()) << "box " << i;
        EXPECT_EQ(shown[i].caption, LoadStringW(boxes[i].caption)) << "box " << i;
        EXPECT_EQ(shown[i].style, boxes[i].style) << "box " << i;
        EXPECT_EQ(shown[i].ownerTemplateId, boxes[i].page) << "box " << i;
    }

    // The tool closed its side: nothing of it holds the port any more.
    EXPECT_EQ(m_frame.GetComPortPtr()->m_hComm, kInvalidSerialHandle);
    CComManager another;
    EXPECT_NE(another.OpenPort(std::wstring(kPort.node.begin(), kPort.node.end())), kResultPortInUse);
    another.ClosePort();

    EXPECT_EQ(RomFilePath(), "") << "no work file left";
    const bool kept = stage.backupKept && expected.box != IDS_VERUP_DONE;
    EXPECT_EQ(m_state.BackupEntries().size(), kept ? 1U : 0U) << "the word areas on disk";
    EXPECT_EQ(controller.Transcript().Texts(SimEntryKind::Violation), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(FaultMatrix, FaultMatrixCell, testing::ValuesIn(AllCells()),
                         [](const testing::TestParamInfo<CellParam>& info) { return CellName(info.param); });

// The matrix the cells are checked against: rows the stages, columns the faults.
TEST(FaultMatrix, Table)
{
    constexpr int kStageWidth = 18;
    constexpr int kCellWidth = 31;
    std::ostringstream table;
    const auto cell = [&](const std::string& text, int width)
    { table << std::left << std::setw(width) << text << ' '; };
    cell("stage", kStageWidth);
    for (const char* fault : kFaultNames)
        cell(fault, kCellWidth);
    table << "\n";
    std::vector<std::string> legend;
    for (const Stage& stage : Stages())
    {
        cell(stage.name, kStageWidth);
        for (std::size_t fault = 0; fault < kFaults.size(); ++fault)
        {
            const Cell& expected = stage.cells[fault];
            cell(CellText(expected), kCellWidth);
            if (expected.notApplicable != nullptr)
                legend.push_back(std::string(stage.name) + " x " + kFaultNames[fault] + ": " +
                                 expected.notApplicable);
        }
        table << "\n";
    }
    table << "code/box: the result code of the stage's operation alone / the last box of the run;"
             " ok: 0 and IDS_VERUP_DONE\n"
          << "n/a:\n";
    for (const std::string& line : legend)
        table << "  " << line << "\n";
    std::cout << table.str();
}

} // namespace
