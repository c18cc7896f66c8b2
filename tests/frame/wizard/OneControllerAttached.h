#pragma once
// The wizard tests of this program run with one controller on a mocked USB port, so that the
// connection page lists a port and lets the wizard on. Nobody answers on the port.
#include <string>

inline const std::wstring kAttachedPort = L"ttyUSB0";
