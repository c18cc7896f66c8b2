#include "platform/qt/DialogUnits.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QString>

namespace
{

// Rounds a * b / c to the nearest integer, halves away from zero.
int ScaleRounded(int a, int b, int c)
{
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

} // namespace

QFont DialogFont(const DialogTemplate& dialog)
{
    const QString family = QString::fromStdWString(dialog.fontName);
    QFont font = QFontDatabase::hasFamily(family) ? QFont(family)
                                                  : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (dialog.fontPointSize > 0)
        font.setPointSize(dialog.fontPointSize);
    return font;
}

DialogUnitConverter::DialogUnitConverter(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int alphabetWidth =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    baseX_ = (alphabetWidth / 26 + 1) / 2;
    baseY_ = metrics.height();
}

int DialogUnitConverter::ToPixelsX(int dialogUnits) const
{
    return ScaleRounded(dialogUnits, baseX_, 4);
}

int DialogUnitConverter::ToPixelsY(int dialogUnits) const
{
    return ScaleRounded(dialogUnits, baseY_, 8);
}

QRect DialogUnitConverter::ToPixels(int x, int y, int cx, int cy) const
{
    return QRect(ToPixelsX(x), ToPixelsY(y), ToPixelsX(cx), ToPixelsY(cy));
}
