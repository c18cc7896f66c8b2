// The frame (template 8500) with each page (8501 to 8505) of every language library, made as
// model windows and shown by the Qt backend with the fonts the templates name: every control lies
// inside its dialog and is visible exactly where the model says, no control covers another, every
// text fits, including the longest texts the pages put in at run time, and every string shown in a
// message box shows whole. The windows are saved as PNG files in the build folder.
#include "frame/ResourceIds.h"
#include "platform/res/DialogTemplateFormat.h"
#include "platform/res/StringResource.h"
#include "platform/ui/WindowTree.h"
#include "tests/platform/qt/QtTestSupport.h"
#include "tests/support/FrameLookPainting.h"
#include "tests/support/ModuleResources.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <array>
#include <map>

namespace qttest
{
namespace
{
constexpr std::array<int, 5> kPageIds = {8501, 8502, 8503, 8504, 8505};
constexpr int kFirstMarker = 8005;
constexpr COLORREF kCurrent = RGB(166, 202, 240);
constexpr COLORREF kFinish = RGB(255, 174, 201);

// The frame's look: step markers in their brushes, step names on the dialog's background, the
// step image between the names.
class FrameLook : public CDialogEx
{
  public:
    FrameLook() { LoadStepImages(m_steps, 8105); }

    int currentPage = 0;

    void OnPaint()
    {
        for (int id = 8029; id <= 8032; ++id)
            DrawStepImageCentred(m_steps, GetDlgItem(id));
    }
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind)
    {
        HBRUSH base = CDialogEx::OnCtlColor(dc, control, kind);
        const int id = control->GetDlgCtrlID();
        if (kind != CTLCOLOR_STATIC || id < 8000 || id > 8009)
            return base;
        if (id < kFirstMarker)
            return SeeThroughBrush(dc);
        const bool current = id - kFirstMarker + kPageIds[0] == currentPage;
        FillWithBrush(dc, !current ? &m_other : id == 8009 ? &m_finish : &m_current);
        return base;
    }
    const MessageMap* GetMessageMap() const override
    {
        static const MessageMap map(CDialogEx::GetMessageMap(), {
                                                                    msgmap::Paint(&FrameLook::OnPaint),
                                                                    msgmap::CtlColor(&FrameLook::OnCtlColor),
                                                                });
        return &map;
    }

  private:
    CImageList m_steps;
    CBrush m_current{kCurrent};
    CBrush m_finish{kFinish};
    CBrush m_other{GetSysColor(COLOR_BTNFACE)};
};

// Why `text` does not fit the widget, or empty when it fits.
std::string Overflow(const QWidget& widget, const QString& text)
{
    const QFontMetrics metrics(widget.font());
    const QSize box = widget.size();
    QSize needed;
    if (qobject_cast<const QLabel*>(&widget) != nullptr)
        needed =
            metrics
                .boundingRect(QRect(0, 0, box.width(), 100000), Qt::TextWordWrap | Qt::TextShowMnemonic, text)
                .size();
    else if (qobject_cast<const QCheckBox*>(&widget) || qobject_cast<const QRadioButton*>(&widget))
        needed = widget.sizeHint();
    else if (qobject_cast<const QPushButton*>(&widget)) // the style's margins around the text
        needed = QSize(widget.sizeHint().width(), metrics.height());
    else if (qobject_cast<const QAbstractButton*>(&widget)) // a link
        needed = widget.sizeHint();
    if (needed.width() <= box.width() && needed.height() <= box.height())
        return {};
    return "needs " + std::to_string(needed.width()) + "x" + std::to_string(needed.height()) + ", has " +
           std::to_string(box.width()) + "x" + std::to_string(box.height());
}

// Why a word-wrapped label that sized itself does not show all of its text, or empty when it does:
// measured with the label's own layout, which takes the fallback fonts of other scripts into account.
std::string WrappedOverflow(const QLabel& label)
{
    const QSize needed(label.minimumSizeHint().width(), label.heightForWidth(label.width()));
    if (needed.width() <= label.width() && needed.height() <= label.height())
        return {};
    return "needs " + std::to_string(needed.width()) + "x" + std::to_string(needed.height()) + ", has " +
           std::to_string(label.width()) + "x" + std::to_string(label.height());
}

class QtLanguageWindowsTest : public QtWindowTest, public ::testing::WithParamInterface<Language>
{
  public:
    void SetUp() override
    {
        module = LoadLibraryW(GetParam().path);
        ASSERT_NE(module, nullptr);
    }

    DialogTemplate Template(int id) const
    {
        const auto parsed =
            ParseDialogTemplate(ModuleResourceBytes(module, static_cast<unsigned>(id), RT_DIALOG));
        EXPECT_TRUE(parsed.has_value()) << id;
        return parsed.value_or(DialogTemplate{});
    }

