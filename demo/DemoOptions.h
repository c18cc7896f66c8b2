#pragma once
// The flags of rz4demo: the controller and its fault, the program to run and its arguments.
#include "demo/DemoControllers.h"
#include "sim/SimOptions.h"

#include <optional>
#include <string>
#include <vector>

struct stDemoOptions
{
    const stDemoController* controller = nullptr;
    stSimConfig config;  // the controller with its fault and the simulator flags applied
    std::string program; // the installed program
    std::vector<std::string> programArgs;
    int timeoutSeconds = 600; // the program is ended after this long
    bool transcript = false;
    bool help = false;
};

struct stDemoOptionsResult
{
    std::optional<stDemoOptions> options;
    std::string error;
};

// args excludes the program name; what follows "--" goes to the program.
stDemoOptionsResult ParseDemoOptions(const std::vector<std::string>& args);
std::string DemoUsage();
