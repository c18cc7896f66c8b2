#pragma once
// The live windows: creation, look-up, destruction and the keyboard focus. Destroyed windows are
// kept until no message is being handled, so a handler that destroys its own window (or its
// parent) never leaves a dangling state behind on the call stack.
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowState.h"

#include <cstddef>
#include <memory>
#include <vector>

// Adds `state` as a child of `parent`, or as a top-level window owned by `owner` when `parent`
// is null. The backend is not told: the creator does that once the subtree is complete.
HWND AddWindow(std::unique_ptr<WindowState> state, HWND parent, HWND owner);

BOOL IsWindow(HWND window);
std::size_t LiveWindowCount();
std::vector<HWND> TopLevelWindows();
// Every live window, each parent before its children, top-level windows in creation order.
std::vector<HWND> AllWindows();

// Destroys `window`, the windows it owns and its children: WM_DESTROY to each (parents first),
// timers stopped, waiting messages dropped, C++ objects detached, backend told. False when
// `window` is not a live window.
bool DestroyWindowTree(HWND window);
// Frees destroyed windows once no message is being handled.
void CollectDestroyedWindows();

// Counts the message handlers running on the stack.
class DispatchScope
{
  public:
    DispatchScope();
    ~DispatchScope();
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;
};

HWND GetFocusWindow();
void SetFocusWindow(HWND window);

bool IsAncestorOf(HWND ancestor, HWND window);
HWND TopLevelOf(HWND window);
// Shown, and every parent shown.
bool IsShownOnScreen(HWND window);
// Enabled, and every parent and the top-level window enabled: the window can take input.
bool IsEnabledForInput(HWND window);
// The direct child of `parent` with control id `id`, or null.
HWND FindChild(HWND parent, int id);

// Tells the backend, if one is selected.
void NotifyWindowChanged(HWND window, WindowChange change);
