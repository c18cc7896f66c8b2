// The frame (template 8500) with each page (8501 to 8505) of both language libraries, made as
// model windows and shown by the Qt backend: every control lies inside its dialog and is visible
// exactly where the model says, no control covers another, every text fits, including the longest
// texts the pages put in at run time. The windows are saved as PNG files in the build folder.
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
#include <QPushButton>
#include <QRadioButton>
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
    else if (qobject_cast<const QPushButton*>(&widget))
        needed = QSize(metrics.horizontalAdvance(text) + 12, metrics.height());
    else if (qobject_cast<const QAbstractButton*>(&widget)) // a link
        needed = widget.sizeHint();
    if (needed.width() <= box.width() && needed.height() <= box.height())
        return {};
    return "needs " + std::to_string(needed.width()) + "x" + std::to_string(needed.height()) + ", has " +
           std::to_string(box.width()) + "x" + std::to_string(box.height());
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

    // The texts the pages put into their controls at run time, longest variants included.
    std::map<int, std::vector<std::wstring>> RuntimeTexts(int pageId) const
    {
        const std::wstring versionLine = Format(20005, {L"3.50", L"4.40"});
        switch (pageId)
        {
        case 8501:
            return {{8013, {Format(20004, {L"4.40"})}}, {8038, {Format(20004, {L"1.40"})}}};
        case 8504:
        {
            std::vector<std::wstring> statuses;
            for (unsigned id : {20007u, 20008u, 20009u, 20010u, 20014u, 20015u})
                statuses.push_back(ModuleString(module, id));
            return {{8039, {L"K300ES"}},
                    {8026, {versionLine}},
                    {8037, {ModuleString(module, 20017)}},
                    {8027, statuses}};
        }
        case 8505:
            return {{8039, {L"K300ES"}}, {8026, {versionLine}}};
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

INSTANTIATE_TEST_SUITE_P(Languages, QtLanguageWindowsTest, ::testing::Values(kEnglish, kJapanese),
                         [](const auto& info) { return std::string(info.param.code); });
} // namespace
} // namespace qttest
