/*
 * Drives the single UI message loop. PumpMessage takes one waiting message, offers it to
 * PreTranslateMessage up the parent chain and otherwise dispatches it. RunModalLoop repeats this
 * until its condition holds, and lets the backend wait for input or the next timer when nothing is
 * waiting.
 */
#include "platform/ui/MessageLoop.h"

#include "platform/ui/Backend.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Timers.h"
#include "platform/ui/WindowTree.h"
#include "platform/ui/Wnd.h"

namespace
{
// PreTranslateMessage of the target and then of each window around it; true when one took it.
bool PreTranslate(MSG& msg)
{
    // Walks from the target up through its parents and stops at the first handle that is not a
    // live window.
    for (HWND window = msg.hwnd; IsWindow(window); window = window->parent)
    {
        CWnd* wnd = CWnd::FromHandle(window);
        if (wnd && wnd->PreTranslateMessage(&msg))
            return true;
    }
    return false;
}
} // namespace

bool PumpMessage()
{
    // Destroyed windows are collected outside the DispatchScope, both before the message is taken
    // and after the scope has ended.
    CollectDestroyedWindows();
    MSG msg;
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        return false;
    {
        DispatchScope scope;
        if (!PreTranslate(msg))
            DispatchMessageW(&msg);
    }
    CollectDestroyedWindows();
    return true;
}

void PumpWaitingMessages()
{
    while (PumpMessage())
    {
    }
}

void RunModalLoop(const std::function<bool()>& done)
{
    while (!done())
    {
        if (PumpMessage())
            continue;
        // With no timer running, NextTimerDue is empty and the backend gets no due time.
        CurrentUiBackend().WaitForInput(NextTimerDue());
    }
}
