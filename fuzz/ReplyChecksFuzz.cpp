// Arbitrary bytes as a received reply for the check-code checkers, and as a frame text for the
// check-code makers.
#include "comm/CheckCodes.h"
#include "comm/ResultCodes.h"
#include "fuzz/FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

namespace
{

void CheckMaker(const stCheckText& check, std::size_t textLength, std::size_t checkDigits)
{
    const std::string_view text(check.checkText);
    Require(check.coveredLength <= textLength && text.size() >= checkDigits + 1 && text.ends_with('\r'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto manager = ManagerHoldingReply(data, size);
    const int crc = manager->CheckCrc();
    const int bcc = manager->CheckBcc();
    Require((crc == kResultOk || crc == kResultCrcMismatch) &&
            (bcc == kResultOk || bcc == kResultBccMismatch));

    // An exact-size copy on the heap, so that any read past the text is caught.
    const auto text = std::make_unique<char[]>(size);
    std::memcpy(text.get(), data, size);
    const std::string_view frame(text.get(), size);
    CheckMaker(MakeCrc(frame), size, 4);
    CheckMaker(MakeBcc(frame), size, 2);
    return 0;
}
