#pragma once
// The UI thread's message queue and the calls that take messages out of it. Waiting messages
// come out in this order: posted messages (first in, first out), then the messages of watched
// descriptors that have data (DescriptorWatch.h), then paint requests, then due timers.
#include "platform/ui/UiTypes.h"

// Queues a message for `window`; FALSE when it is not a live window.
BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Sends a message to `window` and returns its result at once; 0 when it is not a live window.
LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
inline LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendMessageW(window, message, wParam, lParam);
}

// Takes (PM_REMOVE) or only looks at the next waiting message for `window` and its
// children (null: any window) within [first, last] (both 0: any message). Never waits.
BOOL PeekMessageW(LPMSG msg, HWND window, UINT first, UINT last, UINT removeFlags);
LRESULT DispatchMessageW(const MSG* msg);

// Drops the posted messages of `window` (it is being destroyed).
void PurgeMessagesFor(HWND window);
