/*
 * Implements the watch's notes. It finds the version-up page among all live windows, reads the
 * bar's position from that page's IDC_PRG_VERUP child, and counts which of the page's step timers
 * are running. Each message box records where the bar stood, the armed count and the time before
 * it is passed on. Each bar change records a move, asks the page to repaint, and fires the pending
 * action once.
 */
#include "tests/transfer/wizard/UpdateWatch.h"

#include "frame/ResourceIds.h"
#include "platform/ui/Paint.h"
#include "platform/ui/Timers.h"
#include "platform/ui/WindowTree.h"

#include <algorithm>
#include <utility>

namespace
{

// The timer ids that ArmedTimers checks on the version-up page.
constexpr UINT_PTR kStepTimers[] = {2, 3, 4, 5, 6, 7};

bool IsPage(HWND window)
{
    // A page is a dialog whose template id lies from IDD_PRESETUP_DLG to IDD_FINISH_DLG, both ends
    // included.
    return window->kind == WindowKind::Dialog && window->templateId >= IDD_PRESETUP_DLG &&
           window->templateId <= IDD_FINISH_DLG;
}

} // namespace

HWND UpdateWatch::VersionUpPage() const
{
    for (HWND window : AllWindows())
    {
        if (window->kind == WindowKind::Dialog && window->templateId == IDD_VERUP_DLG)
            return window;
    }
    return nullptr;
}

int UpdateWatch::ArmedTimers()
{
    const HWND page = VersionUpPage();
    if (page == nullptr)
        return 0;
    // Counts the listed ids running on the page and keeps the highest count seen. The count is
    // only sampled when a box opens or the bar changes, so MostArmedTimers is a maximum over those
    // moments.
    const int armed = static_cast<int>(std::count_if(std::begin(kStepTimers), std::end(kStepTimers),
                                                     [&](UINT_PTR id) { return IsTimerRunning(page, id); }));
    m_mostArmed = std::max(m_mostArmed, armed);
    return armed;
}

void UpdateWatch::ShowMessageBox(MessageBoxRequest& box)
{
    const HWND page = VersionUpPage();
    int position = -1;
    if (page != nullptr)
    {
        for (const auto& child : page->children)
        {
            if (child->id == IDC_PRG_VERUP)
                position = child->position;
        }
    }
    m_boxes.push_back({box.text, position, ArmedTimers(), NowMs()});
    ForwardingBackend::ShowMessageBox(box);
}

void UpdateWatch::WindowChanged(HWND window, WindowChange change)
{
    if (change == WindowChange::Visible && IsPage(window) && window->visible)
        m_pages.push_back(window->templateId);
    const HWND page = window->parent;
    if (change == WindowChange::Progress && window->id == IDC_PRG_VERUP && page != nullptr &&
        page->templateId == IDD_VERUP_DLG)
    {
        // Only a change of position counts as a move, so repeated reports of one position add
        // nothing. The action is taken out with exchange before it is called, so it runs at most
        // once.
        if (m_bar.empty() || m_bar.back().position != window->position)
        {
            m_bar.push_back({window->position, NowMs(), m_painted});
            m_painted = false;
            InvalidateWindow(page);
            if (window->position == m_actionAt && m_action)
                std::exchange(m_action, nullptr)();
        }
        ArmedTimers();
    }
    if (change == WindowChange::Painted && window->kind == WindowKind::Dialog &&
        window->templateId == IDD_VERUP_DLG)
        m_painted = true;
    ForwardingBackend::WindowChanged(window, change);
}
