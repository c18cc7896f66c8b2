/*
 * Builds an xdg-open command with the target as its only argument, and starts that command
 * detached.
 */
#include "platform/qt/DesktopOpener.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

namespace
{
const char kOpener[] = "xdg-open";

bool HasScheme(const QString& target)
{
    // Two letters at least, so a drive letter is not taken for one.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(target).hasMatch();
}
} // namespace

OpenerCommand DesktopOpenerCommand(const std::wstring& target)
{
    QString argument = QString::fromStdWString(target);
    if (!HasScheme(argument))
        argument = QDir::current().absoluteFilePath(
            QDir::cleanPath(QString(argument).replace(QLatin1Char('\\'), QLatin1Char('/'))));
    return OpenerCommand{QString::fromLatin1(kOpener), {argument}};
}

bool StartDetached(const OpenerCommand& command)
{
    return QProcess::startDetached(command.program, command.arguments);
}
