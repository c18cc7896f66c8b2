/*
 * Plays a window's animation clip from its model state. Sync reloads the clip only when its data
 * address changes, then starts or stops the precise timer. Each timer tick calls Step, which moves
 * between the from and to frames. paintEvent draws the current frame through the image cache. On a
 * transparent control, the colour of the first frame's first pixel becomes the mask colour.
 */
#include "platform/qt/AnimationWidget.h"

#include "platform/res/AnimationClip.h"
#include "platform/ui/WinUser.h"
#include "platform/ui/WindowState.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

namespace
{
// An interval of 0 or 5 ms from the clip still ticks every 10 ms.
constexpr int kShortestFrameMs = 10;

std::optional<COLORREF> FirstPixel(std::span<const unsigned char> png)
{
    QImage image;
    if (!image.loadFromData(png.data(), static_cast<int>(png.size()), "PNG") || image.isNull())
        return std::nullopt;
    const QRgb pixel = image.pixel(0, 0);
    return RGB(static_cast<BYTE>(qRed(pixel)), static_cast<BYTE>(qGreen(pixel)),
               static_cast<BYTE>(qBlue(pixel)));
}
} // namespace

AnimationWidget::AnimationWidget(HWND window, ImageCache& images, QWidget* parent)
    : QWidget(parent), m_window(window), m_images(images)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { Step(); });
}

void AnimationWidget::LoadClip()
{
    const AnimationState& animation = m_window->animation;
    // The clip is known by its data address, so the same buffer is not parsed again, and its frame
    // and background stay as they are.
    if (animation.clip.data() == m_clipData)
        return;
    m_clipData = animation.clip.data();
    m_frames.clear();
    m_background.reset();
    m_frame = 0;
    // A clip that does not parse leaves no frames. Sync then stops the timer, and paintEvent draws
    // only the background.
    if (const auto clip = ParseAnimationClip(animation.clip))
    {
        m_frames = clip->frames;
        m_timer.setInterval(std::max(clip->frameIntervalMs, kShortestFrameMs));
        if (m_window->style & ACS_TRANSPARENT)
            m_background = FirstPixel(m_frames.front());
    }
}

void AnimationWidget::Sync()
{
    LoadClip();
    const AnimationState& animation = m_window->animation;
    if (animation.playing && !m_frames.empty())
    {
        // With 12 frames, a fromFrame of 20 starts at frame 11.
        m_frame = std::clamp(animation.fromFrame, 0, FrameCount() - 1);
        m_repeatsLeft = animation.repeat;
        m_timer.start();
    }
    else
    {
        m_timer.stop();
    }
    update();
}

void AnimationWidget::Step()
{
    const AnimationState& animation = m_window->animation;
    if (m_frames.empty())
        return;
    const int last = std::clamp(animation.toFrame, 0, FrameCount() - 1);
    if (m_frame < last)
    {
        ++m_frame;
    }
    else if (m_repeatsLeft == -1 || --m_repeatsLeft > 0)
    {
        m_frame = std::clamp(animation.fromFrame, 0, FrameCount() - 1);
    }
    else
    {
        m_timer.stop();
    }
    update();
}

void AnimationWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if ((m_window->style & ACS_TRANSPARENT) == 0)
        painter.fillRect(rect(), palette().color(QPalette::Window));
    if (m_frames.empty())
        return;
    ImageRef image = WholePngImage(m_frames[static_cast<std::size_t>(m_frame)]).value_or(ImageRef{});
    image.maskColor = m_background;
    const QPixmap frame = m_images.Pixmap(image);
    if (frame.isNull())
        return;
    QPoint at(0, 0);
    if (m_window->style & ACS_CENTER)
        at = QPoint((width() - frame.width()) / 2, (height() - frame.height()) / 2);
    painter.drawPixmap(at, frame);
}
