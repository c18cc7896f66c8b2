// The image download against the simulated controller, after the switch into update mode.
#include "TransferFixture.h"
#include "comm/PlcStatus.h"
#include "payload/PayloadIds.h"
#include "payload/PayloadResources.h"
#include "platform/res/Module.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using Bytes = std::vector<unsigned char>;

// An image whose header gives the counts and whose body is `bodySize` bytes of `fill`.
Bytes Image(unsigned countA, unsigned countB, std::size_t bodySize, unsigned char fill)
{
    // The header holds two 16-bit counts, low byte first. For example, countA = 64 gives bytes
    // 0x40, 0x00. Counts above 65535 lose their high bits. The header bytes start out as `fill`
    // and are overwritten here.
    Bytes image(4 + bodySize, fill);
    image[0] = static_cast<unsigned char>(countA);
    image[1] = static_cast<unsigned char>(countA >> 8);
    image[2] = static_cast<unsigned char>(countB);
    image[3] = static_cast<unsigned char>(countB >> 8);
    return image;
}

// Copies the bytes unchanged, zeros included, so an image can be compared with the simulator's
// image, which is held as a string.
std::string AsText(const Bytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

class BinaryImageTest : public TransferTest
{
  protected:
    // Every test starts after the switch into update mode. Frames counted from then on belong only
    // to the image download.
    void SetUp() override
    {
        TransferTest::SetUp();
        ForceFrameCount("UnKnown", 0);
        ASSERT_EQ(m_manager.EnterFWUpdateMode(L"UnKnown", L"04.40"), kResultOk);
        // Received() also holds the update-mode exchange. m_framesBefore marks where the
        // download's frames begin, and every count below is taken relative to it.
        m_framesBefore = Received().size();
    }

    int Send(const Bytes& image)
    {
        // The size is narrowed to 32 bits because SendBinaryImage takes it that way.
        return m_manager.SendBinaryImage(static_cast<std::uint32_t>(image.size()), image.data());
    }

    std::size_t m_framesBefore = 0;
};

TEST_F(BinaryImageTest, EmbeddedImageArrivesByteForByte)
{
    const std::span<const unsigned char> image = EmbeddedPayload(kPayloadIdV4Image);
    ASSERT_NE(image.data(), nullptr);
    const std::size_t size = image.size();

    ASSERT_EQ(m_manager.SendBinaryImage(static_cast<std::uint32_t>(size), image.data()), kResultOk);

    // The body after the 4-byte header in 65,536-byte blocks, the last one filled up; the build may
    // embed a sample or a given file, so the count follows from the size.
    ASSERT_GT(size, 4U);
    // The block count is rounded up. A body of 65,537 bytes gives (65537 + 65535) / 65536 = 2
    // blocks, and a body of exactly 65,536 bytes gives 1.
    const std::size_t blocks = (size - 4 + 65535) / 65536;
    const stSimState state = m_sim.State();
    EXPECT_EQ(Violations(), std::vector<std::string>{});
    EXPECT_EQ(state.update.blocksReceived, blocks);
    ASSERT_EQ(state.update.image.size(), size);
    // The simulator keeps the image as chars, so its data is read as unsigned bytes to compare it
    // with the span.
    EXPECT_TRUE(std::equal(image.begin(), image.end(),
                           reinterpret_cast<const unsigned char*>(state.update.image.data())));
    EXPECT_EQ(Received().size() - m_framesBefore, 1U + blocks)
        << "the header alone, then one frame per block";
}

// A body one byte over a block goes out as two whole blocks; the second is the last byte and
// zeros, not what the buffer held from the first.
TEST_F(BinaryImageTest, LastBlockIsFilledWithZeros)
{
    const Bytes image = Image(64, 1, 65537, 0xAB); // the header announces 65 KiB

    ASSERT_EQ(Send(image), kResultOk);

    const stSimState state = m_sim.State();
    EXPECT_EQ(state.update.blocksReceived, 2U);
    const std::vector<std::string> received = Received();
    // There are three frames: the header, one full block, and the block that carries the 65,537th
    // byte.
    ASSERT_EQ(received.size() - m_framesBefore, 3U);
    // received[m_framesBefore] is the header frame, so index + 1 is the first block.
    EXPECT_EQ(received[m_framesBefore + 1].size(), 65536U);
    const std::string& lastBlock = received.back();
    ASSERT_EQ(lastBlock.size(), 65536U);
    EXPECT_EQ(static_cast<unsigned char>(lastBlock[0]), 0xAB);
    EXPECT_TRUE(std::all_of(lastBlock.begin() + 1, lastBlock.end(), [](char ch) { return ch == 0; }));
}

TEST_F(BinaryImageTest, HeaderOnlyImageIsComplete)
{
    // The image is a 4-byte header with an empty body. Only the header frame goes out, and the
    // simulator stores exactly those four bytes.
    ASSERT_EQ(Send(Image(0, 0, 0, 0)), kResultOk);

    EXPECT_EQ(Received().size() - m_framesBefore, 1U);
    EXPECT_EQ(m_sim.State().update.image, AsText(Image(0, 0, 0, 0)));
}

TEST_F(BinaryImageTest, ImageShorterThanItsHeaderIsRefusedUnsent)
{
    // Three bytes cannot hold the 4-byte header. The call fails before anything is written, so the
    // frame count stays unchanged.
    const Bytes image{0x01, 0x00, 0x00};

    EXPECT_EQ(Send(image), kResultImageTooShort);

    EXPECT_EQ(Received().size(), m_framesBefore);
}

class AcknowledgementTest : public BinaryImageTest, public testing::WithParamInterface<unsigned char>
{
};

TEST_P(AcknowledgementTest, EachOfTheThreeValuesIsAccepted)
{
    m_sim.Configure([](stSimConfig& config) { config.update.acknowledgement = GetParam(); });

    // A body of 128 KiB is exactly two blocks, whichever of the three acknowledgement values the
    // simulator sends.
    EXPECT_EQ(Send(Image(64, 64, 128 * 1024, 0x5C)), kResultOk);

    EXPECT_EQ(m_sim.State().update.blocksReceived, 2U);
}

INSTANTIATE_TEST_SUITE_P(Values, AcknowledgementTest, testing::Values(0xFD, 0xFE, 0xFF));

// atStep is also the number of frames expected on the line, because the download stops right after
// the frame whose acknowledgement is wrong. A value of 3 stands for the second block.
struct WrongAckCase
{
    const char* name;
    std::size_t atStep; // 1: the header, 2: the first block
    unsigned char acknowledgement;
};

// gtest calls this overload to show a failing parameter by its name rather than its raw bytes.
void PrintTo(const WrongAckCase& wrongCase, std::ostream* out)
{
    *out << wrongCase.name;
}

class WrongAcknowledgementTest : public BinaryImageTest, public testing::WithParamInterface<WrongAckCase>
{
};

TEST_P(WrongAcknowledgementTest, StopsTheDownload)
{
    const WrongAckCase& c = GetParam();
    m_sim.Configure(
        [&](stSimConfig& config)
        {
            config.update.wrongAcknowledgementAt = c.atStep;
            config.update.wrongAcknowledgement = c.acknowledgement;
        });

    // A body of 192 KiB is three blocks, so every atStep used below (1 to 3) falls on a frame that
    // is actually sent.
    EXPECT_EQ(Send(Image(96, 96, 192 * 1024, 0x11)), kResultWrongReply);

    EXPECT_EQ(Received().size() - m_framesBefore, c.atStep) << "nothing is sent after the wrong byte";
}

// Each case's name field also becomes the name of the generated test.
INSTANTIATE_TEST_SUITE_P(Steps, WrongAcknowledgementTest,
                         testing::Values(WrongAckCase{"HeaderFC", 1, 0xFC},
                                         WrongAckCase{"FirstBlockFC", 2, 0xFC},
                                         WrongAckCase{"SecondBlockZero", 3, 0x00}),
                         [](const testing::TestParamInfo<WrongAckCase>& info) { return info.param.name; });

TEST_F(BinaryImageTest, LongerAcknowledgementIsAWrongReply)
{
    m_sim.Configure(
        [&](stSimConfig& config)
        {
            // The fault position is given relative to m_framesBefore so that it falls within the
            // download. One extra byte in that reply must count as a wrong reply.
            config.faults.resizeReplyAt = m_framesBefore + 2;
            config.faults.resizeBy = 1;
        });

    EXPECT_EQ(Send(Image(64, 64, 128 * 1024, 0x22)), kResultWrongReply);
}

TEST_F(BinaryImageTest, HangUpInTheMiddleEndsWithATransportCode)
{
    // A body of 256 KiB is four blocks, so the hang-up comes while blocks are still going out.
    // Either transport code is accepted, since the hang-up can surface on writing a frame or on
    // reading its reply.
    m_sim.Configure([&](stSimConfig& config) { config.faults.hangUpAt = m_framesBefore + 3; });

    const int result = Send(Image(128, 128, 256 * 1024, 0x33));

    EXPECT_TRUE(result == kResultWriteFailed || result == kResultReadFailed) << result;
}

} // namespace
