#include "platform/headless/HeadlessDriver.h"

#include "platform/ui/MessageLoop.h"
#include "platform/ui/Timers.h"
#include "platform/ui/UserInput.h"
#include "platform/ui/WindowTree.h"

#include <algorithm>
#include <stdexcept>

// Scans every live window and keeps the last match in AllWindows order, so a later match replaces
// an earlier one.
HWND HeadlessDriver::FindDialog(int templateId) const
{
    HWND found = nullptr;
    for (HWND window : AllWindows())
        if (window->kind == WindowKind::Dialog && window->templateId == templateId)
            found = window;
    return found;
}

HWND HeadlessDriver::FindControl(int id) const
{
    HWND first = nullptr;
    for (HWND window : AllWindows())
    {
        // Dialogs are skipped even when their id matches, so only controls are found here.
        if (window->kind == WindowKind::Dialog || window->id != id)
            continue;
        // A shown control wins at once; otherwise the first hidden match is remembered as the
        // fallback.
        if (IsShownOnScreen(window))
            return window;
        if (!first)
            first = window;
    }
    return first;
}

HWND HeadlessDriver::FindControl(HWND dialog, int id) const
{
    return FindChild(dialog, id);
}

const WindowState& HeadlessDriver::State(HWND window) const
{
    if (!IsWindow(window))
        throw std::invalid_argument("not a live window");
    return *window;
}

bool HeadlessDriver::IsOnScreen(HWND window) const
{
    return IsWindow(window) && IsShownOnScreen(window);
}

std::wstring HeadlessDriver::Text(HWND window) const
{
    return State(window).text;
}

int HeadlessDriver::Check(HWND window) const
{
    return State(window).check;
}

bool HeadlessDriver::Click(HWND control)
{
    return PostClick(control);
}

bool HeadlessDriver::Tick(HWND checkBox, bool ticked)
{
    if (!IsWindow(checkBox))
        return false;
    // Already in the wanted state: no click is posted, and the result still tells whether the box
    // could take input.
    if ((checkBox->check == BST_CHECKED) == ticked)
        return CanTakeInput(checkBox);
    return PostClick(checkBox);
}

bool HeadlessDriver::Select(HWND comboBox, const std::wstring& entry)
{
    if (!IsWindow(comboBox))
        return false;
    const auto& items = comboBox->items;
    const auto it = std::find(items.begin(), items.end(), entry);
    // The entry must match an item's text exactly; the first matching item's index is posted, and
    // a missing entry gives false without posting.
    return it != items.end() && PostSelectEntry(comboBox, static_cast<int>(it - items.begin()));
}

bool HeadlessDriver::PressKey(HWND topLevel, WPARAM virtualKey)
{
    return PostKey(topLevel, virtualKey);
}

bool HeadlessDriver::CloseWindow(HWND topLevel)
{
    return PostCloseCommand(topLevel);
}

void HeadlessDriver::CountMessage(std::size_t& count) const
{
    // Pre-increment, so the 1,000,001st message in one run is the one that throws.
    if (++count > kMessageLimit)
        throw HeadlessStop("more than " + std::to_string(kMessageLimit) +
                           " messages in one run: a message storm");
}

std::size_t HeadlessDriver::RunUntilIdle()
{
    std::size_t count = 0;
    while (PumpMessage())
        CountMessage(count);
    return count;
}

bool HeadlessDriver::RunUntil(const std::function<bool()>& done, std::uint64_t maxMs)
{
    // The deadline is an absolute point on the virtual clock, fixed before any time passes.
    const std::uint64_t deadline = m_backend.NowMs() + maxMs;
    std::size_t count = 0;
    while (!done())
    {
        if (PumpMessage())
        {
            CountMessage(count);
            continue;
        }
        const auto timerDue = NextTimerDue();
        const auto next = m_backend.NextEvent(timerDue);
        // Nothing can happen any more, or the next event lies past the deadline: the run gives up
        // without moving the clock.
        if (!next || *next > deadline)
            return false;
        m_backend.AdvanceToNextEvent(timerDue);
    }
    return true;
}

void HeadlessDriver::RunFor(std::uint64_t ms)
{
    const std::uint64_t end = m_backend.NowMs() + ms;
    // The condition never holds, so this runs until nothing can happen or `ms` have passed;
    // AdvanceTo then puts the clock exactly at the end and delivers any box answer due by then.
    // Example: at 1000 with ms 500, a timer due at 1200 fires and the clock ends at 1500.
    RunUntil([] { return false; }, ms);
    m_backend.AdvanceTo(end);
}

INT_PTR HeadlessDriver::RunModal(CDialog& dialog, std::function<void()> script)
{
    // The script is queued as an idle step before DoModal, so the dialog's own loop runs it once
    // it has nothing else to do.
    m_backend.WhenIdle(std::move(script));
    return dialog.DoModal();
}
