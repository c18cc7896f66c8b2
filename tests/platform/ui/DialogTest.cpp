// Dialogs: modeless pages inside another dialog, creation from the resources, keyboard and
// default button, focus, the system menu's Close, geometry.
#include "platform/ui/WindowTree.h"
#include "tests/platform/ui/TestResources.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace uitest
{
namespace
{
using uitest::PrintTo;

// Checks dialog behaviour: child pages, resource templates, keys, focus, the system menu and
// geometry. PageDialog is a page created from a resource template inside a frame built from
// WizardTemplate. It counts its initialisations, records its show calls and binds check box 60, so
// a case can follow it through destruction and re-creation. KeyDialog only records the commands
// that keys produce, and KeyTest presses Enter, Escape and Space with different defaults, focus
// and enabled states. The modal cases run through driver.RunModal, whose callback runs while the
// modal loop is active.
constexpr int kBack = 70;
constexpr int kNext = 71;
constexpr int kConfirm = 72;
constexpr UINT_PTR kPageTimer = 5;

// The commands the keys make are recorded, not acted on.
using KeyDialog = CommandRecordingDialog;

class PageDialog : public CDialogEx
{
  public:
    // Rises by one for each OnInitDialog, so a re-created page shows 2.
    int initCount = 0;
    std::vector<BOOL> showCalls;
    CButton m_chkBox;

    BOOL OnInitDialog() override
    {
        CDialogEx::OnInitDialog();
        ++initCount;
        // Returning TRUE keeps the default focus handling of the base.
        return TRUE;
    }
    // Records only the WM_SHOWWINDOW messages that arrive; showing a page that is already shown
    // sends none.
    void OnShowWindow(BOOL show, UINT status)
    {
        CDialogEx::OnShowWindow(show, status);
        showCalls.push_back(show);
    }
    // The binding is made again at each creation, so m_chkBox follows whichever window the page
    // has now.
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, 60, m_chkBox); }
    const MessageMap* GetMessageMap() const override
    {
        static const MessageMap map(CDialogEx::GetMessageMap(),
                                    {msgmap::ShowWindow(&PageDialog::OnShowWindow)});
        return &map;
    }
};

// Controls in tab order: kConfirm, Back, Next, Cancel, OK. BS_DEFPUSHBUTTON makes OK the default,
// and WS_SYSMENU gives the dialog a system menu.
DialogTemplate WizardTemplate()
{
    return MakeTemplate(WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU,
                        {CheckBox(kConfirm), PushButton(kBack), PushButton(kNext), PushButton(IDCANCEL),
                         PushButton(IDOK, BS_DEFPUSHBUTTON)});
}

class DialogTest : public HeadlessTest
{
  protected:
    // Registers the test resources before each case, so that kPageDialogId and kPopupDialogId can
    // be found.
    void SetUp() override { RegisterTestResources(); }
};

TEST_F(DialogTest, AModelessPageLivesInsideItsParentUntilDestroyedAndCanBeCreatedAgain)
{
    CDialogEx frame;
    ASSERT_TRUE(frame.CreateIndirect(WizardTemplate()));
    PageDialog page;

    ASSERT_TRUE(page.Create(kPageDialogId, &frame));
    EXPECT_EQ(page.GetParent(), &frame);
    // The window record also shows the parent and the resource id the page was created from.
    EXPECT_EQ(page.m_hWnd->parent, frame.m_hWnd);
    EXPECT_EQ(page.m_hWnd->templateId, static_cast<int>(kPageDialogId));
    EXPECT_FALSE(IsShownOnScreen(page.m_hWnd)); // the page template is not WS_VISIBLE
    EXPECT_EQ(page.m_chkBox.m_hWnd, FindChild(page.m_hWnd, 60));

    page.ShowWindow(SW_SHOW);
    page.ShowWindow(SW_SHOW);
    page.ShowWindow(SW_HIDE);
    // The second SW_SHOW left nothing in showCalls, because the page was already shown.
    EXPECT_THAT(page.showCalls, ::testing::ElementsAre(TRUE, FALSE));

    HWND first = page.m_hWnd;
    // The timer is still pending when the page is destroyed.
    page.SetTimer(kPageTimer, 100);
    EXPECT_TRUE(page.DestroyWindow());
    EXPECT_FALSE(IsWindow(first));
    EXPECT_EQ(page.m_hWnd, nullptr);
    EXPECT_EQ(page.m_chkBox.m_hWnd, nullptr);
    // The frame still has its five template controls, and the destroyed page is no longer among
    // its children.
    EXPECT_TRUE(frame.m_hWnd->children.size() == 5u);
    // With no window left, a second DestroyWindow fails.
    EXPECT_FALSE(page.DestroyWindow());

    ASSERT_TRUE(page.Create(kPageDialogId, &frame));
    EXPECT_EQ(page.initCount, 2);
    EXPECT_EQ(page.m_chkBox.m_hWnd, FindChild(page.m_hWnd, 60));
}

