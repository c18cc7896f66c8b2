/*
 * Runs dialogs modally and modelessly over windows built from a template. DoModal copies the
 * template without WS_CHILD, and a ModalRun pushes the dialog on a stack and disables the owner
 * for the whole run; CreateWindows builds and binds the windows and calls OnInitDialog, then the
 * modal loop runs until EndDialog sets m_ended or the window is gone. EndDialog only records the
 * result and hides the window; destroying it is left to ModalRun's destructor.
 * CurrentModalDialogWindow reads the top of the stack.
 */
#include "platform/ui/Dialog.h"

#include "platform/res/DialogResource.h"
#include "platform/ui/DialogBuilder.h"
#include "platform/ui/DialogKeys.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/WindowTree.h"

#include <algorithm>
#include <vector>

namespace
{
std::vector<CDialog*>& ModalDialogs()
{
    static std::vector<CDialog*> dialogs;
    return dialogs;
}

// One modal run: the owner takes no input while it lasts; afterwards the owner is enabled again
// and the dialog's window destroyed, also when the run is left by an exception.
class ModalRun
{
  public:
    ModalRun(CDialog& dialog, HWND owner) : m_dialog(dialog), m_owner(owner)
    {
        ModalDialogs().push_back(&dialog);
        // Only an owner that was enabled is disabled and later enabled again, so an owner that was
        // already disabled stays so.
        m_ownerDisabled = IsWindow(owner) && owner->enabled;
        if (m_ownerDisabled)
            CWnd::FromHandle(owner)->EnableWindow(FALSE);
    }
    ~ModalRun()
    {
        if (m_ownerDisabled && IsWindow(m_owner))
            CWnd::FromHandle(m_owner)->EnableWindow(TRUE);
        m_dialog.DestroyWindow();
        // This dialog's own entry is removed wherever it sits in the stack.
        ModalDialogs().erase(std::find(ModalDialogs().begin(), ModalDialogs().end(), &m_dialog));
    }
    ModalRun(const ModalRun&) = delete;
    ModalRun& operator=(const ModalRun&) = delete;

  private:
    CDialog& m_dialog;
    HWND m_owner;
    bool m_ownerDisabled = false;
};
} // namespace

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_pParentWnd(parent) {}

std::optional<DialogTemplate> CDialog::FindTemplate() const
{
    return m_indirectTemplate ? m_indirectTemplate : LoadDialogTemplate(m_templateId);
}

INT_PTR CDialog::DoModal()
{
    const auto dialogTemplate = FindTemplate();
    // A missing template, or a dialog whose window already exists, returns -1 without running.
    if (!dialogTemplate || IsWindow(m_hWnd))
        return -1;
    // The owner is the parent's top-level window, so a parent that is itself a child still
    // disables the whole window around it.
    HWND owner = m_pParentWnd ? TopLevelOf(m_pParentWnd->m_hWnd) : nullptr;
    // The result stays -1 unless EndDialog runs.
    m_modalResult = -1;
    ModalRun run(*this, owner);
    DialogTemplate popup = *dialogTemplate;
    popup.style &= ~WS_CHILD;
    if (!CreateWindows(popup, static_cast<int>(m_templateId), nullptr, owner))
        return m_ended ? m_modalResult : -1;
    HWND window = m_hWnd;
    // A dialog that ended during its initialisation is never shown and returns at once.
    if (!m_ended && IsWindow(window))
    {
        ShowWindow(SW_SHOWNORMAL);
        RunModalLoop([this, window] { return m_ended || !IsWindow(window); });
    }
    return m_modalResult;
}

BOOL CDialog::InitModalIndirect(const DialogTemplate& dialogTemplate, CWnd* parent)
{
    m_indirectTemplate = dialogTemplate;
    m_pParentWnd = parent;
    return TRUE;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    if (IsWindow(m_hWnd))
        return FALSE;
    const auto dialogTemplate = LoadDialogTemplate(templateId);
    if (!dialogTemplate)
        return FALSE;
    m_templateId = templateId;
    return CreateWindows(*dialogTemplate, static_cast<int>(templateId), parent, nullptr);
}

BOOL CDialog::CreateIndirect(const DialogTemplate& dialogTemplate, CWnd* parent)
{
    if (IsWindow(m_hWnd))
        return FALSE;
    return CreateWindows(dialogTemplate, 0, parent, nullptr);
}

BOOL CDialog::CreateWindows(const DialogTemplate& dialogTemplate, int templateId, CWnd* parent, HWND owner)
{
    m_pParentWnd = parent ? parent : m_pParentWnd;
    HWND parentWindow = parent ? parent->m_hWnd : nullptr;
    // Without an explicit owner, the parent's window is also the owner.
    HWND window = BuildDialogWindows(dialogTemplate, templateId, parentWindow, owner ? owner : parentWindow);
    AttachCreatedWindow(window);
    // Reset before OnInitDialog so that an EndDialog call inside it is seen afterwards.
    m_ended = false;
    const BOOL focusFirst = OnInitDialog();
    if (!IsWindow(window))
        return FALSE;
    // A TRUE from OnInitDialog moves focus to the first control, but only for dialogs that are not
    // child windows.
    if (focusFirst && !window->IsChild())
        SendMessage(WM_NEXTDLGCTL, 0, FALSE);
    if ((dialogTemplate.style & WS_VISIBLE) && !m_ended)
        ShowWindow(SW_SHOW);
    return IsWindow(window) ? TRUE : FALSE;
}

void CDialog::EndDialog(int result)
{
    m_modalResult = result;
    m_ended = true;
    ShowWindow(SW_HIDE);
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::GotoDlgCtrl(CWnd* control)
{
    if (control)
        SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control->m_hWnd), TRUE);
}

void CDialog::SetDefID(UINT id)
{
    SendMessage(DM_SETDEFID, id);
}

BOOL CDialog::PreTranslateMessage(MSG* msg)
{
    // Only key-down messages for a live dialog that is not a child window are considered.
    if (!msg || msg->message != WM_KEYDOWN || !IsWindow(m_hWnd) || m_hWnd->IsChild())
        return FALSE;
    // The key must be aimed at the dialog itself or one of its descendants.
    if (msg->hwnd != m_hWnd && !IsAncestorOf(m_hWnd, msg->hwnd))
        return FALSE;
    return HandleDialogKey(m_hWnd, msg->wParam) ? TRUE : FALSE;
}

const MessageMap* CDialog::GetMessageMap() const
{
    // Chained to CWnd's map, so messages not listed here fall through to it; OK and Cancel clicks
    // reach OnOK and OnCancel.
    static const MessageMap map(CWnd::GetMessageMap(),
                                {
                                    msgmap::Command(BN_CLICKED, IDOK, &CDialog::OnOK),
                                    msgmap::Command(BN_CLICKED, IDCANCEL, &CDialog::OnCancel),
                                });
    return &map;
}

void CDialog::OnOK()
{
    // A save that fails validation keeps the dialog open.
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

HWND CurrentModalDialogWindow()
{
    const auto& dialogs = ModalDialogs();
    // The most recently started run that is still going; null when no modal run is active.
    return dialogs.empty() ? nullptr : dialogs.back()->m_hWnd;
}
