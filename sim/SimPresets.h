#pragma once
// Controllers as they come from the field, for whoever plays one: the demo and the whole-wizard
// tests. Each sets what the controller reports and what it expects of the update.
#include "sim/SimConfig.h"

#include <string>

// Firmware 4.30 on a unit that takes the V4 firmware; `model` "00" carries a web server.
void PlayV4Controller(stSimConfig& config, const std::string& model);
// Model 05 with firmware 3.21, which takes the settings check before its update to 3.50.
void PlayV3Controller(stSimConfig& config);
// Model 09 of the LC generation with firmware 1.30.
void PlayLCController(stSimConfig& config);
// Model 02 with firmware 2.50 on a unit that takes the V4 firmware: its word areas are saved
// before the update and written back after it.
void PlayV2Controller(stSimConfig& config);
// Left in update mode by an update that stopped before its image: its status reads get error 42
// with `detail`.
void PlayControllerInUpdateMode(stSimConfig& config, const std::string& detail);
