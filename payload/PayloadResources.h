#pragma once
// The library's own resource table. It joins the resource chain as soon as the binary that holds
// it is loaded; this makes sure of it and gives the module the payloads are found in.
#include "platform/WinDef.h"

HMODULE RegisterPayloadResources();
