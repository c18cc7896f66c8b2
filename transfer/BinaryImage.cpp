// Sending the firmware image: its 4-byte header alone, then the body in blocks of 65,536 bytes,
// each answered by one acknowledgement byte.
#include "comm/ComManager.h"
#include "comm/ResultCodes.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace
{

constexpr std::uint32_t kHeaderSize = 4;
constexpr std::uint32_t kBlockSize = 65536;
constexpr int kAcknowledgementLength = 1;

bool IsAcknowledgement(unsigned char byte)
{
    return byte == 0xFD || byte == 0xFE || byte == 0xFF;
}

} // namespace

int CComManager::SendBinaryImage(std::uint32_t length, const unsigned char* image)
{
    if (length < kHeaderSize)
    {
        return kResultImageTooShort;
    }

    // One transaction: the bytes out, exactly one acknowledgement byte back.
    const auto sendAcknowledged = [this](const unsigned char* bytes, std::uint32_t count)
    {
        const int result =
            SendRecv(reinterpret_cast<const char*>(bytes), static_cast<int>(count), kAcknowledgementLength);
        if (result != kResultOk)
        {
            return result;
        }
        const bool acknowledged = m_nRecvLen == kAcknowledgementLength &&
                                  IsAcknowledgement(static_cast<unsigned char>(m_szRecvBuf[0]));
        return acknowledged ? kResultOk : kResultWrongReply;
    };

    int result = sendAcknowledged(image, kHeaderSize);
    if (result != kResultOk)
    {
        return result;
    }

    const std::unique_ptr<unsigned char[]> block(new (std::nothrow) unsigned char[kBlockSize]);
    if (!block)
    {
        return kResultWriteFailed;
    }
    const unsigned char* body = image + kHeaderSize;
    const std::uint32_t bodySize = length - kHeaderSize;
    const std::uint32_t blockCount = bodySize / kBlockSize + (bodySize % kBlockSize != 0 ? 1 : 0);
    for (std::uint32_t i = 0; i < blockCount; ++i)
    {
        // Every block goes out whole; past the end of the image the last one is zeros, not the
        // tail of the block before.
        const std::uint32_t offset = i * kBlockSize;
        const std::uint32_t part = std::min(bodySize - offset, kBlockSize);
        std::memcpy(block.get(), body + offset, part);
        std::memset(block.get() + part, 0, kBlockSize - part);
        result = sendAcknowledged(block.get(), kBlockSize);
        if (result != kResultOk)
        {
            return result;
        }
    }
    return kResultOk;
}
