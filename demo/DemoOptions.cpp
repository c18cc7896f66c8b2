/*
 * Parses rz4demo's own flags up to "--". The four string flags are routed through a pointer to the
 * variable each one fills, and --timeout is parsed as a positive integer. Any other argument is
 * collected and handed to the simulator's parser. The config is then built in layers: defaults,
 * then the controller, then the fault, then the simulator flags. Each later layer overrides the
 * earlier ones. --help returns before any name is checked, so a bad controller or fault name does
 * not hide the usage text.
 */
#include "demo/DemoOptions.h"

#include <charconv>

namespace
{

// Used both as the folder and the file name, e.g. --install /opt runs
// /opt/Rz4Cpu_V0440_VupTool/Rz4Cpu_V0440_VupTool.
constexpr const char* kProgramFolder = "Rz4Cpu_V0440_VupTool";

// "--name value" or "--name=value": the value, and i moved past it; none when it is missing.
std::optional<std::string> ValueOf(const std::vector<std::string>& args, std::size_t& i,
                                   const std::string& name)
{
    // rfind at position 0 tests for a prefix, so "--timeout=30" yields "30".
    const std::string& arg = args[i];
    if (arg.rfind(name + "=", 0) == 0)
        return arg.substr(name.size() + 1);
    // A bare flag as the last argument has no value and yields nullopt.
    if (arg == name && i + 1 < args.size())
        return args[++i];
    return std::nullopt;
}

// Matches only the exact flag or the flag followed by "=". "--controllerX" does not match, so it
// falls through to the simulator's arguments.
bool IsFlag(const std::string& arg, const std::string& name)
{
    return arg == name || arg.rfind(name + "=", 0) == 0;
}

} // namespace

stDemoOptionsResult ParseDemoOptions(const std::vector<std::string>& args)
{
    stDemoOptions options;
    std::string controller = "v4";
    std::string fault = "none";
    std::string installPrefix;
    std::vector<std::string> simArgs;
    std::size_t i = 0;
    for (; i < args.size() && args[i] != "--"; ++i)
    {
        const std::string& arg = args[i];
        // Points at the variable a string flag fills; null for --timeout and for anything else.
        std::string* target = IsFlag(arg, "--controller") ? &controller
                              : IsFlag(arg, "--fault")    ? &fault
                              : IsFlag(arg, "--program")  ? &options.program
                              : IsFlag(arg, "--install")  ? &installPrefix
                                                          : nullptr;
        if (target != nullptr || IsFlag(arg, "--timeout"))
        {
            // With no "=", find returns npos and substr keeps the whole argument as the name.
            const std::string name = arg.substr(0, arg.find('='));
            const std::optional<std::string> value = ValueOf(args, i, name);
            if (!value)
                return {std::nullopt, name + " needs a value"};
            if (target != nullptr)
            {
                *target = *value;
                // Skips the timeout parsing below, which only --timeout reaches.
                continue;
            }
            // from_chars accepts no sign, blanks or suffix, and the end check rejects trailing
            // text: "30s" fails, as do "0" and "-5" through the <= 0 test.
            const auto [end, error] =
                std::from_chars(value->data(), value->data() + value->size(), options.timeoutSeconds);
            if (error != std::errc() || end != value->data() + value->size() || options.timeoutSeconds <= 0)
                return {std::nullopt, "--timeout: expected a number of seconds: " + *value};
        }
        else if (arg == "--help")
            options.help = true;
        else
            simArgs.push_back(arg);
    }
    // The +1 skips the "--" itself; everything after it goes to the program unchanged.
    if (i < args.size())
        options.programArgs.assign(args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
    if (options.help)
        return {options, {}};

    options.controller = FindDemoController(controller);
    if (options.controller == nullptr)
        return {std::nullopt, "unknown controller: " + controller};
    stSimConfig base = DefaultSimConfig();
    // The controller is applied before the fault, so a fault overrides the controller's settings,
    // and simulator flags override both.
    options.controller->apply(base);
    if (!ApplyDemoFault(fault, base))
        return {std::nullopt, "unknown fault: " + fault};
    const stSimOptionsResult sim = ParseSimOptions(simArgs, base);
    if (!sim.options)
        return {std::nullopt, sim.error};
    // The simulator's own --fd and --help reach the simulator parser and are rejected here after
    // it parses them.
    if (sim.options->fd || sim.options->help)
        return {std::nullopt, "--fd and --help of the simulator do not apply here"};
    options.config = sim.options->config;
    options.transcript = sim.options->transcript;

    // --program wins when both flags are given.
    if (options.program.empty() && !installPrefix.empty())
        options.program = installPrefix + "/" + kProgramFolder + "/" + kProgramFolder;
    if (options.program.empty())
        return {std::nullopt, "name the program with --program PATH or --install PREFIX"};
    return {options, {}};
}

std::string DemoUsage()
{
    // The std::string around kProgramFolder turns the + chain into string concatenation; adjacent
    // literals are joined first.
    return "usage: rz4demo [flags] [simulator flags] (--program PATH | --install PREFIX) [-- program "
           "arguments]\n"
           "Plays a controller on a mocked USB-serial port (product \"TORVA PLC ...\", /dev/ttyUSB0), runs\n"
           "the installed program against it and reports what the controller received. The exit\n"
           "status is 0 only when the image, the web content and the words the controller expects\n"
           "arrived byte for byte and no frame broke the protocol.\n\n"
           "  --controller NAME           the controller to play (default v4)\n"
           "  --fault NAME                a fault of the controller (default none)\n"
           "  --program PATH              the program to run\n"
           "  --install PREFIX            run PREFIX/" +
           std::string(kProgramFolder) + "/" + kProgramFolder +
           "\n"
           "  --timeout S                 end the program after S seconds (default 600)\n\n" +
           DemoChoices() + "\nSimulator flags, applied after the controller and the fault:\n\n" + SimUsage();
}
