#pragma once
// The measure of dialog units, the way dialogs have always been laid out: a horizontal unit is a
// quarter of the dialog font's average character width, a vertical unit an eighth of its height.
#include <QFont>
#include <QSize>
#include <string>

// A dialog's font by the template's name and point size; the system UI font at that size when
// the font is not installed.
QFont DialogFont(const std::wstring& fontName, int pointSize);

// Pixels per 4 horizontal and per 8 vertical dialog units (the average character width and the
// line height of `font`).
QSize DialogBaseUnits(const QFont& font);
