/*
 * Emulates the UI thread's message queue. Posted messages sit in a deque, while paint and timer
 * messages are built on demand from the paint flags and the timer table. PeekMessageW tries each
 * source in a fixed order and stops at the first hit. DispatchMessageW sends WM_PAINT to
 * PaintWindow and everything else through SendMessageW to the window's WindowProc.
 */
#include "platform/ui/MessageQueue.h"

#include "platform/ui/Backend.h"
#include "platform/ui/DescriptorWatch.h"
#include "platform/ui/Paint.h"
#include "platform/ui/Timers.h"
#include "platform/ui/WinUser.h"
#include "platform/ui/WindowTree.h"
#include "platform/ui/Wnd.h"

#include <algorithm>
#include <deque>
#include <optional>

namespace
{
std::deque<MSG>& Queue()
{
    static std::deque<MSG> queue;
    return queue;
}

bool InRange(UINT message, UINT first, UINT last)
{
    // Both bounds 0 means no filter; otherwise the range is inclusive, so first = last = WM_TIMER
    // matches only WM_TIMER.
    return (first == 0 && last == 0) || (message >= first && message <= last);
}

bool ForWindow(HWND target, HWND filter)
{
    // A filter window also accepts messages meant for its descendants.
    return !filter || target == filter || IsAncestorOf(filter, target);
}

std::optional<MSG> NextPosted(HWND filter, UINT first, UINT last, bool remove)
{
    auto& queue = Queue();
    const auto it = std::find_if(queue.begin(), queue.end(),
                                 [&](const MSG& m)
                                 { return ForWindow(m.hwnd, filter) && InRange(m.message, first, last); });
    if (it == queue.end())
        return std::nullopt;
    MSG msg = *it;
    // Without remove the message stays queued, so a second peek returns the same one.
    if (remove)
        queue.erase(it);
    return msg;
}

std::optional<MSG> NextPaint(HWND filter, UINT first, UINT last, bool remove)
{
    // No paint message is made when the range excludes WM_PAINT.
    if (!InRange(WM_PAINT, first, last))
        return std::nullopt;
    HWND window = FindWindowToPaint(filter);
    if (!window)
        return std::nullopt;
    if (remove)
        window->paint.invalid = false;
    MSG msg;
    msg.hwnd = window;
    msg.message = WM_PAINT;
    return msg;
}

std::optional<MSG> NextTimer(HWND filter, UINT first, UINT last, bool remove)
{
    if (!InRange(WM_TIMER, first, last))
        return std::nullopt;
    return DueTimer(CurrentClockMs(), filter, remove);
}
} // namespace

BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!IsWindow(window))
        return FALSE;
    MSG msg;
    msg.hwnd = window;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    // Without a backend there is no clock to read, so the time stays 0.
    msg.time = HasUiBackend() ? static_cast<DWORD>(CurrentClockMs()) : 0;
    Queue().push_back(msg);
    return TRUE;
}

LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* wnd = CWnd::FromHandle(window);
    // When FromHandle yields no object, the call returns 0 without dispatching.
    if (!wnd)
        return 0;
    DispatchScope scope;
    return wnd->WindowProc(message, wParam, lParam);
}

BOOL PeekMessageW(LPMSG msg, HWND window, UINT first, UINT last, UINT removeFlags)
{
    const bool remove = (removeFlags & PM_REMOVE) != 0;
    std::optional<MSG> next = NextPosted(window, first, last, remove);
    // The later sources are asked only when nothing is posted, so posted messages always come out
    // first.
    if (!next)
        next = ReadyDescriptorMessage(window, first, last);
    if (!next)
        next = NextPaint(window, first, last, remove);
    if (!next)
        next = NextTimer(window, first, last, remove);
    if (!next)
        return FALSE;
    // A null msg is allowed; with PM_REMOVE the message has still been taken.
    if (msg)
        *msg = *next;
    return TRUE;
}

LRESULT DispatchMessageW(const MSG* msg)
{
    if (!msg || !IsWindow(msg->hwnd))
        return 0;
    if (msg->message == WM_PAINT)
    {
        PaintWindow(msg->hwnd);
        return 0;
    }
    return SendMessageW(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

void PurgeMessagesFor(HWND window)
{
    // Only the posted deque is touched; timers are not stopped here.
    std::erase_if(Queue(), [window](const MSG& m) { return m.hwnd == window; });
}
