#pragma once
// The bare loop the figures compare the tool with: the same frames on the same port with nothing
// but the system calls a transaction must make for each (purge, write, wait, read).
#include "platform/serial/SerialPort.h"

#include <cstddef>
#include <string>
#include <vector>

struct stBareFrame
{
    std::string bytes;
    // The length of a complete reply; 0: the reply ends with CR.
    std::size_t replyLength = 0;
};

// One frame out, its whole reply in; false on any failure.
bool ExchangeBare(SerialHandle port, const stBareFrame& frame);
// The frames in order; false at the first failure.
bool ReplayBare(SerialHandle port, const std::vector<stBareFrame>& frames);
