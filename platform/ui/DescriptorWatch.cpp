/*
 * Keeps a process-wide list of descriptor watches, each holding the message it produces. Watches
 * of destroyed windows are dropped at the start of the calls that read or add to the list, not
 * when the window goes. ReadyDescriptorMessage finds a message to hand on now and
 * DescriptorsToWakeFor lists what to wait on; both pass over windows that cannot take input.
 */
#include "platform/ui/DescriptorWatch.h"

#include "platform/ui/UserInput.h"
#include "platform/ui/WindowTree.h"

#include <algorithm>
#include <poll.h>

namespace
{
struct Watch
{
    UINT_PTR id;
    HWND window;
    int fd;
    MSG message;
};

std::vector<Watch>& Watches()
{
    static std::vector<Watch> watches;
    return watches;
}

bool HasDataToRead(int fd)
{
    pollfd entry{fd, POLLIN, 0};
    // A timeout of 0 keeps the check from blocking; an error or hang-up without POLLIN counts as
    // no data.
    return poll(&entry, 1, 0) > 0 && (entry.revents & POLLIN) != 0;
}

// Watches whose window has gone end with it.
void DropWatchesOfGoneWindows()
{
    std::erase_if(Watches(), [](const Watch& watch) { return !IsWindow(watch.window); });
}
} // namespace

UINT_PTR WatchDescriptor(HWND window, int fd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Ids only grow from 1, so 0 stays free to mean failure.
    static UINT_PTR lastId = 0;
    if (!IsWindow(window) || fd < 0)
        return 0;
    DropWatchesOfGoneWindows();
    MSG msg;
    msg.hwnd = window;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    // The same descriptor may be watched more than once; each watch gets its own id.
    Watches().push_back(Watch{++lastId, window, fd, msg});
    return lastId;
}

BOOL UnwatchDescriptor(UINT_PTR watch)
{
    return std::erase_if(Watches(), [watch](const Watch& w) { return w.id == watch; }) > 0 ? TRUE : FALSE;
}

std::optional<MSG> ReadyDescriptorMessage(HWND filter, UINT first, UINT last)
{
    DropWatchesOfGoneWindows();
    // Watches are tried in the order they were added, so an earlier watch with data wins over a
    // later one.
    for (const Watch& watch : Watches())
    {
        const UINT message = watch.message.message;
        const bool inRange = (first == 0 && last == 0) || (message >= first && message <= last);
        // A filter window matches its own watches and those of its descendants.
        const bool forWindow = !filter || watch.window == filter || IsAncestorOf(filter, watch.window);
        if (inRange && forWindow && CanTakeInput(watch.window) && HasDataToRead(watch.fd))
            return watch.message;
    }
    return std::nullopt;
}

std::vector<int> DescriptorsToWakeFor()
{
    DropWatchesOfGoneWindows();
    std::vector<int> descriptors;
    for (const Watch& watch : Watches())
    {
        if (CanTakeInput(watch.window))
            descriptors.push_back(watch.fd);
    }
    return descriptors;
}
