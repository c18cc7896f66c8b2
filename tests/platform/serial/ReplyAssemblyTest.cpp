// When a reply is whole: every way it can arrive in pieces, and every way its time runs out.
#include "platform/serial/ReplyAssembly.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

constexpr int kReplyLimitMs = 5500;
constexpr int kGapMs = 100;

constexpr SerialReplyLimits Limits(std::size_t capacity, std::size_t expectedLength = 0)
{
    return {kReplyLimitMs, kGapMs, capacity, '\r', expectedLength};
}

struct ChunkingCase
{
    const char* name;
    SerialReplyLimits limits;
    std::vector<std::string> pieces; // arriving one after the other, without delay
    std::vector<ReplyStep> steps;    // the decision after each piece
};

void PrintTo(const ChunkingCase& chunkingCase, std::ostream* out)
{
    *out << chunkingCase.name;
}

class ReplyChunkingTest : public testing::TestWithParam<ChunkingCase>
{
};

TEST_P(ReplyChunkingTest, EndsWhereTheReplyIsWhole)
{
    const ChunkingCase& chunking = GetParam();
    ASSERT_EQ(chunking.pieces.size(), chunking.steps.size());
    std::string received;
    for (std::size_t i = 0; i < chunking.pieces.size(); ++i)
    {
        received += chunking.pieces[i];
        EXPECT_EQ(NextReplyStep(chunking.limits, received, 0, 0).step, chunking.steps[i])
            << "after " << received;
    }
}

constexpr ReplyStep kMore = ReplyStep::WaitForMore;

INSTANTIATE_TEST_SUITE_P(
    Pieces, ReplyChunkingTest,
    testing::Values(
        ChunkingCase{"ByteByByte",
                     Limits(63),
                     {"A", "B", "C", "\r"},
                     {kMore, kMore, kMore, ReplyStep::CompleteByTerminator}},
        ChunkingCase{"TerminatorInTheMiddleOfAPiece",
                     Limits(63),
                     {"AB\rC", "D", "E\r"},
                     {kMore, kMore, ReplyStep::CompleteByTerminator}},
        ChunkingCase{"NamedLengthByteByByte",
                     Limits(63, 3),
                     {"A", "B", "C"},
                     {kMore, kMore, ReplyStep::CompleteByLength}},
        // A piece that goes past the named length completes the reply too.
        ChunkingCase{"NamedLengthPassedWithinAPiece",
                     Limits(63, 3),
                     {"AB", "CDE"},
                     {kMore, ReplyStep::CompleteByLength}},
        // An error reply is shorter than the one that was named and ends with the terminator.
        ChunkingCase{"TerminatorBeforeTheNamedLength",
                     Limits(63, 17),
                     {"!E", "R\r"},
                     {kMore, ReplyStep::CompleteByTerminator}},
        ChunkingCase{"CapacityReached", Limits(4), {"AB", "CD"}, {kMore, ReplyStep::CutByCapacity}},
        ChunkingCase{"CapacityReachedInOnePiece", Limits(4), {"ABCDEF"}, {ReplyStep::CutByCapacity}},
        ChunkingCase{"NothingYet", Limits(63), {""}, {kMore}}),
    [](const testing::TestParamInfo<ChunkingCase>& info) { return info.param.name; });

struct TimingCase
{
    const char* name;
    std::string received;
    int elapsedMs;
    int quietMs;
    ReplyStep step;
    int waitMs;
};

void PrintTo(const TimingCase& timingCase, std::ostream* out)
{
    *out << timingCase.name;
}

class ReplyTimingTest : public testing::TestWithParam<TimingCase>
{
};

TEST_P(ReplyTimingTest, WaitsNoLongerThanTheLimitsAllow)
{
    const TimingCase& timing = GetParam();

    const ReplyDecision decision =
        NextReplyStep(Limits(4095), timing.received, timing.elapsedMs, timing.quietMs);

    EXPECT_EQ(decision.step, timing.step);
    EXPECT_EQ(decision.waitMs, timing.waitMs);
}

INSTANTIATE_TEST_SUITE_P(
    Times, ReplyTimingTest,
    testing::Values(
        TimingCase{"FirstByteMayTakeTheWholeLimit", "", 0, 0, kMore, kReplyLimitMs},
        // Before the first byte only the reply limit counts, however long the line has been quiet.
        TimingCase{"FirstByteMayTakeWhatIsLeft", "", 5000, 5000, kMore, 500},
        TimingCase{"NothingWithinTheLimit", "", kReplyLimitMs, kReplyLimitMs, ReplyStep::CutByReplyLimit, 0},
        TimingCase{"NextPieceMayTakeTheGap", "A", 10, 0, kMore, kGapMs},
        TimingCase{"NextPieceMayTakeTheRestOfTheGap", "A", 200, 60, kMore, 40},
        TimingCase{"GapOneMillisecondShort", "A", 200, kGapMs - 1, kMore, 1},
        TimingCase{"GapExactlyReached", "A", 200, kGapMs, ReplyStep::CutByQuietGap, 0},
        TimingCase{"GapPassed", "A", 5000, 4000, ReplyStep::CutByQuietGap, 0},
        TimingCase{"LimitCloserThanTheGap", "A", kReplyLimitMs - 30, 0, kMore, 30},
        // Bytes that keep coming without a terminator do not stretch the reply limit.
        TimingCase{"LimitReachedWhileBytesKeepComing", "ABC", kReplyLimitMs, 0, ReplyStep::CutByReplyLimit,
                   0},
        TimingCase{"LimitPassed", "ABC", kReplyLimitMs + 500, 0, ReplyStep::CutByReplyLimit, 0},
        // A reply that became whole at the last moment is taken whole.
        TimingCase{"TerminatedReplyAfterTheLimit", "AB\r", kReplyLimitMs + 500, 0,
                   ReplyStep::CompleteByTerminator, 0}),
    [](const testing::TestParamInfo<TimingCase>& info) { return info.param.name; });

} // namespace
