// Peak memory of the web-content transfer: does it grow with the archive beyond the archive's own
// pages? The program's side runs in a process of its own and the simulated controller in a child
// process on the far end of a pseudo-terminal, so that the controller's copy of the archive and
// its transcript do not count. For the embedded archive and for one four times as large (the
// embedded content four times over, with its header made to match), the process's peak resident
// size (VmHWM) is read with the archive in memory, after the work file is written and after the
// transfer; each size is measured in a fresh process.
//
//   rz4_bench_web_memory          measures both sizes
#include "comm/ComManager.h"
#include "comm/ResultCodes.h"
#include "payload/PayloadIds.h"
#include "payload/PayloadResources.h"
#include "platform/res/Module.h"
#include "platform/serial/PseudoTerminal.h"
#include "sim/SimServer.h"
#include "transfer/RomFile.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{

using Bytes = std::vector<unsigned char>;

// The process's peak resident size in KiB.
long PeakResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
    {
        if (line.starts_with("VmHWM:"))
        {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

// The embedded archive with its content `scale` times over.
Bytes ScaledArchive(int scale)
{
    const std::span<const unsigned char> embedded = EmbeddedPayload(kPayloadIdWebArchive);
    const unsigned char* bytes = embedded.data();
    const std::size_t size = embedded.size();
    Bytes archive(bytes, bytes + 12);
    for (int i = 0; i < scale; ++i)
    {
        archive.insert(archive.end(), bytes + 12, bytes + size);
    }
    const std::size_t content = archive.size() - 12;
    for (int i = 0; i < 4; ++i)
    {
        archive[static_cast<std::size_t>(i)] = static_cast<unsigned char>(content >> (24 - 8 * i));
        archive[static_cast<std::size_t>(4 + i)] = 0;
    }
    return archive;
}

// The controller's side, in the child: serves until the transfer is complete or the line fails.
[[noreturn]] void ServeController(SerialHandle master)
{
    CSimServer sim;
    if (!sim.Start(master))
    {
        _exit(2);
    }
    while (sim.Running() && !sim.State().web.complete)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const bool complete = sim.State().web.complete;
    sim.Stop();
    _exit(complete ? 0 : 1);
}

// Measures one archive size in this process; the controller is a child process.
int Measure(int scale)
{
    const Bytes archive = ScaledArchive(scale);
    CPseudoTerminal pty;
    if (!pty.Open())
    {
        return 1;
    }
    const pid_t controller = fork();
    if (controller == 0)
    {
        ServeController(pty.Master());
    }
    CComManager manager;
    if (controller < 0 || manager.OpenPort(pty.PortName()) != kResultOk)
    {
        return 1;
    }
    const long withArchive = PeakResidentKiB();
    const int written = WriteROMFile(static_cast<std::uint32_t>(archive.size()), archive.data());
    const long afterWrite = PeakResidentKiB();
    int result = written;
    int percent = 0;
    for (std::uint16_t block = 1; result == kResultOk && percent <= 99; ++block)
    {
        result = manager.SendWebBlock(block, percent);
    }
    const long afterTransfer = PeakResidentKiB();
    manager.ClosePort();
    int status = 0;
    waitpid(controller, &status, 0);
    if (result != kResultOk || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    {
        std::fprintf(stderr, "transfer of %zu bytes failed: %d\n", archive.size(), result);
        return 1;
    }
    std::printf("  archive %8zu bytes (%4zu KiB): peak %6ld KiB with the archive, %6ld KiB after the work "
                "file, %6ld KiB after the transfer (+%ld KiB)\n",
                archive.size(), archive.size() / 1024, withArchive, afterWrite, afterTransfer,
                afterTransfer - withArchive);
    return 0;
}

} // namespace

int main()
{
    std::printf("Peak resident size (VmHWM) of the web-content transfer:\n");
    std::fflush(stdout);
    for (const int scale : {1, 4})
    {
        const pid_t measuring = fork();
        if (measuring == 0)
        {
            const int code = Measure(scale);
            std::fflush(stdout);
            _exit(code);
        }
        int status = 0;
        if (measuring < 0 || waitpid(measuring, &status, 0) < 0 || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0)
        {
            return 1;
        }
    }
    return 0;
}
