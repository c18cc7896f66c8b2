// The shared library's own start-up: its resources join the chain when the library is loaded, as
// a module's resources are there once the module is.
#include "payload/PayloadResources.h"

namespace
{

const HMODULE g_ownModule = RegisterPayloadResources();

} // namespace
