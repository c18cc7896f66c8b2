#pragma once
// Cuts the bytes arriving on the line into frames. Text frames end with CR; while the controller
// takes binary data, the next frame is instead a fixed number of raw bytes.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

struct stSplitFrame
{
    std::string bytes;
    bool raw; // taken by count; a text frame is taken up to its CR
};

class CFrameSplitter
{
  public:
    // A text frame that grows past this without a CR is handed on as it is, so that it is reported.
    static constexpr std::size_t kMaxTextFrame = 16384;

    void Feed(std::string_view bytes);
    // The next complete frame, if one has arrived. A raw frame switches back to text frames.
    std::optional<stSplitFrame> Next();
    // The next frame is the next count bytes, whatever they hold.
    void ExpectRaw(std::size_t count);
    bool ExpectingRaw() const { return m_rawCount > 0; }

  private:
    std::string m_pending;
    std::size_t m_rawCount = 0;
};
