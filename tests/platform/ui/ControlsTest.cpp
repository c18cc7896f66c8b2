// The controls: lists, progress bars, animations, links, tool tips and images on buttons; the
// methods and the messages sent by hand do the same.
#include "platform/ui/WindowTree.h"
#include "tests/platform/ui/TestResources.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace uitest
{
namespace
{
using uitest::PrintTo;

// Control ids in the dialog template. The check box is not subclassed and is reached through
// GetDlgItem.
constexpr int kList = 20;
constexpr int kBar = 21;
constexpr int kClip = 22;
constexpr int kLink = 23;
constexpr int kRefresh = 24;
constexpr int kBox = 25;

class ControlsTest : public HeadlessTest
{
  protected:
    // Resources are registered before the dialog is made, because the clip, the icon and the
    // tool-tip text are later loaded by id. Each wrapper subclasses its child so that its methods
    // act on the control the template made.
    void SetUp() override
    {
        RegisterTestResources();
        ASSERT_TRUE(dialog.CreateIndirect(
            MakeTemplate(WS_POPUP | WS_VISIBLE, {Combo(kList), Progress(kBar), Animation(kClip), Link(kLink),
                                                 PushButton(kRefresh), CheckBox(kBox)})));
        list.SubclassWindow(Control(kList));
        bar.SubclassWindow(Control(kBar));
        clip.SubclassWindow(Control(kClip));
        link.SubclassWindow(Control(kLink));
        refresh.SubclassWindow(Control(kRefresh));
    }
    // The returned handle also gives the tests the headless backend's own record of the window:
    // animation, url, rect, toolTip and image.
    HWND Control(int id) const { return FindChild(dialog.m_hWnd, id); }

    CDialogEx dialog;
    CComboBox list;
    CProgressCtrl bar;
    CAnimateCtrl clip;
    CLinkButton link;
    CButton refresh;
};

TEST_F(ControlsTest, AListKeepsItsEntriesAndOneSelection)
{
    EXPECT_EQ(list.GetCurSel(), CB_ERR);
    EXPECT_EQ(list.AddString(L"Korvantis E (ttyUSB0)"), 0);
    EXPECT_EQ(list.AddString(L"TORVA PLC (ttyACM1)"), 1);
    EXPECT_EQ(list.SendMessage(CB_GETCOUNT), 2);

    EXPECT_EQ(list.SetCurSel(1), 1);
    CString text;
    list.GetLBText(list.GetCurSel(), text);
    EXPECT_EQ(text, L"TORVA PLC (ttyACM1)");

    // Index 2 does not exist among 2 entries. The call fails and also clears the selection, which
    // was 1.
    EXPECT_EQ(list.SetCurSel(2), CB_ERR);
    EXPECT_EQ(list.GetCurSel(), CB_ERR);
    EXPECT_EQ(list.GetLBTextLen(5), CB_ERR);
    // An invalid index gives empty text instead of keeping the earlier value.
    list.GetLBText(-1, text);
    EXPECT_EQ(text, L"");

    list.SetCurSel(0);
    // ResetContent also drops the selection set just before it.
    list.ResetContent();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetCurSel(), CB_ERR);
}

struct ProgressStep
{
    const char* name;
    std::function<int(CProgressCtrl&)> act; // returns what the call returned
    int returned;
    int position;
};

class ProgressTest : public ControlsTest, public ::testing::WithParamInterface<ProgressStep>
{
};

TEST_P(ProgressTest, ThePositionStaysWithinTheRange)
{
    // Every case starts at 80, so each returned value is that previous position.
    bar.SetPos(80);
    EXPECT_EQ(GetParam().act(bar), GetParam().returned);
    EXPECT_EQ(bar.GetPos(), GetParam().position);
    // The method and the PBM_GETPOS message must agree.
    EXPECT_EQ(bar.SendMessage(PBM_GETPOS), GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ProgressTest,
    ::testing::Values(
        ProgressStep{"SetPosReturnsThePrevious", [](CProgressCtrl& b) { return b.SetPos(90); }, 80, 90},
        ProgressStep{"MessageSetsToo",
                     [](CProgressCtrl& b) { return static_cast<int>(b.SendMessage(PBM_SETPOS, 30)); }, 80,
                     30},
        ProgressStep{"AboveTheRange", [](CProgressCtrl& b) { return b.SetPos(110); }, 80, 100},
        ProgressStep{"BelowTheRange", [](CProgressCtrl& b) { return b.SetPos(-5); }, 80, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlsTest, AnAnimationPlaysItsClipUntilStopped)
{
    // -1 as the last frame and -1 as the repeat count. Play fails while no clip is open.
    EXPECT_FALSE(clip.Play(0, static_cast<UINT>(-1), static_cast<UINT>(-1))); // nothing open yet
    ASSERT_TRUE(clip.Open(kClipId));
    EXPECT_EQ(Control(kClip)->animation.frameCount, 3);

    EXPECT_TRUE(clip.Play(0, static_cast<UINT>(-1), static_cast<UINT>(-1)));
    const AnimationState& state = Control(kClip)->animation;
    EXPECT_TRUE(state.playing);
    EXPECT_EQ(state.fromFrame, 0);
    // The -1 end frame resolves to frame 2, the last of 3 frames, while the repeat count stays -1.
    EXPECT_EQ(state.toFrame, 2);
    EXPECT_EQ(state.repeat, -1);

    EXPECT_TRUE(clip.SendMessage(ACM_STOP));
    EXPECT_FALSE(state.playing);

    // Opening an unknown id fails and also drops the clip opened before.
    EXPECT_FALSE(clip.Open(4242));
    EXPECT_TRUE(Control(kClip)->animation.clip.empty());
}

TEST_F(ControlsTest, AClickOnALinkOpensItsUrlAndTellsTheParent)
{
    link.SetURL(L".\\Rz4Cpu_V4_Manual_en.pdf");
    EXPECT_EQ(Control(kLink)->url, L".\\Rz4Cpu_V4_Manual_en.pdf");
    ASSERT_TRUE(driver.Click(Control(kLink)));
    // The opened URLs are read only after pending messages have been processed.
    driver.RunUntilIdle();
    EXPECT_THAT(ui.OpenedUrls(), ::testing::ElementsAre(L".\\Rz4Cpu_V4_Manual_en.pdf"));

    // An empty URL makes a click open nothing, so the count stays at 1.
    link.SetURL(L"");
    driver.Click(Control(kLink));
    driver.RunUntilIdle();
    EXPECT_EQ(ui.OpenedUrls().size(), 1u);
}

TEST_F(ControlsTest, EnterOrSpaceOnAFocusedLinkOpensItsUrlAsAClickDoes)
{
    const wchar_t* const url = L".\\Rz4Cpu_V4_Manual_en.pdf";
    link.SetURL(url);
    for (const WPARAM key : {VK_RETURN, VK_SPACE})
    {
        // Focus is put on the link before each key, so Enter and Space each open the URL once.
        dialog.GotoDlgCtrl(&link);
        ASSERT_TRUE(driver.PressKey(dialog.m_hWnd, key));
        driver.RunUntilIdle();
    }
    EXPECT_THAT(ui.OpenedUrls(), ::testing::ElementsAre(url, url));
}

TEST_F(ControlsTest, ALinkSizesItselfToItsText)
{
    // The top-left corner must not move when the link resizes.
    const CRect before(Control(kLink)->rect);
    link.SizeToContent();
    const CRect after(Control(kLink)->rect);
    EXPECT_EQ(after.TopLeft(), before.TopLeft());
    EXPECT_EQ(after.Size(), CSize(6 * 6, 13)); // "Manual" in the headless backend's character size
}

TEST_F(ControlsTest, AToolTipGivesItsToolATextAndGoesWithItsOwner)
{
    CToolTipCtrl tip;
    EXPECT_EQ(tip.GetSafeHwnd(), nullptr);
    // A second Create on the same object fails while its window exists.
    ASSERT_TRUE(tip.Create(&dialog, TTS_ALWAYSTIP));
    EXPECT_FALSE(tip.Create(&dialog, TTS_ALWAYSTIP));
    EXPECT_TRUE(tip.AddTool(&refresh, kToolTipTextId));
    EXPECT_EQ(Control(kRefresh)->toolTip, L"Refresh the list");

    // Destroying the owner dialog also destroys the tip, so its handle reads null.
    dialog.DestroyWindow();
    EXPECT_EQ(tip.GetSafeHwnd(), nullptr);
}

TEST_F(ControlsTest, AButtonShowsTheIconItWasGivenEvenAfterTheIconIsDestroyed)
{
    CImageList icons;
    ASSERT_TRUE(icons.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 1));
    HICON loaded = LoadIconW(nullptr, MAKEINTRESOURCEW(kIconId));
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(icons.Add(loaded), 0);

    // ImageList_GetIcon makes a new icon that the caller must destroy, which happens below.
    HICON icon = ImageList_GetIcon(icons, 0, 0);
    // BM_SETIMAGE returns the previous image, which is 0 because none was set.
    EXPECT_EQ(refresh.SendMessage(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon)), 0);
    EXPECT_EQ(Control(kRefresh)->image.handle, icon);
    EXPECT_EQ(Control(kRefresh)->image.image, *GetIconImage(loaded));

    EXPECT_TRUE(DestroyIcon(icon));
    // The second DestroyIcon fails because the handle is already gone. The button's stored image
    // is still not empty, so it does not depend on that handle.
    EXPECT_FALSE(DestroyIcon(icon));
    EXPECT_FALSE(Control(kRefresh)->image.image.IsEmpty());
    EXPECT_TRUE(DestroyIcon(loaded));
}

TEST_F(ControlsTest, CheckStatesApplyOnlyToBoxesAndRadioButtons)
{
    auto* box = static_cast<CButton*>(dialog.GetDlgItem(kBox));
    box->SetCheck(BST_INDETERMINATE);
    EXPECT_EQ(box->GetCheck(), BST_INDETERMINATE);
    // 7 is not a check state, so the box reads unchecked. A push button ignores SetCheck
    // altogether.
    box->SetCheck(7);
    EXPECT_EQ(box->GetCheck(), BST_UNCHECKED);
    refresh.SetCheck(BST_CHECKED);
    EXPECT_EQ(refresh.GetCheck(), BST_UNCHECKED);
}
} // namespace
} // namespace uitest
