#pragma once
// Dialogs: created from a dialog template, either modal (DoModal runs a message loop until
// EndDialog) or modeless (Create, e.g. a page inside another dialog, until DestroyWindow).
#include "platform/res/DialogTemplate.h"
#include "platform/ui/Wnd.h"

#include <optional>

class CDialog : public CWnd
{
  public:
    CDialog() = default;
    // The template is looked up by id in the resource chain when the window is created.
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);

    // Runs the dialog modally; returns the EndDialog result, or -1 when the window could not be
    // created (no such template).
    virtual INT_PTR DoModal();
    // Makes DoModal use `dialogTemplate` instead of looking its id up.
    BOOL InitModalIndirect(const DialogTemplate& dialogTemplate, CWnd* parent = nullptr);
    // Creates the dialog modelessly; a template with WS_CHILD becomes a child window of `parent`.
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    BOOL CreateIndirect(const DialogTemplate& dialogTemplate, CWnd* parent = nullptr);
    // Ends the modal run with `result` once the running handler returns; hides the dialog. Called
    // from OnInitDialog, it keeps a visible template from being shown at all.
    void EndDialog(int result);

    // Called when the window and its controls exist; the default loads the members into the
    // controls (UpdateData(FALSE)). TRUE lets the focus go to the first control.
    virtual BOOL OnInitDialog();

    void GotoDlgCtrl(CWnd* control);
    void SetDefID(UINT id);

    // Enter, Esc and Space as a dialog handles them.
    BOOL PreTranslateMessage(MSG* msg) override;
    const MessageMap* GetMessageMap() const override;

  protected:
    // The defaults end the modal run: OnOK with IDOK after saving the controls into the members,
    // OnCancel with IDCANCEL.
    virtual void OnOK();
    virtual void OnCancel();

  private:
    BOOL CreateWindows(const DialogTemplate& dialogTemplate, int templateId, CWnd* parent, HWND owner);
    std::optional<DialogTemplate> FindTemplate() const;

    UINT m_templateId = 0;
    std::optional<DialogTemplate> m_indirectTemplate;
    CWnd* m_pParentWnd = nullptr;
    // EndDialog was called since the window was created.
    bool m_ended = false;
    int m_modalResult = -1;
};

// The extended dialog class of the tool's dialogs; behaves as CDialog.
class CDialogEx : public CDialog
{
  public:
    using CDialog::CDialog;
    CDialogEx() = default;
};

// The window of the innermost dialog running modally, or null.
HWND CurrentModalDialogWindow();
