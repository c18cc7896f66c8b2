/*
 * Builds one language's wizard dialogs as in-memory templates: a frame and five pages, each paired
 * with its dialog resource id. Small helpers turn an id, a text and a Box into a control template
 * and add the style bits that each control kind always carries. Page gives every page the same
 * size, style and the language's font. Frame works out the step column, separator and button row
 * from the shared page size, so both sizes change together. Only the texts vary between calls.
 */
#include "lang/DialogLayouts.h"

#include "frame/ResourceIds.h"
#include "platform/WinDef.h"

namespace
{

// Every page has the same size; the frame leaves room for it beside the step column.
constexpr int kMargin = 7;
// Frame sizes itself from these two values, so changing them moves the separator, the buttons and
// the frame's width along with every page.
constexpr int kPageWidth = 290;
constexpr int kPageHeight = 170;
constexpr int kLine = 10;    // one line of text
constexpr int kBoxLine = 12; // a check box or radio button: its mark is taller than a line of text
constexpr int kIndent = 10;

// Visible children. Page texts and progress bars that must start hidden are built without
// WS_VISIBLE instead.
constexpr std::uint32_t kChild = WS_CHILD | WS_VISIBLE;
// Pages carry no WS_VISIBLE, so each is created hidden. DS_CONTROL makes it act as a child control
// inside the frame, and DS_SETFONT makes the template's font name and size apply.
constexpr std::uint32_t kPageStyle = WS_CHILD | DS_CONTROL | DS_SETFONT;

// Position and size of a control in template units, in the order the control template takes them.
struct Box
{
    int x, y, cx, cy;
};

// Every control helper ends here; the style is used as given, so each helper adds the bits of its
// own kind.
DialogControlTemplate Control(const wchar_t* className, int id, std::wstring text, Box box,
                              std::uint32_t style)
{
    return {className, id, std::move(text), box.x, box.y, box.cx, box.cy, style};
}

// Each static text opens a new group, which ends any radio group before it. A caller that passes
// WS_CHILD alone gets a text that starts hidden, as the connecting text does.
DialogControlTemplate Text(int id, std::wstring text, Box box, std::uint32_t style = kChild)
{
    return Control(kClassStatic, id, std::move(text), box, style | SS_LEFT | WS_GROUP);
}

DialogControlTemplate PushButton(int id, std::wstring text, Box box, std::uint32_t kind = BS_PUSHBUTTON)
{
    return Control(kClassButton, id, std::move(text), box, kChild | WS_TABSTOP | kind);
}

DialogControlTemplate CheckBox(int id, std::wstring text, Box box)
{
    return Control(kClassButton, id, std::move(text), box, kChild | WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX);
}

DialogControlTemplate Link(int id, std::wstring text, Box box)
{
    return Control(kClassLink, id, std::move(text), box, kChild | WS_TABSTOP | WS_GROUP);
}

// A page has at most one animation, and it always has the id IDC_ANIMATION.
DialogControlTemplate Animation(Box box)
{
    return Control(kClassAnimate, IDC_ANIMATION, L"", box, kChild | WS_GROUP | ACS_CENTER | ACS_TRANSPARENT);
}

// Passing 0 for visibility creates the bar hidden; both pages that have a bar do so.
DialogControlTemplate ProgressBar(int id, Box box, std::uint32_t visibility = WS_VISIBLE)
{
    return Control(kClassProgress, id, L"", box, WS_CHILD | visibility | WS_BORDER | PBS_SMOOTH);
}

// Caption and position stay empty and zero: the frame, not the template, decides where a page
// goes.
DialogTemplate Page(const LanguageTexts& texts, std::vector<DialogControlTemplate> controls)
{
    return {L"",         texts.fontName, texts.fontPointSize, 0, 0, kPageWidth,
            kPageHeight, kPageStyle,     std::move(controls)};
}

DialogTemplate Frame(const LanguageTexts& texts)
{
    const FrameTexts& t = texts.frame;
    constexpr int kStepPitch = 26;
    constexpr int kLabelWidth = 70;
    // With these values the marker x is 7+70+2 = 79 and the page x is 79+5+5 = 89. The width is
    // 89+290+7 = 386, the separator y is 7+170+4 = 181, the buttons sit at y 187, and the height
    // is 187+14+7 = 208.
    constexpr int kMarkerX = kMargin + kLabelWidth + 2;
    constexpr int kMarkerWidth = 5;
    constexpr int kPictureSize = 12;
    // The frame places the pages 7 pixels right of the first marker; 5 units are more than that
    // at any font size that a dialog uses.
    constexpr int kPageX = kMarkerX + kMarkerWidth + 5;
    constexpr int kWidth = kPageX + kPageWidth + kMargin;
    constexpr int kSeparatorY = kMargin + kPageHeight + 4;
    constexpr int kButtonY = kSeparatorY + 6;
    // This is the only size taken from the texts, so a language with longer button words widens
    // all five buttons at once.
    const int buttonWidth = texts.frameButtonWidth;
    constexpr int kButtonHeight = 14;
    constexpr int kButtonGap = 4;
    constexpr int kHeight = kButtonY + kButtonHeight + kMargin;

    std::vector<DialogControlTemplate> controls;
    // Steps are 26 apart, so step 4's label sits at y 111. Each of the four gaps between steps
    // holds a picture centred under the label, at x 7+(70-12)/2 = 36 and y+12. The picture ends 2
    // units above the next step.
    for (int step = 0; step < 5; ++step)
    {
        const int y = kMargin + step * kStepPitch;
        controls.push_back(
            Text(IDC_STEP_TEXT_FIRST + step, t.stepNames[step], {kMargin, y, kLabelWidth, kLine}));
        controls.push_back(Text(IDC_STEP_MARKER_FIRST + step, L"", {kMarkerX, y, kMarkerWidth, kLine}));
        if (step < 4)
        {
            controls.push_back(Control(
                kClassStatic, IDC_STEP_PICTURE_FIRST + step, L"",
                {kMargin + (kLabelWidth - kPictureSize) / 2, y + kLine + 2, kPictureSize, kPictureSize},
                kChild | SS_BITMAP | SS_CENTERIMAGE));
        }
    }
    controls.push_back(Control(kClassStatic, IDC_STATIC, L"", {kMargin, kSeparatorY, kWidth - 2 * kMargin, 2},
                               kChild | SS_ETCHEDHORZ));

    // Top on the left; OK, Back, Next and Cancel from the right edge inwards. The frame shows
    // either Back, Next and Cancel (pages 1 to 4) or Top and OK (finish page).
    const auto slot = [&](int fromRight)
    {
        // slot(n) counts whole buttons in from the right margin. With a width of 50, slot(0)
        // starts at 386-7-50 = 329 and slot(1) starts at 329-54 = 275.
        return Box{kWidth - kMargin - fromRight * (buttonWidth + kButtonGap) - buttonWidth, kButtonY,
                   buttonWidth, kButtonHeight};
    };
    controls.push_back(PushButton(IDC_BTN_TOP, t.top, {kMargin, kButtonY, buttonWidth, kButtonHeight}));
    controls.push_back(PushButton(IDOK, t.ok, slot(3)));
    controls.push_back(PushButton(IDC_BTN_BACK, t.back, slot(2)));
    // Next is the default button, so Enter moves forward on pages 1 to 4.
    controls.push_back(PushButton(IDC_BTN_NEXT, t.next, slot(1), BS_DEFPUSHBUTTON));
    controls.push_back(PushButton(IDCANCEL, t.cancel, slot(0)));

    return {t.caption,
            texts.fontName,
            texts.fontPointSize,
            0,
            0,
            kWidth,
            kHeight,
            WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER,
            std::move(controls)};
}

DialogTemplate PreparationPage(const LanguageTexts& texts)
{
    const PreparationTexts& t = texts.preparation;
    constexpr int kLabelWidth = 90;
    // Values start at 10+90+4 = 104 and run to the page's right edge.
    constexpr int kValueX = kIndent + kLabelWidth + 4;
    return Page(texts, {
                           Text(IDC_STATIC, t.intro, {0, 0, kPageWidth, 2 * kLine}),
                           Text(IDC_STATIC, t.v4Label, {kIndent, 24, kLabelWidth, kLine}),
                           Text(IDC_TARGET_VER, L"", {kValueX, 24, kPageWidth - kValueX, kLine}),
                           Text(IDC_STATIC, t.lcLabel, {kIndent, 36, kLabelWidth, kLine}),
                           Text(IDC_LC_TARGET_VER, L"", {kValueX, 36, kPageWidth - kValueX, kLine}),
                           Text(IDC_STATIC, t.manualsIntro, {0, 54, kPageWidth, kLine}),
                           Link(IDC_LNK_MANUAL, t.manualLink, {kIndent, 66, 200, kLine}),
                           Link(IDC_LNK_ETEX, t.ethernetManualLink, {kIndent, 78, 200, kLine}),
                           Link(IDC_LNK_PR01, t.programmingManualLink, {kIndent, 90, 200, kLine}),
                           Text(IDC_STATIC, t.checklist, {0, 108, kPageWidth, 3 * kLine}),
                           CheckBox(IDC_CHK_PREPARED, t.prepared, {0, 146, kPageWidth, kBoxLine}),
                       });
}

DialogTemplate ConnectionPage(const LanguageTexts& texts)
{
    const ConnectionTexts& t = texts.connection;
    // The refresh icon button sits at x 290-16-2 = 272, 4 units right of a combo box that is
    // 290-16-6 = 268 wide. Only the first radio button has WS_GROUP, so both radio buttons form
    // one group, and the next text closes it.
    constexpr int kRefreshSize = 16;
    // The combo box's height includes its drop-down list, as in any dialog template.
    return Page(
        texts,
        {
            Text(IDC_STC_GUIDE1, t.selectPort, {0, 0, kPageWidth, kLine}),
            Control(kClassComboBox, IDC_CMB_PORT, L"", {0, 14, kPageWidth - kRefreshSize - 6, 80},
                    kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_HASSTRINGS),
            PushButton(IDC_BTN_REFRESH, L"", {kPageWidth - kRefreshSize - 2, 13, kRefreshSize, 14}, BS_ICON),
            Text(IDC_STC_GUIDE2, t.optionsIntro, {0, 36, kPageWidth, kLine}),
            Control(kClassButton, IDC_RDO_OPTION1, t.checkModeOption,
                    {kIndent, 48, kPageWidth - kIndent, kBoxLine},
                    kChild | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON),
            Control(kClassButton, IDC_RDO_OPTION2, t.skipModeOption,
                    {kIndent, 62, kPageWidth - kIndent, kBoxLine}, kChild | BS_AUTORADIOBUTTON),
            Text(IDC_STC_GUIDE3, t.nextHint, {0, 78, kPageWidth, kLine}),
            Animation({(kPageWidth - 100) / 2, 92, 100, 36}),
            Text(IDC_STC_CONNECTING, t.connecting, {0, 134, kPageWidth, kLine}, WS_CHILD),
            ProgressBar(IDC_PRG_CONNECT, {0, 148, kPageWidth, kLine}, 0),
        });
}

DialogTemplate ModeCheckPage(const LanguageTexts& texts)
{
    const ModeCheckTexts& t = texts.modeCheck;
    // The instructions take four lines, from y 14 to 54. The animation follows at y 58, centred at
    // x (290-100)/2 = 95.
    return Page(texts, {
                           Text(IDC_STATIC, t.title, {0, 0, kPageWidth, kLine}),
                           Text(IDC_STATIC, t.instructions, {0, 14, kPageWidth, 4 * kLine}),
                           Animation({(kPageWidth - 100) / 2, 58, 100, 36}),
                           CheckBox(IDC_CHK_MODE_CONFIRM, t.confirmed, {0, 100, kPageWidth, kBoxLine}),
                       });
}

DialogTemplate VersionUpPage(const LanguageTexts& texts)
{
    const VersionUpTexts& t = texts.versionUp;
    // The model name starts 4 units after its 50-unit label, at x 54, and fills the rest of the
    // width.
    constexpr int kLabelWidth = 50;
    return Page(texts,
                {
                    Text(IDC_STATIC, t.modelLabel, {0, 0, kLabelWidth, kLine}),
                    Text(IDC_SERIES_NAME, L"", {kLabelWidth + 4, 0, kPageWidth - kLabelWidth - 4, kLine}),
                    Text(IDC_VERSION, L"", {0, 14, kPageWidth, kLine}),
                    Text(IDC_NOTICE, L"", {0, 32, kPageWidth, 4 * kLine}),
                    Text(IDC_STATUS, L"", {0, 76, kPageWidth, 2 * kLine}),
                    ProgressBar(IDC_PRG_VERUP, {0, 100, kPageWidth, kLine}, 0),
                });
}

DialogTemplate FinishPage(const LanguageTexts& texts)
{
    const FinishTexts& t = texts.finish;
    // Repeats the model and version controls of the version-up page under the same ids, moved 18
    // units down below a title.
    constexpr int kLabelWidth = 50;
    return Page(texts,
                {
                    Text(IDC_STATIC, t.title, {0, 0, kPageWidth, kLine}),
                    Text(IDC_STATIC, t.modelLabel, {0, 18, kLabelWidth, kLine}),
                    Text(IDC_SERIES_NAME, L"", {kLabelWidth + 4, 18, kPageWidth - kLabelWidth - 4, kLine}),
                    Text(IDC_VERSION, L"", {0, 32, kPageWidth, kLine}),
                    Text(IDC_STATIC, t.closingHint, {0, 52, kPageWidth, 2 * kLine}),
                });
}

} // namespace

// Returns the frame first, then the five pages in step order. The texts are only read, so the call
// can be made again for another language.
std::vector<std::pair<int, DialogTemplate>> BuildDialogTemplates(const LanguageTexts& texts)
{
    return {
        {IDD_BASE_DLG, Frame(texts)},
        {IDD_PRESETUP_DLG, PreparationPage(texts)},
        {IDD_CONNECT_DLG, ConnectionPage(texts)},
        {IDD_MODECHK_DLG, ModeCheckPage(texts)},
        {IDD_VERUP_DLG, VersionUpPage(texts)},
        {IDD_FINISH_DLG, FinishPage(texts)},
    };
}
