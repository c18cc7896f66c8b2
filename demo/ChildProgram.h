#pragma once
// Starting the program under test as a child process that shares this process's environment,
// the mocked devices' preload included.
#include <string>
#include <vector>

// Starts this process again under the device mocking preload when it does not run under it yet;
// returns only when it already does (or when starting again failed).
void RunUnderDevicePreload(char** argv);

// The program's exit code, -1 when a signal ended it, -2 when it was ended for running too long,
// -3 when it could not be started.
int RunProgram(const std::string& path, const std::vector<std::string>& args, int timeoutSeconds);
