#pragma once
// What the simulated controller remembers between frames.
#include "sim/SimFrame.h"
#include "sim/SimReply.h"
#include "sim/SimUpdate.h"
#include "sim/SimWeb.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class CSimController;

// Answers one frame; the handlers of the commands have this form.
using SimHandler = SimAnswer (*)(CSimController& controller, const stSimFrame& frame);

// A command that runs over several frames and waits for its next one.
struct stSimExchange
{
    std::string name; // the command that started it
    std::string echo; // code and name in its error replies
    SimFamily family;
    SimHandler next; // handles the next continuation frame
};

// One word area written back, as the controller saw it.
struct stSimWordWrite
{
    char area; // 'L' for WL, 'R' for WR
    std::size_t words;
    std::size_t wordsDiffering; // from the words last sent to the tool (or held, if none was sent)

    bool operator==(const stSimWordWrite&) const = default;
};

struct stSimMemoryState
{
    std::string readText;       // hex text of the area being read
    std::size_t readOffset = 0; // characters of it sent so far
    std::string sentWL;         // the hex text last sent for each area
    std::string sentWR;
    char writeArea = 0;
    std::string writeText; // data of the write in progress
    std::vector<stSimWordWrite> writes;
};

struct stSimState
{
    std::size_t frames = 0; // frames received so far
    std::optional<stSimExchange> exchange;
    SimHandler rawHandler = nullptr; // takes the raw frame that the splitter was told to expect
    stSimMemoryState memory;
    stSimUpdateState update;
    stSimWebState web;
    std::size_t framesOfFaults = 0; // frames of the command the faults are aimed at (faultsIn)
    bool hangUpAtNextFrame = false;
    bool hungUp = false;
};