TEST_F(DialogTest, APageGoesWithItsParentAndAMissingTemplateCreatesNothing)
{
    auto frame = std::make_unique<CDialogEx>();
    ASSERT_TRUE(frame->CreateIndirect(WizardTemplate()));
    PageDialog page;
    // 4242 names no template, so nothing is created and the page can still be created afterwards.
    EXPECT_FALSE(page.Create(4242, frame.get()));
    ASSERT_TRUE(page.Create(kPageDialogId, frame.get()));

    // Destroying the frame takes the page's window with it, so no windows remain.
    frame.reset();
    EXPECT_EQ(page.m_hWnd, nullptr);
    EXPECT_EQ(LiveWindowCount(), 0u);
}

TEST_F(DialogTest, AModalDialogFromTheResourcesEndsWithItsDefaultButton)
{
    CDialogEx dialog(kPopupDialogId);
    const INT_PTR result =
        driver.RunModal(dialog,
                        [&]
                        {
                            EXPECT_EQ(driver.Text(driver.FindControl(50)), L"From the resources");
                            // Enter presses the template's default button, which ends the run with
                            // IDOK.
                            EXPECT_TRUE(driver.PressKey(dialog.m_hWnd, VK_RETURN));
                        });
    EXPECT_EQ(result, IDOK);
}

struct KeyCase
{
    const char* name;
    // Runs after creation and before the key; nullptr means no setup.
    std::function<void(KeyDialog&)> prepare;
    WPARAM key;
    std::vector<Command> commands;
};

class KeyTest : public DialogTest, public ::testing::WithParamInterface<KeyCase>
{
};

TEST_P(KeyTest, DialogKeysPressTheButtonAUserWouldExpect)
{
    KeyDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(WizardTemplate()));
    if (GetParam().prepare)
        GetParam().prepare(dialog);
    EXPECT_TRUE(driver.PressKey(dialog.m_hWnd, GetParam().key));
    driver.RunUntilIdle();
    EXPECT_EQ(dialog.commands, GetParam().commands);
}

// Enter presses a focused push button rather than the default, and a disabled default takes no
// Enter. Escape acts only through an enabled, visible Cancel.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTest,
    ::testing::Values(KeyCase{"EnterPressesTheTemplatesDefault", nullptr, VK_RETURN, {{IDOK, BN_CLICKED}}},
                      KeyCase{"EnterPressesTheChosenDefault",
                              [](KeyDialog& d) { d.SetDefID(kNext); },
                              VK_RETURN,
                              {{kNext, BN_CLICKED}}},
                      KeyCase{"EnterWithTheDefaultDisabledDoesNothing",
                              [](KeyDialog& d)
                              {
                                  d.SetDefID(kNext);
                                  d.GetDlgItem(kNext)->EnableWindow(FALSE);
                              },
                              VK_RETURN,
                              {}},
                      KeyCase{"EnterOnAFocusedPushButtonPressesIt",
                              [](KeyDialog& d) { d.GotoDlgCtrl(d.GetDlgItem(kBack)); },
                              VK_RETURN,
                              {{kBack, BN_CLICKED}}},
                      KeyCase{"EscapePressesCancel", nullptr, VK_ESCAPE, {{IDCANCEL, BN_CLICKED}}},
                      KeyCase{"EscapeWithCancelDisabledDoesNothing",
                              [](KeyDialog& d) { d.GetDlgItem(IDCANCEL)->EnableWindow(FALSE); },
                              VK_ESCAPE,
                              {}},
                      KeyCase{"EscapeWithCancelHiddenDoesNothing",
                              [](KeyDialog& d) { d.GetDlgItem(IDCANCEL)->ShowWindow(SW_HIDE); },
                              VK_ESCAPE,
                              {}},
                      KeyCase{"SpaceClicksTheFocusedBox",
                              [](KeyDialog& d) { d.GotoDlgCtrl(d.GetDlgItem(kConfirm)); },
                              VK_SPACE,
                              {{kConfirm, BN_CLICKED}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogTest, SettingTheDefaultButtonMovesTheDefaultLook)
{
    CDialogEx dialog;
    ASSERT_TRUE(dialog.CreateIndirect(WizardTemplate()));
    // The default's id is in the low word and DC_HASDEFID in the high word, because OK carries
    // BS_DEFPUSHBUTTON in the template.
    EXPECT_EQ(dialog.SendMessage(DM_GETDEFID), MAKELPARAM(IDOK, DC_HASDEFID));

    // Moving the default also moves the BS_DEFPUSHBUTTON style; the check box keeps its own button
    // type.
    dialog.SendMessage(DM_SETDEFID, kNext);
    EXPECT_EQ(LOWORD(dialog.SendMessage(DM_GETDEFID)), kNext);
    EXPECT_EQ(FindChild(dialog.m_hWnd, kNext)->style & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    EXPECT_EQ(FindChild(dialog.m_hWnd, IDOK)->style & BS_TYPEMASK, BS_PUSHBUTTON);
    EXPECT_EQ(FindChild(dialog.m_hWnd, kConfirm)->style & BS_TYPEMASK, BS_AUTOCHECKBOX);
}

TEST_F(DialogTest, NextDialogControlMovesTheFocus)
{
    CDialogEx dialog;
    dialog.InitModalIndirect(WizardTemplate());
    driver.RunModal(dialog,
                    [&]
                    {
                        EXPECT_EQ(CWnd::GetFocus(),
                                  dialog.GetDlgItem(kConfirm)); // the first tab stop after start-up
                        // Passing a window handle with lParam TRUE focuses that control directly.
                        dialog.SendMessage(WM_NEXTDLGCTL,
                                           reinterpret_cast<WPARAM>(dialog.GetDlgItem(IDOK)->m_hWnd), TRUE);
                        EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(IDOK));

                        dialog.GetDlgItem(kNext)->EnableWindow(FALSE);
                        // With lParam FALSE and wParam 1, focus moves to the previous tab stop,
                        // skipping disabled controls.
                        dialog.SendMessage(WM_NEXTDLGCTL, 1, FALSE); // backwards from OK
                        EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(IDCANCEL));
                        dialog.SendMessage(WM_NEXTDLGCTL, 1, FALSE); // over the disabled Next
                        EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(kBack));
                        // From Back to kConfirm, then past the first control round to IDOK, the
                        // last one.
                        dialog.SendMessage(WM_NEXTDLGCTL, 1, FALSE);
                        dialog.SendMessage(WM_NEXTDLGCTL, 1, FALSE); // wraps around
                        EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(IDOK));
                        dialog.EndDialog(IDOK);
                    });
}

