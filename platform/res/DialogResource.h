#pragma once
#include "platform/res/DialogTemplate.h"

#include <cstdint>
#include <optional>

// Finds dialog template `id` in the process-wide resource chain (modules loaded with
// LoadLibraryW that export a resource table, and the tool's own library) and parses it.
// Returns nothing when no module in the chain has it or its data is malformed.
std::optional<DialogTemplate> LoadDialogTemplate(std::uint32_t id);
