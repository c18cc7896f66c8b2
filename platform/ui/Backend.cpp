/*
 * Holds the single process-wide backend pointer; the model reaches the backend only through
 * CurrentUiBackend, which throws while none is selected.
 */
#include "platform/ui/Backend.h"

#include "platform/ui/WindowTree.h"

#include <stdexcept>

namespace
{
UiBackend* g_backend = nullptr;
}

bool SelectUiBackend(UiBackend* backend)
{
    if (LiveWindowCount() != 0)
        return false;
    g_backend = backend;
    return true;
}

bool HasUiBackend()
{
    return g_backend != nullptr;
}

UiBackend& CurrentUiBackend()
{
    if (!g_backend)
        throw std::logic_error("no window backend selected");
    return *g_backend;
}

std::uint64_t CurrentClockMs()
{
    return CurrentUiBackend().NowMs();
}
