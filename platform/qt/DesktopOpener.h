#pragma once
// Opening a link's target with the desktop's program for it: the opener is started with an
// argument vector, never through a shell, so no character of the target is interpreted.
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

struct OpenerCommand
{
    QString program;
    QStringList arguments;
};

// The command that opens `target`. A URL (it starts with a scheme such as "https:") goes as it stands;
// anything else is a file path, written with either slash (the tool's targets use backslashes), relative to
// the current directory, and goes as an absolute path.
OpenerCommand DesktopOpenerCommand(const std::wstring& target);

// Starts a program without waiting for it; false when it could not be started.
using ProgramStarter = std::function<bool(const OpenerCommand& command)>;
bool StartDetached(const OpenerCommand& command);
