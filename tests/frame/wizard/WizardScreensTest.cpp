// The real frame with its five pages on the Qt backend, offscreen, in English and Japanese: on
// every page the current step's marker shows its colour and the others the button face, and the
// step image shows in every picture area. Each page is saved as a PNG file in the build folder.
// A click on a manual link starts the desktop's opener on the file beside the program.
#include "frame/BaseDlg.h"
#include "platform/qt/Images.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/UserInput.h"
#include "platform/ui/WindowTree.h"
#include "tests/platform/qt/QtTestSupport.h"

#include <QLabel>
#include <QTest>
#include <ostream>

namespace
{

// Page ids in step order. Index i pairs with marker kFirstMarker + i in CheckAndSave.
constexpr int kPages[] = {8501, 8502, 8503, 8504, 8505};
constexpr int kFirstMarker = 8005;
constexpr int kFirstPicture = 8029;
constexpr int kLastPicture = 8032;
// kCurrent fills the current step's marker on pages 8501 to 8504, and kFinish fills it on the
// finish page 8505.
constexpr COLORREF kCurrent = RGB(166, 202, 240);
constexpr COLORREF kFinish = RGB(255, 174, 201);

struct ScreenLanguage
{
    // index is passed to CBaseDlg as the language. In the link test, 0 picks the English manual
    // and any other value picks the Japanese one.
    int index;
    const char* code;
};

void PrintTo(const ScreenLanguage& language, std::ostream* out)
{
    *out << language.code;
}

// Uses the backend's own colour conversion, so expected pixels go through the same mapping as the
// drawn ones.
QRgb Rgb(COLORREF colour)
{
    return ToQColor(colour).rgb();
}

class WizardScreens : public qttest::QtWindowTest, public testing::WithParamInterface<ScreenLanguage>
{
  protected:
    // The live window of page `page`.
    static HWND Page(int page)
    {
        // Searches every live window for one made from template `page`; the first match is
        // returned.
        for (HWND window : AllWindows())
        {
            if (window->templateId == page)
                return window;
        }
        return nullptr;
    }

    HWND FrameControl(int id) const { return FindChild(m_frame.m_hWnd, id); }

    void ClickAndSettle(HWND control)
    {
        ASSERT_TRUE(PostClick(control)) << control->id;
        // Pumping after the posted click lets the click, and whatever it sets off, run before the
        // next check.
        PumpWaitingMessages();
    }

    // Checks the step column on the picture of the frame, and saves the picture.
    void CheckAndSave(int page)
    {
        PumpWaitingMessages();
        QWidget* window = Widget(m_frame.m_hWnd);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(Widget(Page(page))->isVisible()) << page;
        // One grab of the whole frame is sampled for every marker and picture, so all checks see
        // the same painted state.
        const QImage shot = window->grab().toImage();
        for (int i = 0; i < 5; ++i)
        {
            const int marker = kFirstMarker + i;
            const bool current = kPages[i] == page;
            // For example, on 8505 marker 8009 expects kFinish and markers 8005 to 8008 expect the
            // button face. On 8502, only 8006 expects kCurrent.
            const COLORREF want = !current ? GetSysColor(COLOR_BTNFACE) : page == 8505 ? kFinish : kCurrent;
            const QRect area = Widget(FrameControl(marker))->geometry();
            // Only the centre pixel of each marker is sampled.
            EXPECT_EQ(shot.pixel(area.center()), Rgb(want)) << "page " << page << ", marker " << marker;
        }
        for (int id = kFirstPicture; id <= kLastPicture; ++id)
        {
            const QRect area = Widget(FrameControl(id))->geometry();
            // The 16 by 16 step image is expected centred in each picture area. Integer division
            // rounds an odd margin down, so a 33-wide area gives an x offset of 8.
            const QPoint origin = area.topLeft() + QPoint((area.width() - 16) / 2, (area.height() - 16) / 2);
            EXPECT_EQ(qttest::PixelsNotShown(shot, origin, m_stepImage, Rgb(GetSysColor(COLOR_BTNFACE)), 1),
                      0)
                << "page " << page << ", picture " << id;
        }
        // One file per page and language, such as wizard_8503_ja.png, so the runs for both
        // languages keep their pictures.
        const QString file = QStringLiteral(RZ4_SCREENSHOT_DIR "/wizard_%1_%2.png")
                                 .arg(page)
                                 .arg(QString::fromLatin1(GetParam().code));
        EXPECT_TRUE(shot.save(file)) << file.toStdString();
    }

