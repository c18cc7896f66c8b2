#pragma once
// The size and header checks that an embedded payload must pass before the wizard hands it out.
// The build runs the same checks on the payload files it embeds.
#include "platform/WinDef.h"

// Largest web content archive the controller takes: 8 MiB.
inline constexpr DWORD kWebArchiveMaxSize = 0x800000;

// A firmware image is a 4-byte header of two little-endian 16-bit counts A and B, then a body of
// (A + B) x 1024 bytes. An image shorter than its header is rejected without reading it.
bool IsFirmwareImageAccepted(const unsigned char* image, DWORD size);

// A web content archive is 12 header bytes, then L1 + L2 bytes of content, L1 and L2 being the
// big-endian 32-bit lengths at offsets 0 and 4; it is 12 to kWebArchiveMaxSize bytes long.
bool IsWebArchiveAccepted(const unsigned char* archive, DWORD size);

// The value with its four bytes in reverse order: turns a big-endian field read as a native
// little-endian number into its value.
DWORD ReverseByteOrder(DWORD value);
