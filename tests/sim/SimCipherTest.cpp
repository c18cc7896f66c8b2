// The simulator's own AES-128: the published example and the same results as OpenSSL.
#include "sim/SimCipher.h"

#include "tests/support/OpenSslAes.h"

namespace
{

TEST(SimCipherTest, GivesThePublishedCiphertext)
{
    // Key, plaintext and ciphertext of the published AES-128 example.
    const SimBlock key{0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,
                       0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f};
    const SimBlock plaintext{0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                             0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
    const SimBlock expected{0x69, 0xc4, 0xe0, 0xd8, 0x6a, 0x7b, 0x04, 0x30,
                            0xd8, 0xcd, 0xb7, 0x80, 0x70, 0xb4, 0xc5, 0x5a};

    EXPECT_EQ(SimEncrypt128(key, plaintext), expected);
}

TEST(SimCipherTest, AgreesWithOpenSslOnRandomKeysAndBlocks)
{
    // Two hundred random key and block pairs, each checked against OpenSSL; ASSERT stops at the
    // first mismatch and prints its key.
    for (const auto& [key, block] : RandomKeysAndBlocks(200))
    {
        ASSERT_EQ(SimEncrypt128(key, block), EncryptedByOpenSsl(key, block)) << testing::PrintToString(key);
    }
}

} // namespace
