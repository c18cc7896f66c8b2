#pragma once
// The library's own resource table with the four payloads. Registering it makes the binary that
// holds it a module of the resource chain; registering again gives the same module.
#include "platform/WinDef.h"

#include <span>

HMODULE RegisterPayloadResources();

// The bytes of payload `id` (payload/PayloadIds.h) in place, found the way the wizard's loaders
// find them; empty when the library holds no such payload.
std::span<const unsigned char> EmbeddedPayload(WORD id);
