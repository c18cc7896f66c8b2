/*
 * Keeps a combo box's entries and selection in the window's items and selection fields, where a
 * selection of -1 means no entry. Changes made by messages from code reach only the backend;
 * UIM_SELECTENTRY is the one path that also takes focus and sends CBN_SELCHANGE to the parent.
 */
#include "platform/ui/ClassProcs.h"
#include "platform/ui/UserInput.h"
#include "platform/ui/WindowTree.h"

namespace
{
// List indexes travel in WPARAM; -1 (no entry) arrives as all bits set.
int IndexOf(WPARAM wParam)
{
    // Casting through the signed INT_PTR turns an all-bits-set WPARAM back into -1 rather than a
    // value outside int's range.
    return static_cast<int>(static_cast<INT_PTR>(wParam));
}

bool IsEntry(HWND list, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < list->items.size();
}

void Select(HWND list, int index)
{
    // Selecting the index that is already selected sends no notice.
    if (list->selection == index)
        return;
    list->selection = index;
    NotifyWindowChanged(list, WindowChange::Selection);
}
} // namespace

LRESULT ComboBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case CB_ADDSTRING:
        if (lParam == 0)
            return CB_ERR;
        // Entries are appended without sorting, so the returned index is the new last one: 3 after
        // three earlier entries.
        window->items.emplace_back(reinterpret_cast<LPCWSTR>(lParam));
        NotifyWindowChanged(window, WindowChange::Items);
        return static_cast<LRESULT>(window->items.size() - 1);
    case CB_RESETCONTENT:
        window->items.clear();
        NotifyWindowChanged(window, WindowChange::Items);
        // Clearing also drops the selection; Select sends a notice only when something was
        // selected.
        Select(window, -1);
        return 0;
    case CB_GETCOUNT:
        return static_cast<LRESULT>(window->items.size());
    case CB_SETCURSEL:
    {
        const int index = IndexOf(wParam);
        // An index out of range, -1 included, clears the selection and returns CB_ERR.
        Select(window, IsEntry(window, index) ? index : -1);
        return IsEntry(window, index) ? index : CB_ERR;
    }
    case CB_GETCURSEL:
        return window->selection;
    case CB_GETLBTEXTLEN:
        return IsEntry(window, IndexOf(wParam)) ? static_cast<LRESULT>(window->items[wParam].size()) : CB_ERR;
    case CB_GETLBTEXT:
    {
        // The caller provides room for CB_GETLBTEXTLEN characters and the terminator.
        if (!IsEntry(window, IndexOf(wParam)) || lParam == 0)
            return CB_ERR;
        const std::wstring& entry = window->items[wParam];
        wchar_t* out = reinterpret_cast<wchar_t*>(lParam);
        entry.copy(out, entry.size());
        out[entry.size()] = L'\0';
        return static_cast<LRESULT>(entry.size());
    }
    case UIM_SELECTENTRY:
    {
        const int index = IndexOf(wParam);
        // Ignored while the box cannot take input or for an index outside the list.
        if (!CanTakeInput(window) || !IsEntry(window, index))
            return 0;
        Select(window, index);
        SetFocusWindow(window);
        NotifyParent(window, CBN_SELCHANGE);
        return 0;
    }
    default:
        return 0;
    }
}
