// The test driver: input reaches a control only as a user's would, and the loop runs on
// virtual time.
#include "platform/ui/UserInput.h"
#include "platform/ui/WindowTree.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace uitest
{
namespace
{
using uitest::PrintTo;

// Control ids on the page; 35 is the closing label.
constexpr int kButton = 30;
constexpr int kCheck = 31;
constexpr int kRadioA = 32;
constexpr int kRadioB = 33;
constexpr int kList = 34;

class DriverTest : public HeadlessTest
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateIndirect(MakeTemplate(WS_POPUP | WS_VISIBLE, {})));
        // Radio A opens a group and the label's WS_GROUP ends it after radio B, so A and B make up
        // one group.
        ASSERT_TRUE(
            page.CreateIndirect(MakeTemplate(WS_CHILD | WS_VISIBLE,
                                             {PushButton(kButton), CheckBox(kCheck), Radio(kRadioA, WS_GROUP),
                                              Radio(kRadioB), Combo(kList), Label(35, L"end", WS_GROUP)}),
                                &frame));
        // Two entries: COM1 at index 0 and COM2 at index 1, which the selection test relies on.
        CComboBox* list = static_cast<CComboBox*>(page.GetDlgItem(kList));
        list->AddString(L"COM1");
        list->AddString(L"COM2");
    }

    // Looks a control up by id among the page's children and returns the raw handle the driver
    // works on.
    HWND Control(int id) const { return FindChild(page.m_hWnd, id); }

    // frame is the visible popup parent; page is the child dialog that records the commands it
    // receives.
    CDialogEx frame;
    CommandRecordingDialog page;
};

// taken is what Click itself returns; notified is whether BN_CLICKED reaches the page once the
// loop has run.
struct ClickCase
{
    const char* name;
    std::function<void(CWnd& page, CWnd& button)> beforeClick;
    std::function<void(CWnd& page, CWnd& button)> afterClick; // before the loop handles the click
    bool taken;
    bool notified;
};

class ClickTest : public DriverTest, public ::testing::WithParamInterface<ClickCase>
{
};

TEST_P(ClickTest, ReachesTheParentOnlyWhenTheControlCanTakeInput)
{
    CWnd& button = *page.GetDlgItem(kButton);
    if (GetParam().beforeClick)
        GetParam().beforeClick(page, button);
    // Click only queues the input, and its result says whether the control could take it at that
    // moment; the notification arrives in RunUntilIdle, which leaves room for afterClick to act in
    // between.
    EXPECT_EQ(driver.Click(Control(kButton)), GetParam().taken);
    if (GetParam().afterClick)
        GetParam().afterClick(page, button);
    driver.RunUntilIdle();

    if (GetParam().notified)
        EXPECT_THAT(page.commands, ::testing::ElementsAre(Command{kButton, BN_CLICKED}));
    else
        EXPECT_THAT(page.commands, ::testing::IsEmpty());
}

