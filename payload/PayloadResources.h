#pragma once
// The library's own resource table with the four payloads. Registering it makes the binary that
// holds it a module of the resource chain; registering again gives the same module.
#include "platform/WinDef.h"

HMODULE RegisterPayloadResources();
