// Switching the controller into firmware-update mode: an opening "FWUD" frame with the target
// version and random filler, then a run of frames whose number the controller's reply decides.
#include "comm/CheckCodes.h"
#include "comm/ComManager.h"
#include "comm/HexText.h"
#include "comm/ResultCodes.h"
#include "transfer/UpdateModeFrameCount.h"

#include <string>
#include <string_view>

namespace
{

constexpr std::string_view kOpeningHead = ">@EEE00#38FWUD KorvantisDeviceZORQ RZ4-V";
constexpr std::string_view kContinuationHead = ">@EEE01 KorvantisDeviceZORQ RZ4-V";

// Renumbering keeps the first five characters of the continuation template and its last 32; with
// a five-character version that replaces exactly the two number digits.
constexpr std::size_t kNumberAt = 5;
constexpr std::size_t kTemplateTail = 32;

constexpr int kReplyLength = 17;
constexpr std::size_t kErrorMarkerAt = 7;
constexpr char kErrorMarker = '!';
// Reply bytes 7 to 10 go into the frame count.
constexpr std::size_t kCountBytesAt = 7;
constexpr std::size_t kCountBytes = 4;

// The version as single-byte text; a character outside ASCII cannot be in a frame.
std::string Narrow(const std::wstring& text)
{
    std::string narrow;
    for (const wchar_t ch : text)
    {
        narrow += (ch >= 0 && ch < 0x80) ? static_cast<char>(ch) : '?';
    }
    return narrow;
}

// The continuation template numbered for frame k.
std::string Numbered(const std::string& continuation, int k)
{
    const std::size_t tailAt = continuation.size() - std::min(kTemplateTail, continuation.size());
    return continuation.substr(0, kNumberAt) + FormatHex2(static_cast<unsigned>(k)) +
           continuation.substr(tailAt);
}

} // namespace

int CComManager::EnterFWUpdateMode(std::wstring generation, std::wstring targetVersion)
{
    const std::string version = Narrow(targetVersion) + " ";

    // A reply to a frame that continues: 17 bytes, no error marker, a matching check code.
    const auto exchangeContinued = [this](const std::string& frame)
    {
        const int result = SendRecv(frame.data(), static_cast<int>(frame.size()));
        if (result != kResultOk)
        {
            return result;
        }
        if (m_nRecvLen != kReplyLength || m_szRecvBuf[kErrorMarkerAt] == kErrorMarker)
        {
            return kResultWrongReply;
        }
        return CheckCrc();
    };

    const stRandomHex openingFiller = MakeRandomHex();
    int result =
        exchangeContinued(CloseCrcFrame(std::string(kOpeningHead) + version + openingFiller.hexText, true));
    if (result != kResultOk)
    {
        return result;
    }

    unsigned r = openingFiller.digitSum;
    for (std::size_t i = kCountBytesAt; i < kCountBytesAt + kCountBytes; ++i)
    {
        r += static_cast<unsigned char>(m_szRecvBuf[i]);
    }
    const int frameCount = UpdateModeFrameCount(generation, r % 256);

    const std::string continuation = std::string(kContinuationHead) + version;
    for (int k = 1; k < frameCount; ++k)
    {
        result = exchangeContinued(CloseCrcFrame(Numbered(continuation, k) + MakeRandomHex().hexText, true));
        if (result != kResultOk)
        {
            return result;
        }
    }

    // The last frame must be answered, but what the answer says is not looked at.
    const std::string last = CloseCrcFrame(
        Numbered(continuation, frameCount < 2 ? 1 : frameCount) + MakeRandomHex().hexText, false);
    return SendRecv(last.data(), static_cast<int>(last.size()));
}
