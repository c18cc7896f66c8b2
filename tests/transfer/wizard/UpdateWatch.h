#pragma once
// Stands between the window layer and the backend that shows the wizard and notes what a user
// would see of the update: the pages in the order they came up, every position of the version-up
// page's bar, and for each message box where the bar stood and how many of the page's step timers
// were armed. Like a display it asks for the page to be repainted whenever the bar moves, and
// notes whether the page got painted before the bar moved again. Everything else is passed on
// unchanged.
#include "platform/ui/ForwardingBackend.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class UpdateWatch : public ForwardingBackend
{
  public:
    struct BarMoment
    {
        int position;
        std::uint64_t atMs;
        bool paintedBefore; // the page was painted since the bar moved before
    };
    struct BoxMoment
    {
        std::wstring text;
        int position; // the bar's position, -1 before the version-up page exists
        int armedTimers;
        std::uint64_t atMs;
    };

    // Selected in place of `inner`, the selected backend (no window may exist); `inner` is
    // selected again when the watch goes.
    explicit UpdateWatch(UiBackend& inner) : ForwardingBackend(inner) {}

    // Page ids, each time a page came up.
    const std::vector<int>& PagesShown() const { return m_pages; }
    // Each position the bar moved to, in order.
    const std::vector<BarMoment>& BarMoves() const { return m_bar; }
    const std::vector<BoxMoment>& Boxes() const { return m_boxes; }
    // The most step timers of the version-up page armed at any one time.
    int MostArmedTimers() const { return m_mostArmed; }
    // Runs `action` once, as soon as the bar moves to `position`.
    void WhenBarReaches(int position, std::function<void()> action)
    {
        m_actionAt = position;
        m_action = std::move(action);
    }

    void ShowMessageBox(MessageBoxRequest& box) override;
    void WindowChanged(HWND window, WindowChange change) override;

  private:
    // The version-up page's live window, or null.
    HWND VersionUpPage() const;
    int ArmedTimers();

    std::vector<int> m_pages;
    std::vector<BarMoment> m_bar;
    std::vector<BoxMoment> m_boxes;
    int m_mostArmed = 0;
    bool m_painted = true;
    int m_actionAt = -1;
    std::function<void()> m_action;
};