TEST_F(DialogTest, TheSystemMenusCloseEndsTheRunOnlyWhileEnabled)
{
    CDialogEx dialog;
    dialog.InitModalIndirect(WizardTemplate());
    const INT_PTR result = driver.RunModal(
        dialog,
        [&]
        {
            // WS_SYSMENU in the template is why the menu exists here.
            CMenu* menu = dialog.GetSystemMenu(FALSE);
            ASSERT_NE(menu, nullptr);
            // EnableMenuItem returns the item's earlier state; while Close is greyed, CloseWindow
            // is refused.
            EXPECT_EQ(menu->EnableMenuItem(SC_CLOSE, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
            EXPECT_FALSE(driver.CloseWindow(dialog.m_hWnd));
            EXPECT_EQ(menu->EnableMenuItem(0xF020, MF_BYCOMMAND | MF_ENABLED), static_cast<UINT>(-1));

            // Re-enabling reports the greyed state set just before.
            EXPECT_EQ(menu->EnableMenuItem(SC_CLOSE, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
            dialog.GetDlgItem(IDCANCEL)->EnableWindow(FALSE); // Close acts as Cancel, so it does nothing
            // The close request is accepted, but with Cancel disabled it ends nothing, and the
            // dialog is still shown once the loop drains.
            EXPECT_TRUE(driver.CloseWindow(dialog.m_hWnd));
            driver.RunUntilIdle();
            EXPECT_TRUE(IsShownOnScreen(dialog.m_hWnd));

            dialog.GetDlgItem(IDCANCEL)->EnableWindow(TRUE);
            EXPECT_TRUE(driver.CloseWindow(dialog.m_hWnd));
        });
    // The final Close ended the run as Cancel would.
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(DialogTest, PagesHaveNoSystemMenu)
{
    CDialogEx frame;
    ASSERT_TRUE(frame.CreateIndirect(WizardTemplate()));
    PageDialog page;
    ASSERT_TRUE(page.Create(kPageDialogId, &frame));
    EXPECT_EQ(page.GetSystemMenu(FALSE), nullptr);
}

TEST_F(DialogTest, GeometryConvertsDialogUnitsAndCoordinates)
{
    DialogTemplate frameTemplate = WizardTemplate();
    frameTemplate.x = 40; // 60 pixels
    frameTemplate.y = 16; // 26 pixels
    CDialogEx frame;
    ASSERT_TRUE(frame.CreateIndirect(frameTemplate));

    // The third control: 10, 42 dialog units, 60 x 14.
    CRect rect;
    frame.GetDlgItem(kNext)->GetWindowRect(&rect);
    // Here x scales by 3/2 and y by 13/8, as 40 to 60 and 16 to 26 show. So left 10 becomes 15,
    // top 42 becomes 68 (68.25 cut down), right 70 becomes 105 and bottom 56 becomes 91. Each is
    // then offset by the frame's 60, 26 on screen.
    EXPECT_EQ(rect, CRect(60 + 15, 26 + 68, 60 + 105, 26 + 91));
    frame.ScreenToClient(&rect);
    EXPECT_EQ(rect, CRect(15, 68, 105, 91));

    PageDialog page;
    ASSERT_TRUE(page.Create(kPageDialogId, &frame));
    CRect before;
    page.GetWindowRect(&before);
    // A child's MoveWindow takes coordinates in its parent's client area, so the page's screen
    // corner is the frame origin plus 112, 7.
    page.MoveWindow(112, 7, before.Width(), before.Height());
    CRect after;
    page.GetWindowRect(&after);
    EXPECT_EQ(after.TopLeft(), CPoint(60 + 112, 26 + 7));
}
} // namespace
} // namespace uitest
