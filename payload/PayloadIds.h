#pragma once
// The payloads the library carries as resources of its own file, all of type "DAT".
#include "platform/WinDef.h"

inline constexpr LPCWSTR kPayloadResourceType = L"DAT";

inline constexpr WORD kPayloadIdV4Image = 8104;
inline constexpr WORD kPayloadIdWebArchive = 8106;
inline constexpr WORD kPayloadIdV3Image = 8107;
inline constexpr WORD kPayloadIdLCImage = 8108;
