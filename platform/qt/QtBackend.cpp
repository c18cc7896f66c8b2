#include "platform/qt/QtBackend.h"

#include "platform/qt/DialogUnits.h"
#include "platform/ui/DescriptorWatch.h"
#include "platform/ui/WindowTree.h"

#include <QFontMetrics>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <stdexcept>
#include <vector>

namespace
{
// The tool reads no command line; Qt gets the program's name only.
std::unique_ptr<QApplication> ApplicationIfNone()
{
    if (QCoreApplication::instance() != nullptr)
        return nullptr;
    static int argc = 1;
    static char name[] = "Rz4Cpu_V0440_VupTool";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

// The dialog whose font a window's text is drawn in.
HWND DialogOf(HWND window)
{
    while (window && window->kind != WindowKind::Dialog)
        window = window->parent;
    return window;
}
} // namespace

QtBackend::QtBackend()
    : m_ownApplication(ApplicationIfNone()), m_widgets(m_images),
      m_boxes([this](HWND window) { return WidgetOf(window); })
{
    m_clock.start();
    if (!SelectUiBackend(this))
        throw std::logic_error("the window backend cannot change while windows exist");
}

QtBackend::~QtBackend()
{
    for (HWND window : TopLevelWindows())
        DestroyWindowTree(window);
    SelectUiBackend(nullptr);
}

QWidget* QtBackend::WidgetOf(HWND window) const
{
    return m_widgets.Find(window);
}

bool QtBackend::SavePicture(HWND window, const std::string& file) const
{
    QWidget* widget = WidgetOf(window);
    return widget != nullptr && widget->grab().save(QString::fromStdString(file), "PNG");
}

std::uint64_t QtBackend::NowMs()
{
    return static_cast<std::uint64_t>(m_clock.elapsed());
}

void QtBackend::WaitForInput(std::optional<std::uint64_t> deadlineMs)
{
    // The deadline is one more event to wait for.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    if (deadlineMs)
    {
        const std::uint64_t now = NowMs();
        deadline.start(
            static_cast<int>(std::min<std::uint64_t>(*deadlineMs > now ? *deadlineMs - now : 0, INT_MAX)));
    }
    // So are the watched descriptors whose data the model would hand on now; the others are left
    // alone, so that data nobody may take yet does not keep waking the loop.
    std::vector<std::unique_ptr<QSocketNotifier>> descriptors;
    for (const int fd : DescriptorsToWakeFor())
        descriptors.push_back(std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void QtBackend::ShowMessageBox(MessageBoxRequest& box)
{
    m_boxes.Show(box);
}

void QtBackend::CloseMessageBox(MessageBoxRequest& box)
{
    m_boxes.Close(box);
}

void QtBackend::WindowChanged(HWND window, WindowChange change)
{
    m_widgets.Changed(window, change);
}

SIZE QtBackend::DialogBaseUnits(const std::wstring& fontName, int pointSize)
{
    const QSize units = ::DialogBaseUnits(DialogFont(fontName, pointSize));
    return SIZE{units.width(), units.height()};
}

SIZE QtBackend::TextExtent(HWND window, const std::wstring& text)
{
    const HWND dialog = DialogOf(window);
    const QFont font = dialog ? DialogFont(dialog->fontName, dialog->fontPointSize) : QApplication::font();
    const QSize size =
        QFontMetrics(font).size(Qt::TextSingleLine | Qt::TextShowMnemonic, QString::fromStdWString(text));
    return SIZE{size.width(), size.height()};
}

void QtBackend::OpenUrl(const std::wstring& url)
{
    m_starter(DesktopOpenerCommand(url));
}
