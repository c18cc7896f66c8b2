#include "demo/DemoControllers.h"

#include "payload/PayloadIds.h"

#include <vector>

namespace
{

void V4WithWebContent(stSimConfig& config)
{
    config.plcType = "00";
    config.firmVer = "0430";
    config.unitType = "01";
    config.update.generation = "V4";
    config.update.newFirmVer = "0440";
}

void V3(stSimConfig& config)
{
    config.plcType = "05";
    config.firmVer = "0321";
    config.unitType = "00";
    config.update.generation = "V3";
    config.update.targetVersion = "03.50";
    config.update.newFirmVer = "0350";
}

void LC(stSimConfig& config)
{
    config.plcType = "09";
    config.firmVer = "0130";
    config.unitType = "00";
    config.update.generation = "LC";
    config.update.targetVersion = "01.40";
    config.update.newFirmVer = "0140";
}

// Its word areas are saved at connection and written back after the restart.
void V2(stSimConfig& config)
{
    config.plcType = "02";
    config.firmVer = "0250";
    config.unitType = "01";
    config.update.generation = "V2";
    config.update.newFirmVer = "0440";
}

// Left in update mode by an earlier update: the status read gets error 42.
void InUpdateMode(stSimConfig& config)
{
    config.update.startsInUpdateMode = true;
    config.update.updateModeDetail = "0001";
}

const std::vector<stDemoController>& Controllers()
{
    static const std::vector<stDemoController> controllers = {
        {"v4",
         "V4 model 00, firmware 4.30, with web content (the default)",
         V4WithWebContent,
         {kPayloadIdV4Image, true, false}},
        {"v3", "V3 model 05, firmware 3.21", V3, {kPayloadIdV3Image, false, false}},
        {"lc", "LC model 09, firmware 1.30", LC, {kPayloadIdLCImage, false, false}},
        {"v2",
         "model 02, firmware 2.50: word areas saved and written back",
         V2,
         {kPayloadIdV4Image, false, true}},
        {"error42",
         "left in update mode: status reads get error 42",
         InUpdateMode,
         {kPayloadIdV4Image, false, false}},
    };
    return controllers;
}

struct stDemoFault
{
    const char* name;
    const char* help;
    void (*apply)(stSimConfig& config);
};

const std::vector<stDemoFault>& Faults()
{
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
    return false;
}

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
