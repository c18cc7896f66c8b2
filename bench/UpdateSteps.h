#pragma once
// A whole update as the wizard's version-up takes it once its timers are skipped: the switch into
// update mode, the image, the poll of the restarted controller, the word areas written back and
// the web content, each step on the port opened for it.
#include "bench/BenchSession.h"
#include "comm/ComManager.h"
#include "sim/SimConfig.h"

#include <functional>
#include <span>
#include <string>

struct stUpdatePayloads
{
    std::span<const unsigned char> image;
    std::span<const unsigned char> archive;
};

struct stLinkAreas
{
    std::string wl;
    std::string wr;
};

// A V4 controller that restarts at once, with fixed web challenges, so that every update sends the
// same frames, and that a bare loop may send them again. R = 100: the switch is the opening frame
// and 98 more.
stSimConfig UpdateConfig();

// The word areas of the controller of UpdateConfig, as the backup before an update reads them from
// a simulator of its own; fails the figure when they cannot be read.
stLinkAreas ReadLinkAreas(const stBenchSetup& setup);

// Runs the update's steps on `port`; `afterStep` is called after each. False at the first failure.
bool RunUpdate(
    const std::wstring& port, const stUpdatePayloads& payloads, const stLinkAreas& areas,
    const std::function<void()>& afterStep = [] {});
