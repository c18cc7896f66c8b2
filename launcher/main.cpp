// The program's start: the display backend, then the application object does the rest.
#include "launcher/UnattendedBackend.h"
#include "launcher/VersionUpToolApp.h"
#include "platform/qt/QtBackend.h"

#include <memory>

namespace
{
CRz4Cpu_VersionUpToolApp theApp;
} // namespace

int main()
{
    QtBackend display;
    std::unique_ptr<UnattendedBackend> unattended;
    if (UnattendedRunRequested())
        unattended = std::make_unique<UnattendedBackend>(display);
    return AfxWinMain();
}
