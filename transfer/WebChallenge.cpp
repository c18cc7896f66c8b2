// Responses to the controller's challenges and the enciphered answer.
#include "transfer/WebChallenge.h"

#include "comm/HexText.h"
#include "transfer/BlockCipher.h"
#include "transfer/KeyBase.h"

#include <algorithm>
#include <array>

namespace
{

constexpr std::size_t kChallengeDigits = 4;
constexpr std::string_view kSecretBlock = "Tq4#Lm8!Vz2@Rk6%";
constexpr std::size_t kResponse1At = 0;
constexpr std::size_t kResponse2At = 8;

// Overwrites at most four key bytes from `at` with the response's characters; a shorter response
// leaves the key base's bytes in place, a longer one has only its first four characters used.
void PutResponse(std::array<std::uint8_t, kCipherKeySize>& key, std::size_t at, std::string_view response)
{
    for (std::size_t i = 0; i < std::min(kChallengeDigits, response.size()); ++i)
    {
        key[at + i] = static_cast<std::uint8_t>(response[i]);
    }
}

} // namespace

std::string ChallengeResponse(std::string_view challengeDigits)
{
    unsigned word = 0;
    // Only the first four digits count; fewer give a smaller word, so "12" reads as 0x0012.
    for (std::size_t i = 0; i < std::min(kChallengeDigits, challengeDigits.size()); ++i)
    {
        // The digits are not validated; whatever they are, the word keeps 16 bits.
        word = (word * 16 + static_cast<unsigned>(HexDigitValue(challengeDigits[i]))) & 0xFFFFU;
    }
    // The two low bits move to the top: for ABCD the low 16 bits of the result are 6AF3.
    return FormatHex4((word >> 2) | (word << 14));
}

std::string ChallengeAnswer(std::string_view response1, std::string_view response2)
{
    std::array<std::uint8_t, kCipherKeySize> key{};
    // The key base supplies every byte the responses do not cover, bytes 4 to 7 and from 12 on.
    std::copy_n(MakeKeyBase(), kCipherKeySize, key.begin());
    PutResponse(key, kResponse1At, response1);
    PutResponse(key, kResponse2At, response2);
    CipherKeySchedule schedule{};
    ExpandKey128(key, schedule);

    std::array<std::uint8_t, kCipherBlockSize> block{};
    // The block starts zeroed, then takes the fixed text before encryption.
    std::copy(kSecretBlock.begin(), kSecretBlock.end(), block.begin());
    EncryptBlock(block, schedule);
    std::string answer;
    for (const std::uint8_t byte : block)
    {
        answer += FormatHex2(byte);
    }
    return answer;
}
