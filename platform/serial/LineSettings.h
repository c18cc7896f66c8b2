#pragma once
// The line-settings decisions behind SerialConfigure, as pure functions over termios records.
#include "platform/serial/SerialPort.h"

#include <optional>
#include <termios.h>

// The current record with the line fields (speed, character size, parity, stop bits) set as asked
// and set for raw byte transfer: no echo, no line editing or signals, no translation of CR or NL
// and no output processing, reads that return at once. Flow control and every other field stay.
// Empty when the speed or the character size has no tty equivalent.
std::optional<termios> WithLineSettings(const termios& current, const SerialLineSettings& settings);

// Whether the device's record already carries everything WithLineSettings sets. A pseudo-terminal
// carries no parity: it keeps PARODD but always reads back without PARENB, so for a pty PARENB is
// left out of the comparison.
bool LineSettingsMatch(const termios& actual, const termios& wanted, bool pseudoTerminal);

// Whether the handle is the terminal side of a pseudo-terminal.
bool IsPseudoTerminal(SerialHandle handle);
