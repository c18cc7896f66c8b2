// Cutting the line into frames.
#include "sim/FrameSplitter.h"

namespace
{

// Text frames are cut just after this byte; raw frames ignore it.
constexpr char kFrameEnd = '\r';

} // namespace

void CFrameSplitter::Feed(std::string_view bytes)
{
    // Only buffers the bytes; cutting happens in Next, so one Feed can yield several frames or
    // none.
    m_pending.append(bytes);
}

std::optional<stSplitFrame> CFrameSplitter::Next()
{
    std::size_t length = 0;
    // A pending raw count wins over any CR, since raw bytes may hold CR themselves.
    const bool raw = m_rawCount > 0;
    if (raw)
    {
        if (m_pending.size() < m_rawCount)
        {
            return std::nullopt;
        }
        length = m_rawCount;
        // Reset at once so that the frame after this raw one is cut at CR again.
        m_rawCount = 0;
    }
    else
    {
        const std::size_t end = m_pending.find(kFrameEnd);
        if (end != std::string::npos)
        {
            // The CR stays in the frame: for "AB\r" end is 2 and length is 3.
            length = end + 1;
        }
        else if (m_pending.size() >= kMaxTextFrame)
        {
            length = m_pending.size();
        }
        else
        {
            return std::nullopt;
        }
    }
    stSplitFrame frame{m_pending.substr(0, length), raw};
    m_pending.erase(0, length);
    return frame;
}

void CFrameSplitter::ExpectRaw(std::size_t count)
{
    m_rawCount = count;
}
