// Feeds arbitrary bytes to the parsers of the dialog template and clip resources: they must
// accept or reject any input without reading outside it.
#include "platform/res/AnimationClip.h"
#include "platform/res/DialogTemplateFormat.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const unsigned char> bytes(data, size);
    if (const auto dialog = ParseDialogTemplate(bytes))
    {
        // Whatever parses reads back the same way once written again. (Malformed UTF-8 becomes
        // U+FFFD, which may make a text too long for the format: the writer refuses that.)
        try
        {
            const auto again = ParseDialogTemplate(SerializeDialogTemplate(*dialog));
            if (!again || again->controls.size() != dialog->controls.size() ||
                again->caption != dialog->caption)
                __builtin_trap();
        }
        catch (const std::length_error&)
        {
        }
    }
    (void)ParseAnimationClip(bytes);
    return 0;
}
