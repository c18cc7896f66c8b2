#pragma once
// The files that the build embedded as the library's payloads: its generated samples, or the
// files it was given (RZ4_PAYLOAD_V4 and the others).
#include "platform/WinDef.h"

#include <vector>

struct PayloadFile
{
    std::vector<unsigned char> bytes;
    bool generated = false; // a sample of the build's own, not a given file
};

// The file embedded under payload `id` (kPayloadIdV4Image, ...); throws when it cannot be read.
PayloadFile ReadPayloadFile(WORD id);
