#pragma once
// An animation control: shows the frames of its clip, plays them on a timer as the model says
// (frames from .. to, a number of times or endlessly) and keeps the current frame when stopped.
// A transparent control (ACS_TRANSPARENT) takes the colour of the clip's first pixel as the
// clip's background and lets its parent show there.
#include "platform/qt/Images.h"
#include "platform/ui/UiTypes.h"

#include <QTimer>
#include <QWidget>
#include <optional>
#include <span>
#include <vector>

class AnimationWidget : public QWidget
{
  public:
    AnimationWidget(HWND window, ImageCache& images, QWidget* parent);

    // Takes the model's animation state: a new clip shows its first frame; playing starts over at
    // the first frame to play; stopping keeps the frame shown.
    void Sync();
    // The next frame, as the timer shows it.
    void Step();

    int FrameCount() const { return static_cast<int>(m_frames.size()); }
    int CurrentFrame() const { return m_frame; }
    bool IsRunning() const { return m_timer.isActive(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void LoadClip();

    HWND m_window;
    ImageCache& m_images;
    const unsigned char* m_clipData = nullptr;
    std::vector<std::span<const unsigned char>> m_frames;
    std::optional<COLORREF> m_background;
    QTimer m_timer;
    int m_frame = 0;
    int m_repeatsLeft = 0; // -1: endlessly
};
