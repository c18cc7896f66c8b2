// Data exchange between a dialog's members and its controls: texts, radio groups, check boxes
// and control bindings.
#include "platform/ui/WindowTree.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace uitest
{
namespace
{
using uitest::PrintTo;

// Checks how DoDataExchange moves values between an ExchangeDialog's members and its controls. The
// fixture creates the dialog inside a frame, and that creation loads the members into the
// controls. UpdateData(TRUE) saves the controls into the members, and UpdateData(FALSE) loads them
// again. The radio index counts only the buttons from kRadioFirst up to the next WS_GROUP. Later
// cases check that a bound member and GetDlgItem share one window, that a re-created window is
// bound again, and that a control missing from the template makes the exchange fail.
constexpr int kName = 40;
constexpr int kRadioFirst = 41; // 41, 42, a label, 43: one group
constexpr int kRadioSecond = 42;
constexpr int kRadioThird = 43;
constexpr int kOtherGroupRadio = 45;
constexpr int kConfirm = 46;
constexpr int kButton = 47;
constexpr int kList = 48;
constexpr int kMissing = 99;

// WS_GROUP on kRadioFirst opens the radio group and WS_GROUP on kOtherGroupRadio ends it, so the
// group holds 41, 42 and 43, with label 44 between the last two.
DialogTemplate ExchangeTemplate()
{
    return MakeTemplate(WS_CHILD | WS_VISIBLE,
                        {Label(kName, L"from the template"), Radio(kRadioFirst, WS_GROUP),
                         Radio(kRadioSecond), Label(44, L"between"), Radio(kRadioThird),
                         Radio(kOtherGroupRadio, WS_GROUP), CheckBox(kConfirm, WS_GROUP), PushButton(kButton),
                         Combo(kList)});
}

class ExchangeDialog : public CDialogEx
{
  public:
    CString m_strName = L"member text";
    // An index into the radio group: 1 selects kRadioSecond when the dialog is created, and -1
    // means no button is checked.
    int m_nOption = 1;
    CButton m_btnAction;
    CComboBox m_cmbList;
    CButton m_btnMissing;
    // Left false so that creation binds only controls the template has; setting it adds a binding
    // for kMissing, which no template control carries.
    bool exchangeMissing = false;

  protected:
    // Runs at creation and on each UpdateData; dx carries the direction, so the same bindings
    // serve both loading and saving.
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Text(dx, kName, m_strName);
        DDX_Radio(dx, kRadioFirst, m_nOption);
        if (exchangeMissing)
            DDX_Control(dx, kMissing, m_btnMissing);
        DDX_Control(dx, kButton, m_btnAction);
        DDX_Control(dx, kList, m_cmbList);
    }
};

class DataExchangeTest : public HeadlessTest
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateIndirect(MakeTemplate(WS_POPUP | WS_VISIBLE, {})));
        ASSERT_TRUE(dialog.CreateIndirect(ExchangeTemplate(), &frame));
    }
    // Returns the child's window record, whose text and check fields the cases read directly.
    HWND Control(int id) const { return FindChild(dialog.m_hWnd, id); }
    // Check states of the three grouped radios in template order, so a case can compare them with
    // a list such as {0, 1, 0}.
    std::vector<int> GroupChecks() const
    {
        return {Control(kRadioFirst)->check, Control(kRadioSecond)->check, Control(kRadioThird)->check};
    }

    CDialogEx frame;
    ExchangeDialog dialog;
};

TEST_F(DataExchangeTest, InitialisationLoadsTheMembersIntoTheControls)
{
    EXPECT_EQ(Control(kName)->text, L"member text");
    // Creation loaded m_nOption = 1, so only the second button of the group is checked.
    EXPECT_THAT(GroupChecks(), ::testing::ElementsAre(BST_UNCHECKED, BST_CHECKED, BST_UNCHECKED));
}

TEST_F(DataExchangeTest, SavingCopiesWhatTheUserChangedIntoTheMembers)
{
    dialog.GetDlgItem(kName)->SetWindowText(L"typed");
    driver.Click(Control(kRadioThird));
    driver.RunUntilIdle();

    // UpdateData(TRUE) returns true only when every binding in DoDataExchange succeeds.
    EXPECT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.m_strName, L"typed");
    EXPECT_EQ(dialog.m_nOption, 2); // the label between the radio buttons is not counted
}

