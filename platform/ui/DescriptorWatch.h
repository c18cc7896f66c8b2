#pragma once
// Input that arrives on a file descriptor (a device monitor, say) instead of from the user. The
// message loop treats it like a user's input: while the descriptor has data to read, it sends the
// watch's message to the watch's window, but only at moments when that window could take a user's
// input (shown and enabled with every window around it, so never under an open message box).
// Data that arrives at another moment waits until then. The window's handler reads the data;
// what it leaves unread brings the message again.
#include "platform/ui/UiTypes.h"

#include <optional>
#include <vector>

// Watches `fd` for `window`; returns the watch's id (nonzero), or 0 for a window that does not
// exist or a negative descriptor. The watch ends with UnwatchDescriptor or with the window.
UINT_PTR WatchDescriptor(HWND window, int fd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
BOOL UnwatchDescriptor(UINT_PTR watch);

// The message of the first watch whose descriptor has data now and whose window takes input,
// among the windows that `filter` (null: any) and the message range [first, last] (both 0: any)
// allow. Never waits.
std::optional<MSG> ReadyDescriptorMessage(HWND filter, UINT first, UINT last);
// The descriptors whose data a waiting loop would hand on now: a backend wakes up for them.
std::vector<int> DescriptorsToWakeFor();
