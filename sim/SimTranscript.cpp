// The simulator's transcript.
#include "sim/SimTranscript.h"

namespace
{

// Characters kept at each end of a long text: texts up to 2 * 48 + 16 = 112 bytes are shown whole,
// a 200-byte one as its first 48 bytes, " ...(200 bytes)... " and its last 48.
constexpr std::size_t kShownEdge = 48;

std::string Escaped(const std::string& text)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string shown;
    for (const char ch : text)
    {
        const auto code = static_cast<unsigned char>(ch);
        // CR is shown as \r; other control bytes, bytes from 0x7F up and the backslash itself
        // become \x and two upper-case hex digits, so every backslash in the result starts an
        // escape.
        if (ch == '\r')
        {
            shown += "\\r";
        }
        else if (code < 0x20 || code >= 0x7F || ch == '\\')
        {
            shown += "\\x";
            shown += kDigits[code >> 4];
            shown += kDigits[code & 0xF];
        }
        else
        {
            shown += ch;
        }
    }
    return shown;
}

std::string Shortened(const std::string& text)
{
    if (text.size() <= 2 * kShownEdge + 16)
    {
        return Escaped(text);
    }
    // The text is cut before escaping, so no escape is split and the count is of raw bytes.
    return Escaped(text.substr(0, kShownEdge)) + " ...(" + std::to_string(text.size()) + " bytes)... " +
           Escaped(text.substr(text.size() - kShownEdge));
}

const char* KindName(SimEntryKind kind)
{
    switch (kind)
    {
    case SimEntryKind::Received:
        return "<-";
    case SimEntryKind::Sent:
        return "->";
    case SimEntryKind::Violation:
        return "!!";
    case SimEntryKind::Note:
        return "--";
    }
    return "??";
}

} // namespace

void CSimTranscript::SetListener(Listener listener)
{
    const std::lock_guard lock(m_mutex);
    m_listener = std::move(listener);
}

void CSimTranscript::Add(SimEntryKind kind, std::size_t frame, std::string text)
{
    const std::lock_guard lock(m_mutex);
    m_entries.push_back({kind, frame, std::move(text)});
    // The listener runs with the lock held, so it must not call Add, Entries or Texts on this
    // transcript, or it deadlocks.
    if (m_listener)
    {
        m_listener(m_entries.back());
    }
}

std::vector<stSimEntry> CSimTranscript::Entries() const
{
    const std::lock_guard lock(m_mutex);
    return m_entries;
}

std::vector<std::string> CSimTranscript::Texts(SimEntryKind kind) const
{
    const std::lock_guard lock(m_mutex);
    std::vector<std::string> texts;
    for (const stSimEntry& entry : m_entries)
    {
        if (entry.kind == kind)
        {
            texts.push_back(entry.text);
        }
    }
    return texts;
}

std::string FormatSimEntry(const stSimEntry& entry)
{
    // Only the byte texts of Received and Sent are escaped and shortened.
    const std::string text = entry.kind == SimEntryKind::Received || entry.kind == SimEntryKind::Sent
                                 ? Shortened(entry.text)
                                 : entry.text;
    return std::string(KindName(entry.kind)) + " #" + std::to_string(entry.frame) + " " + text;
}