// In the last two cases Click returned true but no notification follows, so the control's state is
// checked again when the loop delivers the click.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClickTest,
    ::testing::Values(
        ClickCase{"ShownAndEnabled", nullptr, nullptr, true, true},
        ClickCase{"Disabled", [](CWnd&, CWnd& b) { b.EnableWindow(FALSE); }, nullptr, false, false},
        ClickCase{"Hidden", [](CWnd&, CWnd& b) { b.ShowWindow(SW_HIDE); }, nullptr, false, false},
        ClickCase{"PageHidden", [](CWnd& p, CWnd&) { p.ShowWindow(SW_HIDE); }, nullptr, false, false},
        ClickCase{"PageDisabled", [](CWnd& p, CWnd&) { p.EnableWindow(FALSE); }, nullptr, false, false},
        ClickCase{"DisabledBeforeTheLoopRuns", nullptr, [](CWnd&, CWnd& b) { b.EnableWindow(FALSE); }, true,
                  false},
        ClickCase{"DestroyedBeforeTheLoopRuns", nullptr, [](CWnd& p, CWnd&) { p.DestroyWindow(); }, true,
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DriverTest, TickClicksOnlyWhenTheBoxShowsTheOtherState)
{
    // The first Tick clicks the unchecked box; the second finds it already checked and returns
    // true without clicking, so only one command is recorded.
    EXPECT_TRUE(driver.Tick(Control(kCheck), true));
    driver.RunUntilIdle();
    EXPECT_TRUE(driver.Tick(Control(kCheck), true));
    driver.RunUntilIdle();
    EXPECT_EQ(driver.Check(Control(kCheck)), BST_CHECKED);
    EXPECT_THAT(page.commands, ::testing::ElementsAre(Command{kCheck, BN_CLICKED}));

    EXPECT_TRUE(driver.Tick(Control(kCheck), false));
    driver.RunUntilIdle();
    EXPECT_EQ(driver.Check(Control(kCheck)), BST_UNCHECKED);
    // Unticking adds the second command: two clicks over three Tick calls.
    EXPECT_EQ(page.commands.size(), 2u);
}

TEST_F(DriverTest, ClickingARadioButtonClearsTheOthersOfItsGroup)
{
    // Both clicks reach the page, and because A and B share a group, checking B clears A.
    driver.Click(Control(kRadioA));
    driver.RunUntilIdle();
    driver.Click(Control(kRadioB));
    driver.RunUntilIdle();
    EXPECT_EQ(driver.Check(Control(kRadioA)), BST_UNCHECKED);
    EXPECT_EQ(driver.Check(Control(kRadioB)), BST_CHECKED);
    EXPECT_THAT(page.commands,
                ::testing::ElementsAre(Command{kRadioA, BN_CLICKED}, Command{kRadioB, BN_CLICKED}));
}

TEST_F(DriverTest, SelectingAnEntryReportsTheChange)
{
    // Select finds the entry by its text; COM2 sits at index 1.
    EXPECT_TRUE(driver.Select(Control(kList), L"COM2"));
    driver.RunUntilIdle();
    EXPECT_EQ(driver.State(Control(kList)).selection, 1);
    EXPECT_THAT(page.commands, ::testing::ElementsAre(Command{kList, CBN_SELCHANGE}));

    // Only index 0 on the list is accepted and adds the second CBN_SELCHANGE; an index past the
    // two entries, an unknown text and a control that is no list are refused and add nothing.
    EXPECT_TRUE(PostSelectEntry(Control(kList), 0));
    EXPECT_FALSE(PostSelectEntry(Control(kList), 2));
    EXPECT_FALSE(driver.Select(Control(kList), L"COM3"));
    EXPECT_FALSE(PostSelectEntry(Control(kButton), 0));
    driver.RunUntilIdle();
    EXPECT_EQ(driver.State(Control(kList)).selection, 0);
    EXPECT_EQ(page.commands.size(), 2u);
}

TEST_F(DriverTest, FindControlPrefersTheOneOnScreen)
{
    // A second page carries a button with the same id, so FindControl has to choose between the
    // two by which page is shown.
    CommandRecordingDialog second;
    ASSERT_TRUE(second.CreateIndirect(PageTemplate({PushButton(kButton)}), &frame));
    EXPECT_EQ(driver.FindControl(kButton), Control(kButton));
    page.ShowWindow(SW_HIDE);
    second.ShowWindow(SW_SHOW);
    EXPECT_EQ(driver.FindControl(kButton), FindChild(second.m_hWnd, kButton));
    // An id that no window carries gives nullptr.
    EXPECT_EQ(driver.FindControl(999), nullptr);
}

TEST_F(DriverTest, RunUntilGivesUpWhenNothingCanHappenAndRunForMovesTheClockExactly)
{
    bool never = false;
    // With no timer and no input pending, nothing can make the predicate true, so RunUntil gives
    // up without moving the virtual clock.
    EXPECT_FALSE(driver.RunUntil([&] { return never; }));
    EXPECT_EQ(driver.NowMs(), 0u);

    // RunFor moves virtual time by exactly the amount given, here from 0 to 1234 ms.
    driver.RunFor(1234);
    EXPECT_EQ(driver.NowMs(), 1234u);
    // A predicate that is already true succeeds even when the second argument is 0.
    EXPECT_TRUE(driver.RunUntil([] { return true; }, 0));
}

TEST_F(DriverTest, ReadingAWindowThatIsGoneFailsLoudly)
{
    HWND button = Control(kButton);
    page.DestroyWindow();
    // The handle outlives its window: State throws invalid_argument instead of reporting stale
    // values, while IsOnScreen simply answers false.
    EXPECT_THROW(driver.State(button), std::invalid_argument);
    EXPECT_FALSE(driver.IsOnScreen(button));
}
} // namespace
} // namespace uitest
