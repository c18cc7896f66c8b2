#pragma once
// Window timers, driven by the backend's clock. A timer belongs to a window; it fires by putting
// WM_TIMER through the message loop when nothing else is waiting, at most once per period.
#include "platform/ui/UiTypes.h"

#include <cstdint>
#include <optional>

// Starts or restarts timer `id` of `window` with a period of `elapseMs` (at least 10 ms).
// Returns `id`, or 0 for a window that does not exist.
UINT_PTR StartTimer(HWND window, UINT_PTR id, UINT elapseMs);
bool StopTimer(HWND window, UINT_PTR id);
void StopAllTimers(HWND window);
bool IsTimerRunning(HWND window, UINT_PTR id);

// When the next timer is due, on the backend's clock.
std::optional<std::uint64_t> NextTimerDue();
// The WM_TIMER message of the timer due first at `nowMs` (ties in the order they were armed);
// nothing when none is due. `window` (unless null) limits the search to that window and its
// children. Taking it restarts the timer's period.
std::optional<MSG> DueTimer(std::uint64_t nowMs, HWND window, bool take);
