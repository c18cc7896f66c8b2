// rz4demo: the installed program against a simulated controller on a mocked USB-serial port, and
// a verdict on what the controller received. Not installed: a demo and check harness, like rz4sim.
#include "demo/ChildProgram.h"
#include "demo/DemoOptions.h"
#include "demo/DemoReport.h"
#include "sim/SimServer.h"
#include "tests/support/MockSerialTestbed.h"

#include <exception>
#include <iostream>

namespace
{

// Appears in the status line as /dev/ttyUSB0.
constexpr const char* kNode = "ttyUSB0";
// The product name the mocked USB device reports.
constexpr const char* kProduct = "TORVA PLC CPU Unit";

// Decodes the sentinel results of RunProgram; any other value is a real exit code.
void PrintExit(int code)
{
    std::cout << "rz4demo: program ";
    if (code == -3)
        std::cout << "could not be started";
    else if (code == -2)
        std::cout << "ran too long and was ended";
    else if (code == -1)
        std::cout << "ended by a signal";
    else
        std::cout << "exit code " << code;
    std::cout << "\n";
}

} // namespace

int main(int argc, char** argv)
{
    // argv[0] is left out, as ParseDemoOptions expects.
    const stDemoOptionsResult parsed = ParseDemoOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options)
    {
        std::cerr << "rz4demo: " << parsed.error << "\n(see rz4demo --help)\n";
        // Exit code 2 means a usage or setup error, 1 a failed check, and 0 success.
        return 2;
    }
    const stDemoOptions& options = *parsed.options;
    if (options.help)
    {
        std::cout << DemoUsage();
        return 0;
    }
    // Runs after parsing, so a bad flag or --help needs no re-exec. On success this replaces the
    // process, which then parses the same arguments again under the preload.
    RunUnderDevicePreload(argv);
    try
    {
        // Declared before the server, so it is destroyed after it and the unplug lambda's
        // reference stays valid for the server's whole life.
        MockSerialTestbed testbed({MockSerialDevice::Usb(kNode, kProduct)});
        CSimServer sim(options.config);
        // Each transcript entry is printed to stderr as it is recorded, keeping stdout for the
        // report.
        if (options.transcript)
            sim.Transcript().SetListener([](const stSimEntry& entry)
                                         { std::cerr << FormatSimEntry(entry) << '\n'; });
        // The server gets the master side of the mocked port and a callback that unplugs the node.
        if (!sim.Start(testbed.MasterFd(kNode), [&testbed] { testbed.Unplug(kNode); }))
        {
            std::cerr << "rz4demo: cannot serve the mocked port\n";
            return 2;
        }
        std::cout << "rz4demo: controller \"" << options.controller->name << "\" on /dev/" << kNode << " (\""
                  << kProduct << "\"), running " << options.program << std::endl;
        // Blocks until the program ends or the timeout ends it.
        const int exitCode = RunProgram(options.program, options.programArgs, options.timeoutSeconds);
        // Stopped before the state and transcript are read, so the report sees the final values.
        sim.Stop();
        PrintExit(exitCode);
        const bool good =
            ReportOutcome(std::cout, sim.State(), sim.Transcript(), options.controller->expected);
        std::cout << "rz4demo: " << (good ? "OK: everything arrived byte-exact" : "FAILED") << std::endl;
        return good ? 0 : 1;
    }
    catch (const std::exception& error)
    {
        // Exceptions thrown while setting up or running the testbed or the server end the run with
        // code 2.
        std::cerr << "rz4demo: " << error.what() << "\n";
        return 2;
    }
}
