// The simulated controller's side of the firmware update, without the line: what it accepts as
// the switch into update mode, the count it works out, and how it takes the image.
#include "comm/CheckCodes.h"
#include "sim/SimController.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

const std::string kFiller(510, 'A'); // digit sum 510 x 0x41 = 126 modulo 256

// A frame of the switch as the tool closes it: check code, then "&" CR or CR.
std::string Closed(const std::string& body, bool continues)
{
    const std::string text = continues ? body + "    &" : body;
    const stCheckText check = MakeCrc(text);
    return text.substr(0, check.coveredLength) + check.checkText;
}

std::string Opening(const std::string& version, const std::string& filler = kFiller)
{
    return Closed(">@EEE00#38FWUD KorvantisDeviceZORQ RZ4-V" + version + " " + filler, true);
}

std::string Following(const std::string& number, bool continues, const std::string& version = "04.40")
{
    return Closed(">@EEE" + number + " KorvantisDeviceZORQ RZ4-V" + version + " " + kFiller, continues);
}

class UpdateCommandsTest : public testing::Test
{
  protected:
    // The one reply to the bytes, or "" when there is none.
    std::string Ask(const std::string& bytes)
    {
        const std::vector<stSimAction> actions = m_controller.Receive(bytes);
        EXPECT_LE(actions.size(), 1U);
        return actions.empty() ? "" : actions.front().bytes;
    }

    // Switches with N = 2: the opening frame, 01 continuing, 02 last.
    void SwitchWithTwoFrames()
    {
        m_controller.Config().update.generation = "UnKnown";
        m_controller.Config().update.forcedR = 2;
        ASSERT_EQ(Ask(Opening("04.40")).size(), 17U);
        ASSERT_EQ(Ask(Following("01", true)).size(), 17U);
        ASSERT_EQ(Ask(Following("02", false)).size(), 17U);
        ASSERT_TRUE(m_controller.State().update.switched);
    }

    std::vector<std::string> Violations() const { return m_transcript.Texts(SimEntryKind::Violation); }

    CSimTranscript m_transcript;
    CSimController m_controller{DefaultSimConfig(), m_transcript};
};

class ForcedRTest : public UpdateCommandsTest, public testing::WithParamInterface<unsigned>
{
};

// R = reply bytes 7 to 10 plus the filler's digit sum, modulo 256, whatever value is asked for.
TEST_P(ForcedRTest, ReplyBytesGiveTheValueAskedFor)
{
    m_controller.Config().update.forcedR = GetParam();

    const std::string reply = Ask(Opening("04.40"));

    ASSERT_EQ(reply.size(), 17U);
    EXPECT_NE(reply[7], '!');
    unsigned r = 126;
    for (std::size_t i = 7; i <= 10; ++i)
    {
        EXPECT_GE(static_cast<unsigned char>(reply[i]), 0x20) << "printable, no CR";
        r += static_cast<unsigned char>(reply[i]);
    }
    EXPECT_EQ(r % 256, GetParam());
    EXPECT_EQ(m_controller.State().update.r, GetParam());
    EXPECT_EQ(m_controller.State().update.frameCount, GetParam() < 100 ? GetParam() + 98 : GetParam() - 2);
}

INSTANTIATE_TEST_SUITE_P(Values, ForcedRTest, testing::Values(0U, 1U, 95U, 99U, 100U, 130U, 200U, 255U));

struct RefusedCase
{
    const char* name;
    std::vector<std::string> frames; // after the opening frame (N = 2); the last is refused
    std::string violation;           // the start of what the transcript says
};

void PrintTo(const RefusedCase& refusedCase, std::ostream* out)
{
    *out << refusedCase.name;
}

class RefusedSwitchTest : public UpdateCommandsTest, public testing::WithParamInterface<RefusedCase>
{
};

