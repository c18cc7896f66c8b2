/*
 * Fetches the "DIALOG" bytes for an id from the module chain and parses them; absent bytes give
 * nothing.
 */
#include "platform/res/DialogResource.h"

#include "platform/res/DialogTemplateFormat.h"
#include "platform/res/Module.h"

std::optional<DialogTemplate> LoadDialogTemplate(std::uint32_t id)
{
    const auto bytes = FindChainResource(id, "DIALOG");
    if (bytes.empty())
        return std::nullopt;
    return ParseDialogTemplate(bytes);
}
