#pragma once
// The window model: one WindowState per window or control, the single source of truth that the
// tool's code changes (through CWnd and the controls) and that backends show. An HWND points to
// one of these.
#include "platform/ui/Image.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WinUser.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class CWnd;
class CMenu;

enum class WindowKind
{
    Window,   // a plain window without control behaviour
    Dialog,   // a dialog, top-level or a child page
    Button,   // push button, check box, radio button or group box (by style)
    Link,     // a button drawn as a link that opens its URL when clicked
    ComboBox, // drop-down list
    Static,   // text, picture area or frame
    Progress,
    Animate,
    ToolTip,
};

WindowKind WindowKindOfClass(const std::wstring& className);

// What changed, so a backend can update only that.
enum class WindowChange
{
    Created,
    Destroyed,
    Text,
    Visible,
    Enabled,
    Check,
    Items,     // list entries
    Selection, // selected list entry
    Progress,  // position or range
    Image,
    Icon,
    Rect,
    Animation,
    Focus,
    DefaultButton,
    SystemMenu,
    Url,
    ToolTip,
    Painted,
};

struct AnimationState
{
    std::uint32_t clipId = 0;
    std::span<const unsigned char> clip; // the "AVI" resource; empty while no clip is open
    int frameCount = 0;
    bool playing = false;
    int fromFrame = 0;
    int toFrame = 0;
    int repeat = 0; // -1: endlessly
};

// One drawing operation recorded for a window: a filled rectangle or an image.
struct DrawOp
{
    enum class Kind
    {
        Fill,
        Image,
    };
    Kind kind = Kind::Fill;
    HWND painter = nullptr; // the window whose painting made it; its next paint replaces it
    RECT rect;              // in the window's client coordinates
    COLORREF color = 0;     // Fill
    ImageRef image;         // Image
};

struct PaintState
{
    bool invalid = false;
    // What the parent chose for this control's background in OnCtlColor: a colour, or none
    // (hollow: the parent's background shows through).
    std::optional<COLORREF> background;
    bool transparentText = false;
    std::vector<DrawOp> ops;
};

// An icon as the tool's code set it: the handle it gave, and the image shown (kept even if the
// tool's code destroys the icon later).
struct IconSlot
{
    HICON handle = nullptr;
    ImageRef image;
};

struct CWndDeleter
{
    void operator()(CWnd* wnd) const;
};
struct CMenuDeleter
{
    void operator()(CMenu* menu) const;
};

struct WindowState
{
    // Identity.
    std::wstring className;
    WindowKind kind = WindowKind::Window;
    int id = 0;
    DWORD style = 0;
    int templateId = 0; // dialogs created from a template resource
    std::wstring fontName;
    int fontPointSize = 0;

    // Tree: a child window has a parent; a top-level window may have an owner.
    HWND parent = nullptr;
    HWND owner = nullptr;
    std::vector<std::unique_ptr<WindowState>> children; // in tab order

    // Content.
    std::wstring text;
    bool visible = false;
    bool enabled = true;
    RECT rect; // parent client coordinates for a child, screen coordinates for a top-level window
    int check = BST_UNCHECKED;
    std::vector<std::wstring> items;
    int selection = -1;
    int rangeLow = 0;
    int rangeHigh = 100;
    int position = 0;
    IconSlot image; // button or static image
    IconSlot bigIcon, smallIcon;
    std::wstring url;
    std::wstring toolTip; // text a tool tip shows for this window
    AnimationState animation;

    // Dialogs.
    int defaultId = IDOK;
    bool closeEnabled = true; // the system menu's Close

    PaintState paint;

    // The C++ object that receives this window's messages: the dialog that created it, the member
    // control bound to it, or else its own stand-in object.
    CWnd* attached = nullptr;
    std::unique_ptr<CWnd, CWndDeleter> standIn;
    std::unique_ptr<CMenu, CMenuDeleter> systemMenu;

    bool IsChild() const { return (style & WS_CHILD) != 0; }
};
