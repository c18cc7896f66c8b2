#pragma once
// Test support for the serial line. The probe stands in for the C library's open() and
// tcsetattr() in the test program and counts what the code under test asks of them; it also sets
// and reads a tty's line state in plain terms.
#include "platform/serial/SerialPort.h"

#include <optional>
#include <ostream>
#include <string>

struct stLineState
{
    unsigned baudRate;
    unsigned dataBits;
    bool parityEnabled;
    bool parityOdd;
    unsigned stopBits;
    bool hardwareFlow; // RTS/CTS
    bool softwareFlow; // XON/XOFF in both directions
    bool raw;          // no echo, line editing, signals, CR/NL translation or output processing
    bool readsWait;    // a read waits for a byte count or a time (VMIN, VTIME)

    bool operator==(const stLineState&) const = default;
};

// For readable test failures.
void PrintTo(const stLineState& state, std::ostream* out);

std::optional<stLineState> ReadLineState(SerialHandle handle);
bool WriteLineState(SerialHandle handle, const stLineState& state);

// Calls made in this process so far.
int CountOpenCalls(const std::string& path);
int CountSettingsWrites();
std::optional<stLineState> LastSettingsWritten();
