// rz4sim: the controller simulator as a program, for the demo and for trying the tool by hand.
#include "sim/SimOptions.h"
#include "sim/SimServer.h"

#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

namespace
{

// Written only by the signal handler and polled by the main loop; a volatile sig_atomic_t is the
// type a handler may set.
volatile std::sig_atomic_t g_stopRequested = 0;

// Installed for SIGINT and SIGTERM; it only raises the flag, so the server is stopped by the loop
// below and not inside the handler.
void RequestStop(int)
{
    g_stopRequested = 1;
}

// The string's range constructor converts each wide character to char one at a time.
std::string Narrow(const std::wstring& text)
{
    return std::string(text.begin(), text.end());
}

} // namespace

int main(int argc, char** argv)
{
    // Options start after argv[0], the program's own name.
    const stSimOptionsResult parsed = ParseSimOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options)
    {
        std::cerr << "rz4sim: " << parsed.error << "\n(see rz4sim --help)\n";
        // Exit code 2 marks bad options or a failed start, kept apart from 1, which marks a run
        // that recorded violations.
        return 2;
    }
    const stSimOptions& options = *parsed.options;
    if (options.help)
    {
        std::cout << SimUsage();
        return 0;
    }
    CSimServer server(options.config);
    if (options.transcript)
    {
        // Each transcript entry is printed to standard error as soon as it is recorded.
        server.Transcript().SetListener([](const stSimEntry& entry)
                                        { std::cerr << FormatSimEntry(entry) << '\n'; });
    }
    // With a descriptor given, the server serves that line; otherwise it starts without one and
    // its port name is printed below.
    if (!(options.fd ? server.Start(*options.fd) : server.Start()))
    {
        std::cerr << "rz4sim: cannot serve the line\n";
        return 2;
    }
    if (!options.fd)
    {
        std::cout << "/dev/" << Narrow(server.PortName()) << std::endl;
    }
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    // Checks every 100 ms until a signal arrives or the server stops running by itself.
    while (g_stopRequested == 0 && server.Running())
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    server.Stop();
    // The exit status is 0 only when the transcript holds no violation entries.
    return server.Transcript().Texts(SimEntryKind::Violation).empty() ? 0 : 1;
}
