// Size and header checks of the firmware images and the web content archive.
#include "frame/PayloadChecks.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using Bytes = std::vector<unsigned char>;

// An image of `size` bytes whose header holds the counts A and B, as far as the size allows.
Bytes Image(std::size_t size, unsigned countA, unsigned countB)
{
    Bytes bytes(size, 0x5A);
    const unsigned char header[4] = {
        static_cast<unsigned char>(countA), static_cast<unsigned char>(countA >> 8),
        static_cast<unsigned char>(countB), static_cast<unsigned char>(countB >> 8)};
    std::memcpy(bytes.data(), header, std::min<std::size_t>(size, 4));
    return bytes;
}

// An archive of `size` bytes whose header holds L1 and L2 big-endian, as far as the size allows.
Bytes Archive(std::size_t size, std::uint32_t firstLength, std::uint32_t secondLength)
{
    Bytes bytes(size, 0xA5);
    unsigned char header[8];
    for (int i = 0; i < 4; ++i)
    {
        header[i] = static_cast<unsigned char>(firstLength >> (24 - 8 * i));
        header[4 + i] = static_cast<unsigned char>(secondLength >> (24 - 8 * i));
    }
    std::memcpy(bytes.data(), header, std::min<std::size_t>(size, 8));
    return bytes;
}

enum class Payload
{
    FirmwareImage,
    WebArchive,
};

struct HeaderCase
{
    const char* name;
    Payload payload;
    Bytes bytes; // exactly as long as the payload, so a read past it is caught by the sanitizer
    bool accepted;
};

class HeaderCheckTest : public testing::TestWithParam<HeaderCase>
{
};

TEST_P(HeaderCheckTest, AcceptsExactlyTheConsistentHeaders)
{
    const HeaderCase& c = GetParam();
    const auto size = static_cast<DWORD>(c.bytes.size());
    const unsigned char* data = c.bytes.empty() ? nullptr : c.bytes.data();
    const bool accepted = c.payload == Payload::FirmwareImage ? IsFirmwareImageAccepted(data, size)
                                                              : IsWebArchiveAccepted(data, size);
    EXPECT_EQ(accepted, c.accepted);
}

constexpr std::size_t kMaxArchive = 8'388'608;

INSTANTIATE_TEST_SUITE_P(
    Payloads, HeaderCheckTest,
    testing::Values(
        HeaderCase{"ImageHeaderOnly", Payload::FirmwareImage, Image(4, 0, 0), true},
        HeaderCase{"ImageOneKibInA", Payload::FirmwareImage, Image(1028, 1, 0), true},
        HeaderCase{"ImageOneKibInB", Payload::FirmwareImage, Image(1028, 0, 1), true},
        HeaderCase{"ImageCountsTooLarge", Payload::FirmwareImage, Image(1028, 1, 1), false},
        HeaderCase{"ImageOneByteShort", Payload::FirmwareImage, Image(1027, 1, 0), false},
        HeaderCase{"ImageOneByteOver", Payload::FirmwareImage, Image(1029, 1, 0), false},
        HeaderCase{"ImageSeveralKib", Payload::FirmwareImage, Image(4 + 5 * 1024, 2, 3), true},
        // A + B is 65,536, not 0: the counts are not added in 16 bits.
        HeaderCase{"ImageCountsNotTruncated", Payload::FirmwareImage, Image(4, 0xFFFF, 1), false},
        // The counts are little-endian: 00 01 would be 256 read the other way.
        HeaderCase{"ImageCountsLittleEndian", Payload::FirmwareImage, Image(4 + 256 * 1024, 0x0100, 0), true},
        HeaderCase{"ImageShorterThanItsHeader", Payload::FirmwareImage, Bytes{0x00, 0x00, 0x00}, false},
        HeaderCase{"ImageEmpty", Payload::FirmwareImage, Bytes{}, false},
        HeaderCase{"ArchiveHeaderOnly", Payload::WebArchive, Archive(12, 0, 0), true},
        HeaderCase{"ArchiveShorterThanItsHeader", Payload::WebArchive, Bytes(11, 0x00), false},
        HeaderCase{"ArchiveLengthsAddUp", Payload::WebArchive, Archive(12 + 300 + 45, 300, 45), true},
        HeaderCase{"ArchiveLengthsShort", Payload::WebArchive, Archive(12 + 300 + 45, 300, 44), false},
        // Bytes 00 00 01 00 at offset 0 mean 256.
        HeaderCase{"ArchiveLengthsBigEndian", Payload::WebArchive, Archive(12 + 256 + 2, 256, 2), true},
        HeaderCase{"ArchiveLargest", Payload::WebArchive, Archive(kMaxArchive, kMaxArchive - 20, 8), true},
        HeaderCase{"ArchiveOneByteTooLarge", Payload::WebArchive,
                   Archive(kMaxArchive + 1, kMaxArchive - 19, 8), false},
        // 0xFFFFFFFF + 13 + 12 is 24 in 32 bits; the lengths describe far more than 24 bytes.
        HeaderCase{"ArchiveLengthsWrapAround", Payload::WebArchive, Archive(24, 0xFFFFFFFF, 13), false}),
    [](const testing::TestParamInfo<HeaderCase>& info) { return info.param.name; });

TEST(ReverseByteOrder, TurnsTheFourBytesRound)
{
    const unsigned char inMemory[4] = {0x12, 0x34, 0x56, 0x78};
    DWORD value = 0;
    std::memcpy(&value, inMemory, sizeof value);

    const DWORD reversed = ReverseByteOrder(value);

    unsigned char result[4];
    std::memcpy(result, &reversed, sizeof result);
    EXPECT_EQ(result[0], 0x78);
    EXPECT_EQ(result[1], 0x56);
    EXPECT_EQ(result[2], 0x34);
    EXPECT_EQ(result[3], 0x12);
}

} // namespace
