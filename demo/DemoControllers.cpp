/*
 * Holds the named controllers and faults the demo can play. Each entry carries a function that
 * edits an stSimConfig, and controllers also carry what a good run must deliver. The tables are
 * built once, on first use, as static locals, so a pointer from FindDemoController stays valid for
 * the whole program. Lookups compare names exactly and the first match wins. DemoChoices builds
 * its help text from the same tables, so the usage text always matches the names the lookups
 * accept.
 */
#include "demo/DemoControllers.h"

#include "payload/PayloadIds.h"
#include "sim/SimPresets.h"

#include <vector>

namespace
{

// Fixes the model argument so the preset fits the one-argument function pointer the table needs.
void V4WithWebContent(stSimConfig& config)
{
    PlayV4Controller(config, "00");
}

void InUpdateMode(stSimConfig& config)
{
    PlayControllerInUpdateMode(config, "0001");
}

const std::vector<stDemoController>& Controllers()
{
    // The expectation fields are image payload id, web archive, and words restored. For example,
    // v2 expects the V4 image and the words written back, but no web archive.
    static const std::vector<stDemoController> controllers = {
        {"v4",
         "V4 model 00, firmware 4.30, with web content (the default)",
         V4WithWebContent,
         {kPayloadIdV4Image, true, false}},
        {"v3", "V3 model 05, firmware 3.21", PlayV3Controller, {kPayloadIdV3Image, false, false}},
        {"lc", "LC model 09, firmware 1.30", PlayLCController, {kPayloadIdLCImage, false, false}},
        {"v2",
         "model 02, firmware 2.50: word areas saved and written back",
         PlayV2Controller,
         {kPayloadIdV4Image, false, true}},
        {"error42",
         "left in update mode: status reads get error 42",
         InUpdateMode,
         {kPayloadIdV4Image, false, false}},
    };
    return controllers;
}

// The same shape as stDemoController but without an expectation, since a fault does not change
// what the table says must arrive.
struct stDemoFault
{
    const char* name;
    const char* help;
    void (*apply)(stSimConfig& config);
};

const std::vector<stDemoFault>& Faults()
{
    // Captureless lambdas convert to the plain function pointer in apply. The silence lasts 24 ×
    // 60 × 60 × 1000 = 86,400,000 ms.
    static const std::vector<stDemoFault> faults = {
        {"none", "no fault (the default)", [](stSimConfig&) {}},
        {"silent-after-restart", "no answer once the image is in",
         [](stSimConfig& config) { config.update.restartSilenceMs = 24 * 60 * 60 * 1000; }},
        {"hangup-in-image", "the line hangs up when the first image block arrives",
         [](stSimConfig& config) { config.update.hangUpAtImageStep = 2; }},
        {"restore-fails", "writing WL back gets an error reply (v2)",
         [](stSimConfig& config) { config.faults.errorReplyTo = "WCCL"; }},
    };
    return faults;
}

} // namespace

const stDemoController* FindDemoController(const std::string& name)
{
    for (const stDemoController& controller : Controllers())
    {
        // The comparison is exact and case-sensitive.
        if (name == controller.name)
            return &controller;
    }
    return nullptr;
}

bool ApplyDemoFault(const std::string& name, stSimConfig& config)
{
    for (const stDemoFault& fault : Faults())
    {
        if (name == fault.name)
        {
            fault.apply(config);
            return true;
        }
    }
    // The config is left untouched when the name is unknown.
    return false;
}

// Lines follow table order, so the first entry (marked as the default) is listed first.
std::string DemoChoices()
{
    std::string text = "Controllers (--controller):\n";
    for (const stDemoController& controller : Controllers())
        text += "  " + std::string(controller.name) + ": " + controller.help + "\n";
    text += "Faults (--fault):\n";
    for (const stDemoFault& fault : Faults())
        text += "  " + std::string(fault.name) + ": " + fault.help + "\n";
    return text;
}
