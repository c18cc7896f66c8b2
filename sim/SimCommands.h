#pragma once
// The commands the simulated controller knows, and their handlers.
#include "sim/SimState.h"

#include <string>
#include <string_view>
#include <vector>

struct stSimCommand
{
    SimFamily family;
    std::string_view text; // what follows "#": command code, name and parameters
    bool takesData;        // the text is followed by data; otherwise it must match exactly
    bool multiFrame;       // the command may continue over further frames
    std::string_view name; // for the fault knobs and the transcript
    std::string_view echo; // code and name repeated in a ">@" error reply
    SimHandler handler;
};

const std::vector<stSimCommand>& SimCommands();
// The names a fault knob can aim at, separated by blanks.
std::string SimCommandNames();

// Status and mode.
SimAnswer AnswerStatusRT(CSimController& controller, const stSimFrame& frame);
SimAnswer AnswerStatusBlock00(CSimController& controller, const stSimFrame& frame);
SimAnswer AnswerStatusBlock01(CSimController& controller, const stSimFrame& frame);
SimAnswer AnswerModeChange(CSimController& controller, const stSimFrame& frame);
SimAnswer AnswerSettingsCheck(CSimController& controller, const stSimFrame& frame);

// Firmware update: the opening frame of the switch into update mode; the frames after it, the image
// and the restart follow from it.
SimAnswer AnswerUpdateModeOpening(CSimController& controller, const stSimFrame& frame);
// The next bytes are the image's header.
void SimExpectImage(CSimController& controller);
// Whether the restarted controller is still busy: it then answers a status read with an error
// reply (counted).
bool SimBusyAfterRestart(CSimController& controller);
// Whether the controller is restarting after an image (it answers nothing then); once the restart
// is over it reports the new firmware version.
bool SimRestarting(CSimController& controller);

// Web content: frame A opens the exchange; frames B, C and the data frames follow from it.
SimAnswer AnswerWebOpening(CSimController& controller, const stSimFrame& frame);

// Word areas.
SimAnswer AnswerReadWL(CSimController& controller, const stSimFrame& frame);
SimAnswer AnswerReadWR(CSimController& controller, const stSimFrame& frame);
SimAnswer AnswerWriteWL(CSimController& controller, const stSimFrame& frame);
SimAnswer AnswerWriteWR(CSimController& controller, const stSimFrame& frame);