TEST_P(RefusedSwitchTest, AnswersWithAnErrorAndRecordsWhy)
{
    m_controller.Config().update.generation = "UnKnown";
    m_controller.Config().update.forcedR = 2;
    ASSERT_EQ(Ask(Opening("04.40")).size(), 17U);
    std::string reply;
    for (const std::string& frame : GetParam().frames)
    {
        reply = Ask(frame);
    }

    EXPECT_EQ(reply.substr(7, 7), "!38FWUD");
    ASSERT_EQ(Violations().size(), 1U);
    EXPECT_TRUE(Violations().front().starts_with(GetParam().violation)) << Violations().front();
    EXPECT_FALSE(m_controller.State().update.switched);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, RefusedSwitchTest,
    testing::Values(RefusedCase{"NumberSkipped", {Following("02", true)}, "update-mode frame numbered 02"},
                    RefusedCase{"LastContinues",
                                {Following("01", true), Following("02", true)},
                                "update-mode frame 02 continues"},
                    RefusedCase{"EndsTooEarly", {Following("01", false)}, "update-mode frame 01 ends"},
                    RefusedCase{
                        "OtherVersion", {Following("01", true, "03.50")}, "update-mode frame 01 is not"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

TEST_F(UpdateCommandsTest, OpeningFrameMustNameTheTargetVersionAndCarryTheFiller)
{
    for (const std::string& frame :
         {Opening("03.50"), Opening("04.40", kFiller.substr(1)), Opening("04.40", std::string(510, 'a'))})
    {
        EXPECT_EQ(Ask(frame).substr(7, 7), "!38FWUD") << frame.substr(0, 50);
    }
    EXPECT_EQ(Violations().size(), 3U);
}

// The header announces 65 KiB; two blocks follow, the second holding 1 KiB of body and padding.
TEST_F(UpdateCommandsTest, TakesTheImageBlockByBlockAndRestarts)
{
    SwitchWithTwoFrames();
    m_controller.Config().update.restartSilenceMs = 0;
    const std::string header = {64, 0, 1, 0};
    const std::string first(65536, 'F');
    std::string second(65536, '\0');
    std::fill_n(second.begin(), 1024, 'S');
    second.back() = 'x'; // the padding is not all zeros

    EXPECT_EQ(Ask(header), "\xFE");
    EXPECT_EQ(Ask(first), "\xFE");
    EXPECT_EQ(Ask(second), "\xFE");

    const stSimUpdateState& update = m_controller.State().update;
    EXPECT_EQ(update.image, header + first + second.substr(0, 1024));
    EXPECT_EQ(update.blocksReceived, 2U);
    EXPECT_FALSE(update.paddingZero);
    EXPECT_TRUE(Violations().empty());
    EXPECT_EQ(Ask(">@EEE00#30STRD0043F1\r").substr(24, 4), "0440") << "the new version after the restart";
}

// A controller whose last update stopped halfway: error reply 42 to the status reads, then the
// image without a switch; after the restart it answers normally again.
TEST_F(UpdateCommandsTest, StartsInUpdateModeAndTakesTheImageWithoutSwitch)
{
    stSimConfig config = DefaultSimConfig();
    config.update.startsInUpdateMode = true;
    config.update.updateModeDetail = "0001";
    config.update.restartSilenceMs = 0;
    CSimController controller(config, m_transcript);
    const auto ask = [&](const std::string& bytes)
    {
        const std::vector<stSimAction> actions = controller.Receive(bytes);
        return actions.empty() ? std::string() : actions.front().bytes;
    };

    const std::string rt = ask("%EE#RT00\r");
    EXPECT_EQ(rt.substr(3, 7), "!420001") << rt;
    EXPECT_EQ(ask(std::string{1, 0, 0, 0}), "\xFE");
    EXPECT_EQ(ask(std::string(65536, 'I')), "\xFE");

    EXPECT_EQ(controller.State().update.image.size(), 4U + 1024U);
    const std::string strd = ask(">@EEE00#30STRD0043F1\r");
    EXPECT_EQ(strd.size(), 57U) << "a normal reply after the restart: " << strd;
    EXPECT_EQ(strd.substr(24, 4), "0440");
    EXPECT_TRUE(Violations().empty());
}

// A restarted controller still busy starting up: error replies to the first status reads, then
// the new version.
TEST_F(UpdateCommandsTest, AnswersBusyAfterTheRestartAsOftenAsAsked)
{
    stSimConfig config = DefaultSimConfig();
    config.update.startsInUpdateMode = true;
    config.update.restartSilenceMs = 0;
    config.update.busyReadsAfterRestart = 2;
    CSimController controller(config, m_transcript);
    const auto ask = [&](const std::string& bytes)
    {
        const std::vector<stSimAction> actions = controller.Receive(bytes);
        return actions.empty() ? std::string() : actions.front().bytes;
    };
    ask("%EE#RT00\r");
    ask(std::string{1, 0, 0, 0});
    ask(std::string(65536, 'I'));

    const std::string strd = ">@EEE00#30STRD0043F1\r";
    EXPECT_EQ(ask(strd).substr(7, 9), "!30STRD45");
    EXPECT_EQ(ask(strd).substr(7, 9), "!30STRD45");
    EXPECT_EQ(ask(strd).substr(24, 4), "0440");
    EXPECT_EQ(controller.State().update.busyReads, 2U);
}

// The line goes when the download step aimed at arrives: the header (1) or a block (2, ...).
TEST_F(UpdateCommandsTest, HangsUpAtTheImageStepAimedAt)
{
    for (const std::size_t step : {1U, 2U, 3U})
    {
        CSimTranscript transcript;
        stSimConfig config = DefaultSimConfig();
        config.update.startsInUpdateMode = true;
        config.update.hangUpAtImageStep = step;
        CSimController controller(config, transcript);
        const std::vector<std::string> frames = {"%EE#RT00\r", std::string{64, 0, 1, 0},
                                                 std::string(65536, 'F'), std::string(65536, 'S')};
        std::size_t answered = 0;
        for (const std::string& frame : frames)
        {
            const std::vector<stSimAction> actions = controller.Receive(frame);
            if (actions.empty() || actions.front().hangUp)
                break;
            ++answered;
        }
        EXPECT_EQ(answered, step) << "the status read and the steps before " << step;
        EXPECT_TRUE(controller.State().hungUp) << step;
    }
}

} // namespace
