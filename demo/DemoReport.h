#pragma once
// What the simulated controller received, set against what it had to receive.
#include "demo/DemoControllers.h"
#include "sim/SimState.h"
#include "sim/SimTranscript.h"

#include <ostream>
#include <string>
#include <string_view>

// Compares two byte strings: "byte-exact (N bytes)" or where they part.
std::string CompareBytes(std::string_view received, std::string_view expected);

// Prints one line per check; true when everything expected arrived byte for byte and no frame
// broke the protocol.
bool ReportOutcome(std::ostream& out, const stSimState& state, const CSimTranscript& transcript,
                   const stDemoExpectation& expected);