struct RadioLoad
{
    const char* name;
    int value;
    std::vector<int> checks;
};

class RadioLoadTest : public DataExchangeTest, public ::testing::WithParamInterface<RadioLoad>
{
};

TEST_P(RadioLoadTest, LoadingChecksExactlyTheChosenButtonOfTheGroup)
{
    // A radio outside the group is checked first, to show that loading the group leaves it as it
    // was.
    dialog.GetDlgItem(kOtherGroupRadio)->SendMessage(BM_SETCHECK, BST_CHECKED);
    dialog.m_nOption = GetParam().value;
    // Loading -1 clears all three buttons; loading 0, 1 or 2 checks exactly that button.
    dialog.UpdateData(FALSE);
    EXPECT_EQ(GroupChecks(), GetParam().checks);
    EXPECT_EQ(Control(kOtherGroupRadio)->check, BST_CHECKED);

    // Seven is no index of the group, so the save must overwrite it; in the "None" case it comes
    // back as -1.
    dialog.m_nOption = 7;
    dialog.UpdateData(TRUE);
    EXPECT_EQ(dialog.m_nOption, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Values, RadioLoadTest,
                         ::testing::Values(RadioLoad{"None", -1, {0, 0, 0}}, RadioLoad{"First", 0, {1, 0, 0}},
                                           RadioLoad{"Second", 1, {0, 1, 0}},
                                           RadioLoad{"Third", 2, {0, 0, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataExchangeTest, ABoundControlAndGetDlgItemShareOneWindow)
{
    EXPECT_EQ(dialog.m_btnAction.m_hWnd, Control(kButton));
    // GetDlgItem hands back the bound member itself, so a change made through either one shows
    // through the other.
    EXPECT_EQ(dialog.GetDlgItem(kButton), &dialog.m_btnAction);
    dialog.m_btnAction.EnableWindow(FALSE);
    EXPECT_FALSE(dialog.GetDlgItem(kButton)->IsWindowEnabled());

    dialog.m_cmbList.AddString(L"COM3");
    EXPECT_EQ(static_cast<CComboBox*>(dialog.GetDlgItem(kList))->GetCount(), 1);
}

TEST_F(DataExchangeTest, ARecreatedWindowIsBoundAgain)
{
    HWND first = Control(kButton);
    // Destroying the dialog also clears the bound members' window handles.
    dialog.DestroyWindow();
    EXPECT_EQ(dialog.m_btnAction.m_hWnd, nullptr);
    EXPECT_FALSE(IsWindow(first));

    // Creating the dialog again runs the exchange again, binding m_btnAction to the new button
    // window.
    ASSERT_TRUE(dialog.CreateIndirect(ExchangeTemplate(), &frame));
    EXPECT_EQ(dialog.m_btnAction.m_hWnd, Control(kButton));
    EXPECT_EQ(dialog.GetDlgItem(kButton), &dialog.m_btnAction);
}

TEST_F(DataExchangeTest, AMissingControlFailsTheExchangeButTheOthersStillHappen)
{
    dialog.exchangeMissing = true;
    dialog.GetDlgItem(kName)->SetWindowText(L"typed");
    // The kMissing binding fails, so UpdateData reports false, but the text exchanged before it
    // has still been saved.
    EXPECT_FALSE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.m_strName, L"typed");
}

TEST_F(DataExchangeTest, AControlOutlivedByItsWindowLeavesAStandInOfTheSameKind)
{
    HWND window;
    {
        ExchangeDialog shortLived;
        ASSERT_TRUE(shortLived.CreateIndirect(ExchangeTemplate(), &frame));
        window = FindChild(shortLived.m_hWnd, kButton);
        // Once unsubclassed, the member no longer owns the window: FromHandle still yields a
        // CButton for it, but a different object from the member.
        shortLived.m_btnAction.UnsubclassWindow();
        EXPECT_NE(dynamic_cast<CButton*>(CWnd::FromHandle(window)), nullptr);
        EXPECT_NE(CWnd::FromHandle(window), &shortLived.m_btnAction);
    }
    EXPECT_FALSE(IsWindow(window)); // the dialog object took its window with it
}
} // namespace
} // namespace uitest
