// Arbitrary bytes as a reply of the web-content exchange: the reply checks of the challenge
// replies and the acknowledgements, and the response made from whatever a passing reply carries
// at characters 7 to 10.
#include "comm/ResultCodes.h"
#include "fuzz/FuzzSupport.h"
#include "transfer/WebChallenge.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace
{

bool IsResponseText(const std::string& text, std::size_t digits)
{
    return text.size() == digits && text.find_first_not_of("0123456789ABCDEF") == std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto manager = ManagerHoldingReply(data, size);
    for (const int minimumLength : {17, 13})
    {
        const int result = manager->TakeWebReply(minimumLength);
        Require(result == kResultOk || result == kResultWrongReply || result == kResultCrcMismatch);
        Require(result != kResultOk ||
                (manager->m_nRecvLen >= minimumLength && manager->m_szRecvBuf[7] != '!'));
    }
    if (manager->TakeWebReply(17) == kResultOk)
    {
        const std::string response = ChallengeResponse(std::string_view(manager->m_szRecvBuf + 7, 4));
        Require(IsResponseText(response, 4));
        Require(IsResponseText(ChallengeAnswer(response, response), 32));
    }

    // The digits as any text of any length, in an exact-size copy so that a read past it is caught.
    const auto text = std::make_unique<char[]>(size);
    std::memcpy(text.get(), data, size);
    Require(IsResponseText(ChallengeResponse(std::string_view(text.get(), size)), 4));
    return 0;
}
