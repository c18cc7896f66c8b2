/*
 * Keeps every window timer in one unsorted table. StartTimer arms or re-arms an entry. DueTimer
 * picks the earliest due timer within a window filter and, when taking it, moves its due time one
 * period past now. NextTimerDue tells the loop how long it may wait. armOrder grows on every arm,
 * so among timers due at the same moment the one armed longest ago fires first.
 */
#include "platform/ui/Timers.h"

#include "platform/ui/Backend.h"
#include "platform/ui/WinUser.h"
#include "platform/ui/WindowTree.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr UINT kMinimumPeriodMs = 10;

struct Timer
{
    HWND window;
    UINT_PTR id;
    UINT periodMs;
    std::uint64_t dueMs;
    std::uint64_t armOrder; // breaks ties between timers due at the same moment
};

struct TimerTable
{
    std::vector<Timer> timers;
    std::uint64_t nextArmOrder = 0;
};

TimerTable& Table()
{
    static TimerTable table;
    return table;
}

auto Find(HWND window, UINT_PTR id)
{
    auto& timers = Table().timers;
    return std::find_if(timers.begin(), timers.end(),
                        [&](const Timer& t) { return t.window == window && t.id == id; });
}

bool Earlier(const Timer& a, const Timer& b)
{
    return a.dueMs != b.dueMs ? a.dueMs < b.dueMs : a.armOrder < b.armOrder;
}
} // namespace

UINT_PTR StartTimer(HWND window, UINT_PTR id, UINT elapseMs)
{
    if (!IsWindow(window))
        return 0;
    TimerTable& table = Table();
    // Short periods are raised to the minimum: elapseMs 0 or 5 both give a 10 ms period.
    const UINT period = std::max(elapseMs, kMinimumPeriodMs);
    const std::uint64_t due = CurrentClockMs() + period;
    const auto it = Find(window, id);
    // Restarting an existing id replaces it with the new period, a due time counted from now and a
    // fresh arm order.
    if (it != table.timers.end())
        *it = Timer{window, id, period, due, table.nextArmOrder++};
    else
        table.timers.push_back(Timer{window, id, period, due, table.nextArmOrder++});
    return id;
}

bool StopTimer(HWND window, UINT_PTR id)
{
    const auto it = Find(window, id);
    if (it == Table().timers.end())
        return false;
    Table().timers.erase(it);
    return true;
}

void StopAllTimers(HWND window)
{
    std::erase_if(Table().timers, [window](const Timer& t) { return t.window == window; });
}

bool IsTimerRunning(HWND window, UINT_PTR id)
{
    return Find(window, id) != Table().timers.end();
}

std::optional<std::uint64_t> NextTimerDue()
{
    const auto& timers = Table().timers;
    // Earlier compares due time first and then armOrder, so this finds the soonest timer with ties
    // broken by arming order.
    const auto it = std::min_element(timers.begin(), timers.end(), Earlier);
    if (it == timers.end())
        return std::nullopt;
    return it->dueMs;
}

std::optional<MSG> DueTimer(std::uint64_t nowMs, HWND window, bool take)
{
    TimerTable& table = Table();
    Timer* first = nullptr;
    for (Timer& t : table.timers)
    {
        // Skips timers that are not yet due and, with a filter, those outside the filter window
        // and its descendants.
        if (t.dueMs > nowMs || (window && t.window != window && !IsAncestorOf(window, t.window)))
            continue;
        if (!first || Earlier(t, *first))
            first = &t;
    }
    if (!first)
        return std::nullopt;
    MSG msg;
    msg.hwnd = first->window;
    msg.message = WM_TIMER;
    msg.wParam = first->id;
    msg.time = static_cast<DWORD>(nowMs);
    if (take)
    {
        // The next due time counts from now, not from the old due time, so a late timer does not
        // fire in a burst: due at 100, taken at 250 with period 50, it is next due at 300.
        first->dueMs = nowMs + first->periodMs;
        // Taking the timer also moves it behind others that fall due at the same moment.
        first->armOrder = table.nextArmOrder++;
    }
    return msg;
}
