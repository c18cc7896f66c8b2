// The forward AES-128 cipher: the published example vectors, no state between blocks, and the
// same results as OpenSSL on keys and blocks drawn at random.
#include "transfer/BlockCipher.h"

#include "tests/support/OpenSslAes.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace
{

using Block = AesBlock;

// Reads two hex digits per byte, in order, so "2b7e…" gives bytes[0] = 0x2b. A string shorter than
// 32 digits makes substr or stoul throw.
Block FromHex(const std::string& hex)
{
    Block bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i)
    {
        bytes[i] = static_cast<std::uint8_t>(std::stoul(hex.substr(2 * i, 2), nullptr, 16));
    }
    return bytes;
}

// Expands the key into a fresh schedule and encrypts the by-value copy of the block in place, so
// each call stands on its own.
Block Encrypted(const Block& key, Block block)
{
    CipherKeySchedule schedule{};
    ExpandKey128(key, schedule);
    EncryptBlock(block, schedule);
    return block;
}

// The expected array is the whole 44-word schedule, four words per round key. Its first four words
// are the key bytes read four at a time, most significant first. For example, 2b 7e 15 16 gives
// 0x2b7e1516.
TEST(BlockCipherTest, KeyExpansionGivesThePublishedWords)
{
    const std::array<std::uint32_t, kKeyScheduleWords> expected{
        0x2b7e1516, 0x28aed2a6, 0xabf71588, 0x09cf4f3c, 0xa0fafe17, 0x88542cb1, 0x23a33939, 0x2a6c7605,
        0xf2c295f2, 0x7a96b943, 0x5935807a, 0x7359f67f, 0x3d80477d, 0x4716fe3e, 0x1e237e44, 0x6d7a883b,
        0xef44a541, 0xa8525b7f, 0xb671253b, 0xdb0bad00, 0xd4d1c6f8, 0x7c839d87, 0xcaf2b8bc, 0x11f915bc,
        0x6d88a37a, 0x110b3efd, 0xdbf98641, 0xca0093fd, 0x4e54f70e, 0x5f5fc9f3, 0x84a64fb2, 0x4ea6dc4f,
        0xead27321, 0xb58dbad2, 0x312bf560, 0x7f8d292f, 0xac7766f3, 0x19fadc21, 0x28d12941, 0x575c006e,
        0xd014f9a8, 0xc9ee2589, 0xe13f0cc8, 0xb6630ca6};
    CipherKeySchedule schedule{};

    ExpandKey128(FromHex("2b7e151628aed2a6abf7158809cf4f3c"), schedule);

    EXPECT_EQ(schedule, expected);
}

struct VectorCase
{
    const char* name;
    const char* key;
    const char* plaintext;
    const char* ciphertext;
};

class BlockCipherVectorTest : public testing::TestWithParam<VectorCase>
{
};

TEST_P(BlockCipherVectorTest, GivesThePublishedCiphertext)
{
    EXPECT_EQ(Encrypted(FromHex(GetParam().key), FromHex(GetParam().plaintext)),
              FromHex(GetParam().ciphertext));
}

// Two cases, each named through the lambda below. The second case is checked again by the repeat
// test further down.
INSTANTIATE_TEST_SUITE_P(
    Published, BlockCipherVectorTest,
    testing::Values(VectorCase{"CipherExample", "2b7e151628aed2a6abf7158809cf4f3c",
                               "3243f6a8885a308d313198a2e0370734", "3925841d02dc09fbdc118597196a0b32"},
                    VectorCase{"Aes128Example", "000102030405060708090a0b0c0d0e0f",
                               "00112233445566778899aabbccddeeff", "69c4e0d86a7b0430d8cdb78070b4c55a"}),
    [](const testing::TestParamInfo<VectorCase>& info) { return info.param.name; });

TEST(BlockCipherTest, SameBlockTwiceUnderOneKeyGivesTheSameBytes)
{
    CipherKeySchedule schedule{};
    ExpandKey128(FromHex("000102030405060708090a0b0c0d0e0f"), schedule);
    Block first = FromHex("00112233445566778899aabbccddeeff");
    Block other = FromHex("ffeeddccbbaa99887766554433221100");
    // `second` is copied from `first` before any encryption. Equal results therefore show that
    // encrypting `other` in between left nothing behind in the schedule.
    Block second = first;

    EncryptBlock(first, schedule);
    EncryptBlock(other, schedule); // nothing of this one may reach the next
    EncryptBlock(second, schedule);

    EXPECT_EQ(first, second);
    EXPECT_EQ(first, FromHex("69c4e0d86a7b0430d8cdb78070b4c55a"));
}

TEST(BlockCipherTest, AgreesWithOpenSslOnRandomKeysAndBlocks)
{
    // The fixed seed means the same 500 key and block pairs are checked on every run. ASSERT stops
    // at the first mismatch and prints the pair that caused it.
    for (const auto& [key, block] : RandomKeysAndBlocks(500))
    {
        ASSERT_EQ(Encrypted(key, block), EncryptedByOpenSsl(key, block))
            << testing::PrintToString(key) << " " << testing::PrintToString(block);
    }
}

} // namespace