    std::wstring Format(unsigned id, std::vector<std::wstring> args) const
    {
        return FormatResourceString(ModuleString(module, id), args);
    }

    // The widest arguments the tool formats its strings with: the longest model name, a version of
    // two two-digit parts, the version shown for a controller that never told it ("****").
    std::vector<std::vector<std::wstring>> ArgumentSets(int count) const
    {
        switch (count)
        {
        case 1:
            return {{L"4.40"}, {L"99.99"}};
        case 2:
            return {{L"3.50", L"4.40"}, {L"99.99", L"4.40"}, {L"**.**", L"4.40"}};
        case 3:
            return {{L"K300ES", L"99.99", L"4.40"}, {L"***", L"**.**", L"4.40"}};
        default:
            return {{}};
        }
    }

    // Every way string `id` is shown: formatted with each set of its widest arguments.
    std::vector<std::wstring> ShownTexts(unsigned id) const
    {
        int count = 0;
        for (const auto [stringId, arguments] : kStringResourceIds)
        {
            if (stringId == id)
                count = arguments;
        }
        std::vector<std::wstring> texts;
        for (const auto& args : ArgumentSets(count))
            texts.push_back(Format(id, args));
        return texts;
    }

    // The texts the pages put into their controls at run time, longest variants included.
    std::map<int, std::vector<std::wstring>> RuntimeTexts(int pageId) const
    {
        const std::vector<std::wstring> modelNames = {L"K300ES", L"K200ES", L"***"};
        switch (pageId)
        {
        case IDD_PRESETUP_DLG:
            return {{IDC_TARGET_VER, ShownTexts(IDS_TARGET_VERSION)},
                    {IDC_LC_TARGET_VER, ShownTexts(IDS_TARGET_VERSION)}};
        case IDD_VERUP_DLG:
        {
            std::vector<std::wstring> statuses;
            for (unsigned id : {IDS_STATUS_READY, IDS_STATUS_SENDING_FW, IDS_STATUS_RESTARTING,
                                IDS_STATUS_WAITING, IDS_STATUS_WEB_START, IDS_STATUS_WEB_SENDING})
                statuses.push_back(ModuleString(module, id));
            return {{IDC_SERIES_NAME, modelNames},
                    {IDC_VERSION, ShownTexts(IDS_VERSION_LINE)},
                    {IDC_NOTICE, {ModuleString(module, IDS_VERUP_NOTICE)}},
                    {IDC_STATUS, statuses}};
        }
        case IDD_FINISH_DLG:
            return {{IDC_SERIES_NAME, modelNames}, {IDC_VERSION, ShownTexts(IDS_VERSION_LINE)}};
        default:
            return {};
        }
    }

    // What the connection page shows at run time: a port, the refresh icon, the clip playing.
    static void FillConnectionPage(CDialog& page)
    {
        page.SendDlgItemMessage(8015, CB_ADDSTRING, 0,
                                reinterpret_cast<LPARAM>(L"Korvantis E CPU (ttyUSB0)"));
        page.SendDlgItemMessage(8015, CB_SETCURSEL, 0);
        page.SendDlgItemMessage(8017, BM_SETCHECK, BST_CHECKED);
        page.SendDlgItemMessage(8016, BM_SETIMAGE, IMAGE_ICON,
                                reinterpret_cast<LPARAM>(LoadIconW(nullptr, MAKEINTRESOURCEW(8103))));
        page.SendDlgItemMessage(8020, ACM_OPEN, 0, 8102);
        page.SendDlgItemMessage(8020, ACM_PLAY, static_cast<WPARAM>(-1), MAKELPARAM(0, 0xFFFF));
    }

    void ExpectLayout(HWND frame, const std::string& where) const
    {
        std::vector<HWND> shown;
        for (HWND window : AllWindows())
        {
            if (window != frame && !IsAncestorOf(frame, window))
                continue;
            QWidget* widget = Widget(window);
            ASSERT_NE(widget, nullptr) << where << " " << window->id;
            EXPECT_EQ(widget->isVisible(), IsShownOnScreen(window)) << where << " " << window->id;
            if (window == frame || !IsShownOnScreen(window))
                continue;
            shown.push_back(window);
            const QRect inside(QPoint(0, 0), widget->parentWidget()->size());
            EXPECT_FALSE(widget->geometry().isEmpty()) << where << " " << window->id;
            EXPECT_TRUE(inside.contains(widget->geometry()))
                << where << " " << window->id << " lies outside its dialog";
        }
        for (std::size_t i = 0; i < shown.size(); ++i)
        {
            for (std::size_t j = i + 1; j < shown.size(); ++j)
            {
                if (shown[i]->parent == shown[j]->parent)
                {
                    EXPECT_FALSE(Widget(shown[i])->geometry().intersects(Widget(shown[j])->geometry()))
                        << where << " " << shown[i]->id << " covers " << shown[j]->id;
                }
            }
        }
    }

