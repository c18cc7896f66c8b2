/*
 * Holds every window in one process-wide tree: the top-level list owns the top-level states, each
 * parent owns its children, and a set of live handles answers IsWindow. A handle can therefore
 * still be tested after its window is gone. Destruction takes owned windows first, then the
 * window, then its children; it detaches C++ objects and moves each state into a graveyard, which
 * is cleared only while no DispatchScope is open.
 */
#include "platform/ui/WindowTree.h"

#include "platform/ui/Backend.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Timers.h"
#include "platform/ui/Wnd.h"

#include <algorithm>
#include <unordered_set>

namespace
{
struct Tree
{
    std::vector<std::unique_ptr<WindowState>> topLevel;
    // IsWindow answers from this set alone and never reads the state behind a handle.
    std::unordered_set<HWND> live;
    // Buried states, kept so that handlers still on the stack can read them until collection runs
    // at depth zero.
    std::vector<std::unique_ptr<WindowState>> destroyed;
    HWND focus = nullptr;
    // Number of open DispatchScope objects; destroyed states are freed only while it is zero.
    int dispatchDepth = 0;
};

Tree& TheTree()
{
    static Tree tree;
    return tree;
}

// Depth first, each parent before its children, children in their stored tab order.
void CollectInto(HWND window, std::vector<HWND>& out)
{
    out.push_back(window);
    for (const auto& child : window->children)
        CollectInto(child.get(), out);
}

std::vector<std::unique_ptr<WindowState>>& ContainerOf(HWND window)
{
    return window->parent ? window->parent->children : TheTree().topLevel;
}

// The last part of destroying one window whose children are gone already.
void Bury(HWND window)
{
    // Timers and queued messages are dropped first, so no later WM_TIMER or posted message reaches
    // the dead window. The backend hears Destroyed while the handle is still live and can still
    // read the state.
    Tree& tree = TheTree();
    StopAllTimers(window);
    PurgeMessagesFor(window);
    if (tree.focus == window)
        tree.focus = nullptr;
    NotifyWindowChanged(window, WindowChange::Destroyed);
    tree.live.erase(window);
    if (window->attached)
        window->attached->m_hWnd = nullptr;
    window->attached = nullptr;
    if (window->standIn)
        window->standIn->m_hWnd = nullptr;

    auto& container = ContainerOf(window);
    const auto it = std::find_if(container.begin(), container.end(),
                                 [window](const auto& p) { return p.get() == window; });
    if (it != container.end())
    {
        // Moving the unique_ptr into destroyed keeps the state's memory alive; the erase removes
        // only the now empty slot.
        tree.destroyed.push_back(std::move(*it));
        container.erase(it);
    }
}
void DestroyRecursively(HWND window)
{
    // Owned windows are destroyed before this window's own WM_DESTROY. A copy of the list is
    // iterated because burying reshapes the top-level vector.
    for (HWND other : TopLevelWindows())
        if (IsWindow(other) && other->owner == window)
            DestroyRecursively(other);
    if (!IsWindow(window))
        return;
    // The WM_DESTROY handler may destroy this window itself, so liveness is checked again
    // afterwards.
    SendMessageW(window, WM_DESTROY, 0, 0);
    if (!IsWindow(window))
        return;
    // Children are copied to plain handles first, because burying a child erases it from
    // window->children and would invalidate an iterator over that vector.
    std::vector<HWND> children;
    for (const auto& child : window->children)
        children.push_back(child.get());
    for (HWND child : children)
        if (IsWindow(child))
            DestroyRecursively(child);
    if (IsWindow(window))
        Bury(window);
}
} // namespace

// Takes ownership of state. An owner is kept only for top-level windows, so a child's owner is
// always null. The window is live at once.
HWND AddWindow(std::unique_ptr<WindowState> state, HWND parent, HWND owner)
{
    Tree& tree = TheTree();
    HWND window = state.get();
    window->parent = parent;
    window->owner = parent ? nullptr : owner;
    (parent ? parent->children : tree.topLevel).push_back(std::move(state));
    tree.live.insert(window);
    return window;
}

BOOL IsWindow(HWND window)
{
    return window && TheTree().live.count(window) ? TRUE : FALSE;
}

std::size_t LiveWindowCount()
{
    return TheTree().live.size();
}

std::vector<HWND> TopLevelWindows()
{
    std::vector<HWND> out;
    for (const auto& window : TheTree().topLevel)
        out.push_back(window.get());
    return out;
}

std::vector<HWND> AllWindows()
{
    std::vector<HWND> out;
    for (const auto& window : TheTree().topLevel)
        CollectInto(window.get(), out);
    return out;
}

// The scope keeps burial from freeing states while the WM_DESTROY handlers run. Once it closes,
// collection frees them unless an outer handler still holds a scope.
bool DestroyWindowTree(HWND window)
{
    if (!IsWindow(window))
        return false;
    {
        // Nothing is freed while the tree is being taken down.
        DispatchScope scope;
        DestroyRecursively(window);
    }
    CollectDestroyedWindows();
    return true;
}

void CollectDestroyedWindows()
{
    Tree& tree = TheTree();
    // At a nonzero depth nothing is freed and the call has no effect.
    if (tree.dispatchDepth == 0)
        tree.destroyed.clear();
}

DispatchScope::DispatchScope()
{
    ++TheTree().dispatchDepth;
}

DispatchScope::~DispatchScope()
{
    --TheTree().dispatchDepth;
}

HWND GetFocusWindow()
{
    return TheTree().focus;
}

void SetFocusWindow(HWND window)
{
    Tree& tree = TheTree();
    // A dead handle is ignored. Null clears the focus without telling the backend.
    if (window && !IsWindow(window))
        return;
    if (tree.focus == window)
        return;
    tree.focus = window;
    if (window)
        NotifyWindowChanged(window, WindowChange::Focus);
}

bool IsAncestorOf(HWND ancestor, HWND window)
{
    // The walk starts at the parent, so a window is never its own ancestor.
    for (HWND w = window ? window->parent : nullptr; w; w = w->parent)
        if (w == ancestor)
            return true;
    return false;
}

HWND TopLevelOf(HWND window)
{
    while (window && window->parent)
        window = window->parent;
    return window;
}

bool IsShownOnScreen(HWND window)
{
    for (HWND w = window; w; w = w->parent)
        if (!w->visible)
            return false;
    // Null gives false; a top-level window needs only its own visible flag.
    return window != nullptr;
}

bool IsEnabledForInput(HWND window)
{
    for (HWND w = window; w; w = w->parent)
        if (!w->enabled)
            return false;
    return window != nullptr;
}

HWND FindChild(HWND parent, int id)
{
    if (!IsWindow(parent))
        return nullptr;
    // Only direct children are searched, and if ids repeat, the first child in tab order wins.
    for (const auto& child : parent->children)
        if (child->id == id)
            return child.get();
    return nullptr;
}

void NotifyWindowChanged(HWND window, WindowChange change)
{
    if (HasUiBackend())
        CurrentUiBackend().WindowChanged(window, change);
}
