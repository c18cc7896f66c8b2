// Check codes: the worked values, the terminator rules of both families, and the reply checkers.
#include "comm/CheckCodes.h"

#include "comm/ComManager.h"
#include "comm/ResultCodes.h"
#include "sim/SimCheckCodes.h"

#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace
{

struct MakeCase
{
    const char* frame;
    const char* checkText;
    std::size_t coveredLength;
};

void PrintTo(const MakeCase& makeCase, std::ostream* out)
{
    *out << testing::PrintToString(std::string(makeCase.frame));
}

class MakeCrcTest : public testing::TestWithParam<MakeCase>
{
};

TEST_P(MakeCrcTest, GivesCheckTextAndCoveredLength)
{
    const stCheckText check = MakeCrc(GetParam().frame);
    EXPECT_EQ(check.checkText, GetParam().checkText);
    EXPECT_EQ(check.coveredLength, GetParam().coveredLength);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, MakeCrcTest,
    testing::Values(
        // Bodies of the fixed frames, ending the message.
        MakeCase{">@EEE00#30STRD00", "43F1\r", 16}, MakeCase{">@EEE00#30STRD01", "5278\r", 16},
        MakeCase{">@EEE00#2DSHRS02", "5586\r", 16}, MakeCase{">@EEE00#2FMODSP", "81D0\r", 15},
        // The catalogue check value of this CRC over the nine digits.
        MakeCase{"123456789", "6F91\r", 9},
        // A body that continues, with its place holder.
        MakeCase{">@EEE00#30STRD00    &", "43F1&\r", 16},
        // Received frames: the last one, and one that continues.
        MakeCase{">@EEE00#30STRD0043F1\r", "43F1\r", 16}, MakeCase{">@EEE00#30STRD0043F1&\r", "43F1&\r", 16},
        // Texts shorter than what their ending leaves out cover nothing.
        MakeCase{"", "FFFF\r", 0}, MakeCase{"\r", "FFFF\r", 0}, MakeCase{"&\r", "FFFF&\r", 0},
        MakeCase{"&", "FFFF&\r", 0}));

class MakeBccTest : public testing::TestWithParam<MakeCase>
{
};

TEST_P(MakeBccTest, GivesCheckTextAndCoveredLength)
{
    const stCheckText check = MakeBcc(GetParam().frame);
    EXPECT_EQ(check.checkText, GetParam().checkText);
    EXPECT_EQ(check.coveredLength, GetParam().coveredLength);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, MakeBccTest,
    testing::Values(MakeCase{"%EE#RT", "00\r", 6}, MakeCase{"<EE#RCCL00001023", "01\r", 16},
                    MakeCase{"<EE#RCCR00002047", "1E\r", 16}, MakeCase{"<EE", "3C\r", 3},
                    MakeCase{"<EE**&", "3C&\r", 3},
                    // The fixed frames as they are sent.
                    MakeCase{"%EE#RT00\r", "00\r", 6}, MakeCase{"<EE#RCCL0000102301\r", "01\r", 16},
                    MakeCase{"<EE#RCCR000020471E\r", "1E\r", 16}, MakeCase{"<EE3C&\r", "3C&\r", 3},
                    MakeCase{"", "00\r", 0}, MakeCase{"&\r", "00&\r", 0}));

enum class Family
{
    Crc,
    Bcc,
};

struct ReplyCase
{
    const char* name;
    Family family;
    std::string reply;
    int expected;
};

void PrintTo(const ReplyCase& replyCase, std::ostream* out)
{
    *out << replyCase.name;
}

int CheckReply(const CComManager& manager, Family family)
{
    return family == Family::Crc ? manager.CheckCrc() : manager.CheckBcc();
}

class CheckReplyTest : public testing::TestWithParam<ReplyCase>
{
};

TEST_P(CheckReplyTest, ComparesReceivedCheckDigits)
{
    CComManager manager;
    const std::string& reply = GetParam().reply;
    ASSERT_LE(reply.size(), CComManager::kMaxReplyLength);
    std::memcpy(manager.m_szRecvBuf, reply.data(), reply.size());
    manager.m_nRecvLen = static_cast<int>(reply.size());

    EXPECT_EQ(CheckReply(manager, GetParam().family), GetParam().expected);
    EXPECT_EQ(std::string(manager.m_szRecvBuf, reply.size()), reply) << "the reply buffer stays as it was";
}

const ReplyCase kReplyCases[] = {
    {"CrcLastFrame", Family::Crc, ">@EEE00#30STRD0043F1\r", kResultOk},
    {"CrcFrameThatContinues", Family::Crc, ">@EEE00#30STRD0043F1&\r", kResultOk},
    // The check codes of the replies made up here (the fixed frames aside) are worked out
    // independently of the code under test, with the catalogue CRC-16/MCRF4XX and a plain XOR.
    {"CrcLongReply", Family::Crc, ">@EEE00$30STRD" + std::string(2000, '7') + "B1C8\r", kResultOk},
    {"CrcLowerCaseDigits", Family::Crc, ">@EEE00#30STRD0043f1\r", kResultCrcMismatch},
    {"CrcWrongDigit", Family::Crc, ">@EEE00#30STRD0043F2\r", kResultCrcMismatch},
    {"CrcDigitsBeforeAmpersandCompared", Family::Crc, ">@EEE00#30STRD0043F2&\r", kResultCrcMismatch},
    {"CrcWithoutCr", Family::Crc, ">@EEE00#30STRD0043F1", kResultCrcMismatch},
    {"BccLastFrame", Family::Bcc, "%EE#RT00\r", kResultOk},
    {"BccFrameThatContinues", Family::Bcc, "<EE3C&\r", kResultOk},
    {"BccReply", Family::Bcc, "%EE$RT0123456789ABCDEF01\r", kResultOk},
    {"BccLowerCaseDigits", Family::Bcc, "<EE#RCCR000020471e\r", kResultBccMismatch},
    {"BccWrongDigit", Family::Bcc, "%EE#RT01\r", kResultBccMismatch},
    {"BccDigitsBeforeAmpersandCompared", Family::Bcc, "<EE3D&\r", kResultBccMismatch},
    // The shortest replies that carry a check code: one covered character.
    {"CrcOneCoveredCharacter", Family::Crc, "A5C0A\r", kResultOk},
    {"BccOneCoveredCharacter", Family::Bcc, "A41\r", kResultOk},
    // Too short to hold a check code after at least one character: each would match the check
    // code of nothing, or need characters before the buffer.
    {"CrcEmpty", Family::Crc, "", kResultCrcMismatch},
    {"CrcCr", Family::Crc, "\r", kResultCrcMismatch},
    {"CrcAmpersandCr", Family::Crc, "&\r", kResultCrcMismatch},
    {"CrcThreeBytes", Family::Crc, "FF\r", kResultCrcMismatch},
    {"CrcFourBytes", Family::Crc, "FFFF", kResultCrcMismatch},
    {"CrcNothingCovered", Family::Crc, "FFFF\r", kResultCrcMismatch},
    {"CrcNothingCoveredContinues", Family::Crc, "FFFF&\r", kResultCrcMismatch},
    {"BccEmpty", Family::Bcc, "", kResultBccMismatch},
    {"BccCr", Family::Bcc, "\r", kResultBccMismatch},
    {"BccAmpersandCr", Family::Bcc, "&\r", kResultBccMismatch},
    {"BccNothingCovered", Family::Bcc, "00\r", kResultBccMismatch},
    {"BccNothingCoveredContinues", Family::Bcc, "00&\r", kResultBccMismatch},
};

INSTANTIATE_TEST_SUITE_P(Replies, CheckReplyTest, testing::ValuesIn(kReplyCases),
                         [](const testing::TestParamInfo<ReplyCase>& info) { return info.param.name; });

// A length beyond the buffer counts only as far as the buffer goes.
TEST(CheckReplyLength, OutOfRangeLengthIsBoundedByTheBuffer)
{
    CComManager manager;
    // CRC-16/MCRF4XX of the covered text, worked out independently.
    const std::string fullReply = ">@EEE00$" + std::string(CComManager::kMaxReplyLength - 13, '9') + "D0B2\r";
    ASSERT_EQ(fullReply.size(), CComManager::kMaxReplyLength);
    std::memcpy(manager.m_szRecvBuf, fullReply.data(), fullReply.size());

    for (const int length : {-1, 4095, 4096, 1'000'000})
    {
        manager.m_nRecvLen = length;
        EXPECT_EQ(manager.CheckCrc(), length < 0 ? kResultCrcMismatch : kResultOk) << length;
    }
}

} // namespace

