// Answering the controller's challenges: the rotated responses, the key base, and the enciphered
// answer compared with OpenSSL under the key the controller expects.
#include "transfer/WebChallenge.h"

#include "sim/SimWeb.h"
#include "tests/support/OpenSslAes.h"
#include "transfer/KeyBase.h"

#include <algorithm>
#include <string>

namespace
{

struct RotationCase
{
    const char* challenge;
    const char* response;
};

void PrintTo(const RotationCase& rotation, std::ostream* out)
{
    *out << rotation.challenge;
}

class ChallengeResponseTest : public testing::TestWithParam<RotationCase>
{
};

// The 16-bit value rotates right by two: 0x0001 moves its low bit to the top and gives 4000.
// 0x1234 shifts to 0x048D with no low bits to carry. 0000 and FFFF stay as they are.
TEST_P(ChallengeResponseTest, RotatesRightByTwoBits)
{
    EXPECT_EQ(ChallengeResponse(GetParam().challenge), GetParam().response);
}

INSTANTIATE_TEST_SUITE_P(Words, ChallengeResponseTest,
                         testing::Values(RotationCase{"0001", "4000"}, RotationCase{"0002", "8000"},
                                         RotationCase{"1234", "048D"}, RotationCase{"0000", "0000"},
                                         RotationCase{"FFFF", "FFFF"}, RotationCase{"ABCD", "6AF3"},
                                         // Lower-case digits count alike; the response is upper case.
                                         RotationCase{"abcd", "6AF3"}, RotationCase{"00ff", "C03F"}));

TEST(KeyBaseTest, IsTheKeyBaseTheControllerExpects)
{
    const SimKeyBase expected = DefaultSimKeyBase();

    // Compares as many bytes as the simulator's default key base holds.
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), MakeKeyBase()));
}

TEST(ChallengeAnswerTest, IsTheSecretBlockUnderTheKeyOfBothResponses)
{
    // Each pair is two responses from the rotation table above.
    const std::string responses[][2] = {{"4000", "8000"}, {"048D", "6AF3"}, {"0000", "FFFF"}};
    for (const auto& [response1, response2] : responses)
    {
        AesBlock key{};
        const SimKeyBase keyBase = DefaultSimKeyBase();
        // The key starts as the key base. The first response's four characters overwrite bytes 0
        // to 3 and the second's bytes 8 to 11, so bytes 4 to 7 and 12 onward keep the key base.
        std::copy(keyBase.begin(), keyBase.end(), key.begin());
        std::copy(response1.begin(), response1.end(), key.begin());
        std::copy(response2.begin(), response2.end(), key.begin() + 8);
        const std::string secret = "Tq4#Lm8!Vz2@Rk6%";
        AesBlock block{};
        std::copy(secret.begin(), secret.end(), block.begin());
        std::string expected;
        for (const std::uint8_t byte : EncryptedByOpenSsl(key, block))
        {
            static constexpr char kDigits[] = "0123456789ABCDEF";
            // Upper-case hex, two digits per enciphered byte, in the same form ChallengeAnswer
            // must return.
            expected += {kDigits[byte >> 4], kDigits[byte & 0xF]};
        }

        EXPECT_EQ(ChallengeAnswer(response1, response2), expected) << response1 << " " << response2;
    }
}

} // namespace
