/*
 * Draws the library's images with a QPainter onto RGB32 canvases that start all white, and encodes
 * each finished image as PNG bytes. The step strip puts two 16x16 pictures side by side, the arrow
 * at x 0 and the tick at x 16; the icon is a single 16x16 picture. The clip is eight frames of the
 * clip size that differ only in the LED colour and the packet positions. Each public function ends
 * its painter before encoding, so the image is complete when it is saved.
 */
#include "lang/generator/ResourceArt.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <stdexcept>

namespace
{

constexpr int kImageSize = 16;
const QColor kMaskWhite(255, 255, 255);
const QColor kInk(40, 70, 140);
const QColor kGreen(30, 150, 60);

QImage Canvas(int width, int height)
{
    // Format_RGB32 has no alpha channel, so transparency can only come from white pixels; the fill
    // paints every pixel white before any drawing.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kMaskWhite);
    return image;
}

PngBytes EncodePng(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed encoding throws std::runtime_error, which the generator's main catches, reports and
    // turns into exit code 1.
    if (!image.save(&buffer, "PNG"))
        throw std::runtime_error("PNG encoding failed");
    return PngBytes(bytes.begin(), bytes.end());
}

// Images stay free of anti-aliasing so that every background pixel is exactly the mask colour.
void DrawDownArrow(QPainter& p, int left)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawRect(left + 6, 1, 4, 7);
    const QPoint head[] = {{left + 2, 8}, {left + 13, 8}, {left + 8, 14}, {left + 7, 14}};
    p.drawPolygon(head, 4);
}

void DrawTick(QPainter& p, int left)
{
    p.setPen(QPen(kGreen, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const QPoint tick[] = {{left + 3, 8}, {left + 6, 12}, {left + 12, 3}};
    p.drawPolyline(tick, 3);
}

void DrawPc(QPainter& p)
{
    p.setPen(QPen(kInk, 2));
    p.setBrush(QColor(200, 225, 250));
    p.drawRect(4, 8, 30, 22); // screen
    p.setBrush(kInk);
    p.drawRect(16, 31, 6, 5); // stand
    p.drawRect(9, 37, 20, 3); // foot
}

void DrawController(QPainter& p, bool ledOn)
{
    p.setPen(QPen(kInk, 2));
    p.setBrush(QColor(225, 225, 215));
    p.drawRect(86, 6, 28, 36);
    p.setPen(Qt::NoPen);
    p.setBrush(ledOn ? kGreen : QColor(150, 150, 150));
    p.drawRect(92, 12, 5, 4);
    p.setBrush(QColor(150, 150, 150));
    p.drawRect(100, 12, 5, 4);
    p.setBrush(kInk);
    for (int y = 22; y <= 34; y += 6)
        p.drawRect(92, y, 16, 2); // terminals
}

} // namespace

PngBytes DrawStepBitmap()
{
    QImage strip = Canvas(2 * kImageSize, kImageSize);
    QPainter p(&strip);
    DrawDownArrow(p, 0);
    DrawTick(p, kImageSize);
    // The painter must be ended before the image is encoded, so that all drawing has reached the
    // image.
    p.end();
    return EncodePng(strip);
}

PngBytes DrawRefreshIcon()
{
    QImage icon = Canvas(kImageSize, kImageSize);
    QPainter p(&icon);
    p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles count sixteenths of a degree, so 30 * 16 with a span of 150 * 16 draws from 30
    // to 180 degrees.
    p.drawArc(QRect(3, 3, 10, 10), 30 * 16, 150 * 16);  // upper half turning left
    p.drawArc(QRect(3, 3, 10, 10), 210 * 16, 150 * 16); // lower half turning right
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    const QPoint upperHead[] = {{10, 0}, {15, 4}, {9, 6}};
    const QPoint lowerHead[] = {{6, 16}, {1, 12}, {7, 10}};
    p.drawPolygon(upperHead, 3);
    p.drawPolygon(lowerHead, 3);
    p.end();
    return EncodePng(icon);
}

std::vector<PngBytes> DrawConnectionClipFrames()
{
    constexpr int kFrames = 8;
    constexpr int kCableStart = 36;
    constexpr int kCableEnd = 84;
    constexpr int kCableY = 24;
    std::vector<PngBytes> frames;
    for (int frame = 0; frame < kFrames; ++frame)
    {
        QImage image = Canvas(kClipWidth, kClipHeight);
        QPainter p(&image);
        DrawPc(p);
        // The LED is on in frames 0, 2, 4 and 6 and off in the odd frames, so it blinks as the
        // clip loops.
        DrawController(p, frame % 2 == 0);
        p.setPen(QPen(QColor(90, 90, 90), 2));
        p.drawLine(kCableStart, kCableY, kCableEnd, kCableY);
        // Two packets travel from the PC to the controller.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 120, 20));
        const int step = (kCableEnd - kCableStart) / kFrames;
        for (int packet = 0; packet < 2; ++packet)
        {
            // With step (84 - 36) / 8 = 6, the second packet runs four steps ahead of the first;
            // in frame 5 they sit at x 66 and x 42. The largest x, 36 + 7 * 6 = 78, plus the width
            // of 6 ends at the cable end, 84.
            const int x = kCableStart + ((frame + packet * kFrames / 2) % kFrames) * step;
            p.drawRect(x, kCableY - 3, 6, 6);
        }
        p.end();
        frames.push_back(EncodePng(image));
    }
    return frames;
}
