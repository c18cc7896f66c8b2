#pragma once
// A whole update as the wizard's version-up takes it once its timers are skipped: the switch into
// update mode, the image, the poll of the restarted controller, the word areas written back and
// the web content, each step on the port opened for it.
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
// same frames, and that a bare loop may send them again.
stSimConfig UpdateConfig();

// The word areas as a backup of the controller of `config` holds them; empty when they cannot be
// read.
stLinkAreas ReadLinkAreas(const std::wstring& port);

// Runs the update's steps on `port`; `afterStep` is called after each. False at the first failure.
bool RunUpdate(
    const std::wstring& port, const stUpdatePayloads& payloads, const stLinkAreas& areas,
    const std::function<void()>& afterStep = [] {});