    QString LabelText(int page, int id) const { return WidgetAs<QLabel>(FindChild(Page(page), id))->text(); }

    CBaseDlg m_frame{GetParam().index};
    QImage m_stepImage;
};

TEST_P(WizardScreens, EveryPageShowsTheStepColumnWithItsMarkerAndPictures)
{
    ASSERT_TRUE(m_frame.Create(IDD_BASE_DLG, nullptr));
    m_frame.ShowWindow(SW_SHOW);
    ASSERT_EQ(Page(8501) != nullptr && IsShownOnScreen(Page(8501)), true);
    CBitmap strip;
    // Bitmap 8105 is a strip. Only its first 16 by 16 cell, with white as the mask colour, serves
    // as the reference image.
    ASSERT_TRUE(strip.LoadBitmap(8105));
    ImageCache images;
    ImageRef first = *strip.GetImage();
    first.source = CRect(0, 0, 16, 16);
    first.maskColor = RGB(255, 255, 255);
    m_stepImage = images.Pixmap(first).toImage();
    ASSERT_EQ(m_stepImage.size(), QSize(16, 16));

    CheckAndSave(8501);
    EXPECT_TRUE(LabelText(8501, 8013).endsWith(QStringLiteral(" 4.40")));
    EXPECT_TRUE(LabelText(8501, 8038).endsWith(QStringLiteral(" 1.40")));
    // Ticks box 8040 and then clicks 8011, the same ids as kPreparedCheck and kNext in the
    // headless fixture.
    ClickAndSettle(FindChild(Page(8501), 8040));
    ClickAndSettle(FrameControl(8011));

    CheckAndSave(8502);
    // Fills in the controller status before the connection page reports success. The finish page
    // later shows firmware "0350" as 3.50, next to 4.40.
    m_frame.GetPlcStatusPtr()->PlcType = L"03";
    m_frame.GetPlcStatusPtr()->FirmVer = L"0350";
    m_frame.GetComPortPtr()->m_nPlcKind = 4;
    m_frame.SendMessage(WM_MODECHG_END, 1, 0);

    CheckAndSave(8503);
    ClickAndSettle(FindChild(Page(8503), 8025));
    ClickAndSettle(FrameControl(8011));

    CheckAndSave(8504);
    m_frame.SendMessage(WM_VERSIONUP_END, 1, 0);

    CheckAndSave(8505);
    EXPECT_EQ(LabelText(8505, 8039), QStringLiteral("K300E"));
    EXPECT_TRUE(LabelText(8505, 8026).contains(QStringLiteral("3.50 \u2192 4.40")));
}

TEST_P(WizardScreens, AManualLinkOpensItsFileBesideTheProgram)
{
    // Program starts are recorded and reported as successful, so no opener actually runs.
    std::vector<OpenerCommand> started;
    ui.SetProgramStarter(
        [&](const OpenerCommand& command)
        {
            started.push_back(command);
            return true;
        });
    ASSERT_TRUE(m_frame.Create(IDD_BASE_DLG, nullptr));
    m_frame.ShowWindow(SW_SHOW);
    PumpWaitingMessages();
    QWidget* link = Widget(FindChild(Page(8501), 8014));
    // The frame must be active before the click is delivered.
    ASSERT_TRUE(qttest::Activate(*Widget(m_frame.m_hWnd)));
    QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
    PumpWaitingMessages();
    ASSERT_EQ(started.size(), 1U);
    EXPECT_EQ(started[0].program, QStringLiteral("xdg-open"));
    // The manual's name depends only on the language index. Appending it straight to the program
    // folder means the folder string is expected to end with a separator.
    const wchar_t* manual = GetParam().index == 0 ? L"Rz4Cpu_V4_Manual_en.pdf" : L"Rz4Cpu_V4_Manual_ja.pdf";
    EXPECT_EQ(started[0].arguments, QStringList{QString::fromStdWString(GetProgramFolder() + manual)});
}

INSTANTIATE_TEST_SUITE_P(Languages, WizardScreens,
                         testing::Values(ScreenLanguage{0, "en"}, ScreenLanguage{1, "ja"}),
                         [](const testing::TestParamInfo<ScreenLanguage>& info)
                         { return std::string(info.param.code); });

} // namespace
