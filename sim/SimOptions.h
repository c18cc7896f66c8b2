#pragma once
// The flags of rz4sim.
#include "sim/SimConfig.h"

#include <optional>
#include <string>
#include <vector>

struct stSimOptions
{
    stSimConfig config = DefaultSimConfig();
    std::optional<int> fd;   // serve this master descriptor instead of a new pseudo-terminal
    bool transcript = false; // print the transcript while serving
    bool help = false;
};

struct stSimOptionsResult
{
    std::optional<stSimOptions> options;
    std::string error; // why the flags were refused
};

// Flags as "--name value" or "--name=value"; args excludes the program name. The flags change
// `base`, so a caller can start from a controller of its own.
stSimOptionsResult ParseSimOptions(const std::vector<std::string>& args,
                                   const stSimConfig& base = DefaultSimConfig());
std::string SimUsage();
