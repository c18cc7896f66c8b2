// Message maps: a class's entries come before its base's, commands match by notification and
// control, and what no map takes goes to the window's own behaviour.
#include "tests/platform/ui/UiTestSupport.h"

namespace uitest
{
namespace
{
using uitest::PrintTo;

// kShared is mapped by both dialog classes, so it shows which entry wins; kBaseOnly is mapped only
// by the base; kControl is the id of the one push button in the test template.
constexpr UINT kShared = WM_USER + 300;
constexpr UINT kBaseOnly = WM_USER + 301;
constexpr int kControl = 5;

class BaseDialog : public CDialogEx
{
  public:
    std::vector<std::string> calls;

    LRESULT OnShared(WPARAM, LPARAM)
    {
        calls.push_back("base shared");
        return 1;
    }
    LRESULT OnBaseOnly(WPARAM, LPARAM)
    {
        calls.push_back("base only");
        return 2;
    }
    void OnControlClicked() { calls.push_back("base clicked"); }
    const MessageMap* GetMessageMap() const override
    {
        // The base's map chains to CDialogEx's map, so messages it lacks fall through to the
        // dialog's own handling; being a function-local static, it is built on the first call and
        // the returned pointer stays valid.
        static const MessageMap map(CDialogEx::GetMessageMap(),
                                    {
                                        msgmap::Message(kShared, &BaseDialog::OnShared),
                                        msgmap::Message(kBaseOnly, &BaseDialog::OnBaseOnly),
                                        msgmap::Command(BN_CLICKED, kControl, &BaseDialog::OnControlClicked),
                                    });
        return &map;
    }
};

class DerivedDialog : public BaseDialog
{
  public:
    LRESULT OnShared(WPARAM wParam, LPARAM)
    {
        calls.push_back("derived shared");
        // Returning wParam + 10 lets the test tell this handler's result from the base's: wParam 3
        // gives 13, where the base's handler would give 1.
        return static_cast<LRESULT>(wParam) + 10;
    }
    void OnControlSelected() { calls.push_back("derived selected"); }
    const MessageMap* GetMessageMap() const override
    {
        // This map's base is BaseDialog's map, and the test expects an entry here to win over one
        // for the same message in the base. Commands match on both notification and control, so
        // BN_CLICKED from kControl still reaches the base entry while CBN_SELCHANGE from kControl
        // stops here.
        static const MessageMap map(
            BaseDialog::GetMessageMap(),
            {
                msgmap::Message(kShared, &DerivedDialog::OnShared),
                msgmap::Command(CBN_SELCHANGE, kControl, &DerivedDialog::OnControlSelected),
            });
        return &map;
    }
};

// One routing case: the message and wParam to send, the result SendMessage must return, and the
// handler names the dialog must log, in order.
struct Route
{
    const char* name;
    UINT message;
    WPARAM wParam;
    LRESULT result;
    std::vector<std::string> calls;
};

class MessageMapTest : public HeadlessTest, public ::testing::WithParamInterface<Route>
{
};

TEST_P(MessageMapTest, RoutesEachMessageToTheMostDerivedEntry)
{
    DerivedDialog dialog;
    // The dialog needs a real window before SendMessage can reach its map.
    ASSERT_TRUE(dialog.CreateIndirect(PopupTemplate({PushButton(kControl)})));
    EXPECT_EQ(dialog.SendMessage(GetParam().message, GetParam().wParam), GetParam().result);
    EXPECT_EQ(dialog.calls, GetParam().calls);
}

// Command handlers return void, so their rows expect 0. A BN_CLICKED from id kControl + 1 matches
// no entry and logs nothing. DM_GETDEFID is in no map, so the dialog's default answer comes back:
// IDOK in the low word and DC_HASDEFID in the high word.
INSTANTIATE_TEST_SUITE_P(
    Routes, MessageMapTest,
    ::testing::Values(
        Route{"OverriddenInTheDerivedClass", kShared, 3, 13, {"derived shared"}},
        Route{"InheritedFromTheBase", kBaseOnly, 0, 2, {"base only"}},
        Route{"CommandOfTheBase", WM_COMMAND, MAKEWPARAM(kControl, BN_CLICKED), 0, {"base clicked"}},
        Route{"OtherNotificationOfTheSameControl",
              WM_COMMAND,
              MAKEWPARAM(kControl, CBN_SELCHANGE),
              0,
              {"derived selected"}},
        Route{"SameNotificationOfAnotherControl", WM_COMMAND, MAKEWPARAM(kControl + 1, BN_CLICKED), 0, {}},
        Route{"UnmappedGoesToTheDialogsBehaviour", DM_GETDEFID, 0, MAKELPARAM(IDOK, DC_HASDEFID), {}}),
    [](const auto& info) { return std::string(info.param.name); });
} // namespace
} // namespace uitest
