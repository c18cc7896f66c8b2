#pragma once
// The controllers and faults the demo can play, and what each run must deliver to the controller.
#include "platform/WinDef.h"
#include "sim/SimConfig.h"

#include <string>

// What the controller must hold at the end of a run that went right.
struct stDemoExpectation
{
    WORD imageId;       // the payload that must arrive as the image
    bool webArchive;    // the web content archive must arrive too
    bool wordsRestored; // both word areas must be written back unchanged
};

struct stDemoController
{
    const char* name;
    const char* help;
    void (*apply)(stSimConfig& config);
    stDemoExpectation expected;
};

// The controller of that name, or null.
const stDemoController* FindDemoController(const std::string& name);
// Puts the fault of that name on the controller; false for a name it does not know.
bool ApplyDemoFault(const std::string& name, stSimConfig& config);
// One line per controller and per fault, for the usage text.
std::string DemoChoices();
