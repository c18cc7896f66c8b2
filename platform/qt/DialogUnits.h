#pragma once
// Dialog units to pixels with the metrics of a template's font, the way dialogs have always
// been laid out: a horizontal unit is a quarter of the font's average character width, a
// vertical unit an eighth of its height.
#include "platform/res/DialogTemplate.h"

#include <QFont>
#include <QRect>

// The template's font; the system UI font at the template's size when the font is not installed.
QFont DialogFont(const DialogTemplate& dialog);

class DialogUnitConverter
{
  public:
    explicit DialogUnitConverter(const QFont& font);

    int ToPixelsX(int dialogUnits) const;
    int ToPixelsY(int dialogUnits) const;
    QRect ToPixels(int x, int y, int cx, int cy) const;

    int BaseUnitX() const { return baseX_; }
    int BaseUnitY() const { return baseY_; }

  private:
    int baseX_;
    int baseY_;
};
