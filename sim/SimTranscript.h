#pragma once
// The record of a simulator session: every frame received and every reply sent, the rules the
// received frames broke, and notes on what the controller did. Safe to read from another thread
// while the simulator runs.
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

enum class SimEntryKind
{
    Received,
    Sent,
    Violation, // a received frame broke the protocol
    Note,      // something the controller did: a fault applied, an exchange abandoned, a hang-up
};

struct stSimEntry
{
    SimEntryKind kind;
    std::size_t frame; // number of the received frame it belongs to, from 1
    std::string text;  // bytes for Received and Sent, words otherwise
};

class CSimTranscript
{
  public:
    using Listener = std::function<void(const stSimEntry&)>;

    // Called with every entry as it is added (rz4sim prints them).
    void SetListener(Listener listener);
    void Add(SimEntryKind kind, std::size_t frame, std::string text);

    std::vector<stSimEntry> Entries() const;
    // The texts of the entries of one kind, in order.
    std::vector<std::string> Texts(SimEntryKind kind) const;

  private:
    mutable std::mutex m_mutex;
    std::vector<stSimEntry> m_entries;
    Listener m_listener;
};

// One line for a person: kind, frame number, text with control characters escaped and long
// texts shortened in the middle.
std::string FormatSimEntry(const stSimEntry& entry);