    void ExpectTextsFit(CDialog& page, int pageId) const
    {
        for (const auto& child : page.m_hWnd->children)
        {
            if (!child->text.empty())
            {
                EXPECT_EQ(Overflow(*Widget(child.get()), QString::fromStdWString(child->text)), "")
                    << pageId << " " << child->id;
            }
        }
        for (const auto& [id, texts] : RuntimeTexts(pageId))
        {
            for (const std::wstring& text : texts)
            {
                page.GetDlgItem(id)->SetWindowText(text.c_str());
                EXPECT_EQ(Overflow(*Widget(FindChild(page.m_hWnd, id)), QString::fromStdWString(text)), "")
                    << pageId << " " << id;
            }
        }
    }

    void Save(QWidget& window, const QString& name) const
    {
        const QString file =
            QStringLiteral(RZ4_SCREENSHOT_DIR "/%1_%2.png").arg(name, QString::fromLatin1(GetParam().code));
        EXPECT_TRUE(window.grab().save(file)) << file.toStdString();
    }

    HMODULE module = nullptr;
};

TEST_P(QtLanguageWindowsTest, FrameAndPagesAreLaidOutAsTheModelSaysAndSavedAsImages)
{
    FrameLook frame;
    ASSERT_TRUE(frame.CreateIndirect(Template(8500), nullptr));
    std::array<CDialog, kPageIds.size()> pages;
    CRect marker;
    frame.GetDlgItem(kFirstMarker)->GetWindowRect(&marker);
    frame.ScreenToClient(&marker);
    for (std::size_t i = 0; i < pages.size(); ++i)
    {
        ASSERT_TRUE(pages[i].CreateIndirect(Template(kPageIds[i]), &frame));
        CRect page;
        pages[i].GetWindowRect(&page);
        pages[i].MoveWindow(marker.right + 7, marker.top, page.Width(), page.Height());
    }
    FillConnectionPage(pages[1]);
    frame.ShowWindow(SW_SHOW);
    PumpWaitingMessages();
    QWidget* window = Widget(frame.m_hWnd);
    ExpectLayout(frame.m_hWnd, "frame");
    ExpectTextsFit(frame, IDD_BASE_DLG);
    Save(*window, QStringLiteral("frame"));

    for (std::size_t i = 0; i < pages.size(); ++i)
    {
        for (CDialog& other : pages)
            other.ShowWindow(SW_HIDE);
        pages[i].ShowWindow(SW_SHOW);
        frame.currentPage = kPageIds[i];
        frame.Invalidate(FALSE);
        ExpectTextsFit(pages[i], kPageIds[i]);
        PumpWaitingMessages();
        ExpectLayout(frame.m_hWnd, std::to_string(kPageIds[i]));
        Save(*window, QStringLiteral("frame_%1").arg(kPageIds[i]));
    }
}

QMessageBox* OpenBox()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            return box;
    return nullptr;
}

// Every string of the library shown as a message box's text, with its widest arguments: the box
// lies on the screen and its label shows the whole text. (Strings that are captions or page texts
// are shown too; a box is the widest place any of them may go.)
TEST_P(QtLanguageWindowsTest, EveryMessageBoxShowsItsWholeText)
{
    FrameLook frame;
    ASSERT_TRUE(frame.CreateIndirect(Template(IDD_BASE_DLG), nullptr));
    frame.ShowWindow(SW_SHOW);
    PumpWaitingMessages();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const std::wstring caption = ModuleString(module, IDS_QUESTION_CAPTION);
    for (const auto [id, arguments] : kStringResourceIds)
    {
        for (const std::wstring& text : ShownTexts(id))
        {
            std::string overflow = "no box";
            QRect where;
            QTimer::singleShot(0,
                               [&]
                               {
                                   QMessageBox* box = OpenBox();
                                   if (box == nullptr)
                                       return;
                                   const auto* label =
                                       box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                                   overflow = label == nullptr ? "no label" : WrappedOverflow(*label);
                                   where = box->frameGeometry();
                                   box->button(QMessageBox::Ok)->click();
                               });
            frame.MessageBox(text.c_str(), caption.c_str(), MB_OK | MB_ICONEXCLAMATION);
            EXPECT_EQ(overflow, "") << id << " " << WideToUtf8(text);
            EXPECT_TRUE(screen.contains(where)) << id << " lies off the screen";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, QtLanguageWindowsTest, ::testing::ValuesIn(AllLanguages()),
                         [](const auto& info) { return std::string(info.param.code); });
} // namespace
} // namespace qttest
