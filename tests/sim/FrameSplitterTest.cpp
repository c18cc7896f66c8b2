// Cutting the line into frames: text frames up to CR, raw frames by count.
#include "sim/FrameSplitter.h"

#include <gtest/gtest.h>

namespace
{

std::vector<stSplitFrame> Drain(CFrameSplitter& splitter)
{
    std::vector<stSplitFrame> frames;
    while (auto frame = splitter.Next())
    {
        frames.push_back(*frame);
    }
    return frames;
}

TEST(FrameSplitterTest, TextFramesEndWithCrWhateverPiecesTheyArriveIn)
{
    CFrameSplitter splitter;
    splitter.Feed("%EE#R");
    EXPECT_FALSE(splitter.Next());
    splitter.Feed("T00\r<EE3C&\r<EE");

    const std::vector<stSplitFrame> frames = Drain(splitter);

    ASSERT_EQ(frames.size(), 2U);
    EXPECT_EQ(frames[0].bytes, "%EE#RT00\r");
    EXPECT_EQ(frames[1].bytes, "<EE3C&\r");
    EXPECT_FALSE(frames[0].raw);
    splitter.Feed("3C\r");
    EXPECT_EQ(splitter.Next()->bytes, "<EE3C\r");
}

// Binary data may hold CR bytes; once the controller expects it, the count decides, and the bytes
// after it are text frames again.
TEST(FrameSplitterTest, RawFrameIsTakenByCountThenTextResumes)
{
    CFrameSplitter splitter;
    splitter.Feed(std::string("\x01\r", 2));
    splitter.ExpectRaw(4);
    EXPECT_TRUE(splitter.ExpectingRaw());
    EXPECT_FALSE(splitter.Next());
    splitter.Feed(std::string("\r\x00%EE#RT00\r", 11));

    const std::vector<stSplitFrame> frames = Drain(splitter);

    ASSERT_EQ(frames.size(), 2U);
    EXPECT_EQ(frames[0].bytes, std::string("\x01\r\r\x00", 4));
    EXPECT_TRUE(frames[0].raw);
    EXPECT_EQ(frames[1].bytes, "%EE#RT00\r");
    EXPECT_FALSE(splitter.ExpectingRaw());
}

TEST(FrameSplitterTest, TextWithoutCrIsHandedOnOnceTooLong)
{
    CFrameSplitter splitter;
    splitter.Feed(std::string(CFrameSplitter::kMaxTextFrame - 1, 'A'));
    EXPECT_FALSE(splitter.Next());
    splitter.Feed("B");
    const std::optional<stSplitFrame> overlong = splitter.Next();
    splitter.Feed("\r");

    ASSERT_TRUE(overlong);
    EXPECT_EQ(overlong->bytes, std::string(CFrameSplitter::kMaxTextFrame - 1, 'A') + "B");
    EXPECT_EQ(splitter.Next()->bytes, "\r");
}

} // namespace
