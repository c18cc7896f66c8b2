/*
 * Counts dialog creations by template id: each Created change is searched for dialogs in the
 * window and everything below it, and every change is then passed on unchanged.
 */
#include "tests/frame/wizard/PageRecorder.h"

#include "platform/ui/WindowState.h"

#include <algorithm>

PageRecorder::PageRecorder(HeadlessBackend& headless) : ForwardingBackend(headless) {}

int PageRecorder::CreatedCount(int templateId) const
{
    return static_cast<int>(std::count(m_created.begin(), m_created.end(), templateId));
}

void PageRecorder::WindowChanged(HWND window, WindowChange change)
{
    if (change == WindowChange::Created)
        NoteDialogs(window);
    ForwardingBackend::WindowChanged(window, change);
}

void PageRecorder::NoteDialogs(HWND window)
{
    if (window->kind == WindowKind::Dialog)
        m_created.push_back(window->templateId);
    // Children are visited depth first, so a frame reported once also notes each dialog page it
    // holds, however deep.
    for (const auto& child : window->children)
        NoteDialogs(child.get());
}
