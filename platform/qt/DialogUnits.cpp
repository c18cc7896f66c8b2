/*
 * Chooses a dialog font and measures its base units from the width of the 52 Latin letters.
 */
#include "platform/qt/DialogUnits.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QString>

QFont DialogFont(const std::wstring& fontName, int pointSize)
{
    const QString family = QString::fromStdWString(fontName);
    QFont font = QFontDatabase::hasFamily(family) ? QFont(family)
                                                  : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (pointSize > 0)
        font.setPointSize(pointSize);
    return font;
}

QSize DialogBaseUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    // The average over both alphabets, rounded to the nearest pixel.
    const int alphabetWidth =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // For example, a 364-pixel alphabet gives 364 / 26 = 14, then (14 + 1) / 2 = 7, which is 364 /
    // 52 rounded.
    return QSize((alphabetWidth / 26 + 1) / 2, metrics.height());
}
