#pragma once
// A small dialog with every kind of control the window model holds. It records the commands its
// controls send and paints the way the wizard's frame does: a marker static filled with a brush,
// a label on a hollow brush, an image of an image list drawn into a picture area, and its own
// background in a colour of its own (so a see-through control can be told from an opaque one).
#include "platform/res/DialogTemplate.h"
#include "platform/ui/Ui.h"
#include "platform/ui/WindowTree.h"

#include <vector>

namespace qttest
{
enum ControlId : int
{
    kLabel = 1000, // "&Name:", its mnemonic leads to the list after it
    kCombo,
    kCheck,
    kRadioX,
    kRadioY,
    kProgress,
    kPicture,
    kLink,
    kAnimation,
    kIconButton,
    kMarker,
    kClearLabel,
    kApply,
};

inline constexpr COLORREF kDialogColour = RGB(200, 230, 200);
inline constexpr COLORREF kCurrentColour = RGB(166, 202, 240);
inline constexpr COLORREF kFinishColour = RGB(255, 174, 201);
inline constexpr wchar_t kManualUrl[] = L".\\Manual-en.pdf";
inline constexpr wchar_t kRefreshTip[] = L"Search the ports again";

DialogTemplate ControlTemplate();

class ControlDialog : public CDialogEx
{
  public:
    struct Command
    {
        int id;
        UINT code;
        bool operator==(const Command&) const = default;
    };

    // Creates the dialog modelessly, shown. Clip 8102, bitmap 8105 and icon 8103 come from the
    // resource chain (a language library).
    ControlDialog();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    const MessageMap* GetMessageMap() const override;

    void OnPaint();
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);

    HWND Item(int id) const { return FindChild(m_hWnd, id); }

    std::vector<Command> commands;
    int timerTicks = 0;
    COLORREF markerColour = kCurrentColour;
    CImageList steps;
    CToolTipCtrl tip;

  private:
    CBrush m_current{kCurrentColour};
    CBrush m_finish{kFinishColour};
    CBrush m_background{kDialogColour};
};
} // namespace qttest