namespace
{

// Every length, so that the characters taken eight at a time and the ones left over both count:
// the CRC must agree with the simulator's, which goes bit by bit.
TEST(MakeCrcTest, AgreesWithTheBitwiseCrcAtEveryLength)
{
    std::mt19937 random(0xC0FFEEU);
    std::uniform_int_distribution<int> byte(0, 255);
    for (std::size_t length = 0; length <= 4011; length += length < 40 ? 1 : 397)
    {
        std::string text(length, '\0');
        for (char& ch : text)
            ch = static_cast<char>(byte(random));

        ASSERT_EQ(MakeCrc(text).checkText, SimCrcDigits(text) + "\r") << "length " << length;
    }
}

TEST(CloseCrcFrameTest, PutsTheCrcOverTheBodyAndAmpersandOnlyOnAFrameThatContinues)
{
    EXPECT_EQ(CloseCrcFrame(">@EEE00#2FMODSP", false), ">@EEE00#2FMODSP81D0\r");
    EXPECT_EQ(CloseCrcFrame(">@EEE00#2FMODSP", true), ">@EEE00#2FMODSP81D0&\r");
    EXPECT_EQ(CloseCrcFrame(">@EEE00#30STRD00", true), ">@EEE00#30STRD0043F1&\r");
}

} // namespace
