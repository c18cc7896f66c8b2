/*
 * Finds the handler for a message by scanning a class's map in declaration order, then each base
 * map in turn. The first match wins, so a derived class's entry hides a base entry for the same
 * message.
 */
#include "platform/ui/MessageMap.h"

bool MessageMapEntry::Matches(UINT message, WPARAM wParam) const
{
    if (message < firstMessage || message > lastMessage)
        return false;
    // For commands, wParam carries the notification code in its high word and the control id in
    // its low word; id is compared as a WORD.
    return !isCommand || (HIWORD(wParam) == code && LOWORD(wParam) == static_cast<WORD>(id));
}

MessageMap::MessageMap(const MessageMap* base, std::initializer_list<MessageMapEntry> entries)
    : m_base(base), m_entries(entries)
{
}

const MessageMapEntry* MessageMap::Find(UINT message, WPARAM wParam) const
{
    for (const MessageMap* map = this; map; map = map->m_base)
        for (const MessageMapEntry& entry : map->m_entries)
            if (entry.Matches(message, wParam))
                return &entry;
    return nullptr;
}
