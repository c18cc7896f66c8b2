/*
 * Each model function overwrites a few identity fields (model, firmware, unit type) and the update
 * expectations of a configuration, leaving every other field as it was. PlayControllerInUpdateMode
 * touches only the update-mode fields, so it can be applied before or after a model preset.
 */
#include "sim/SimPresets.h"

// Leaves targetVersion unchanged, as PlayV2Controller does.
void PlayV4Controller(stSimConfig& config, const std::string& model)
{
    config.plcType = model;
    config.firmVer = "0430";
    config.unitType = "01";
    config.update.generation = "V4";
    config.update.newFirmVer = "0440";
}

void PlayV3Controller(stSimConfig& config)
{
    config.plcType = "05";
    config.firmVer = "0321";
    config.unitType = "00";
    config.update.generation = "V3";
    config.update.targetVersion = "03.50";
    config.update.newFirmVer = "0350";
}

void PlayLCController(stSimConfig& config)
{
    config.plcType = "09";
    config.firmVer = "0130";
    config.unitType = "00";
    config.update.generation = "LC";
    config.update.targetVersion = "01.40";
    config.update.newFirmVer = "0140";
}

void PlayV2Controller(stSimConfig& config)
{
    config.plcType = "02";
    config.firmVer = "0250";
    config.unitType = "01";
    config.update.generation = "V2";
    config.update.newFirmVer = "0440";
}

void PlayControllerInUpdateMode(stSimConfig& config, const std::string& detail)
{
    config.update.startsInUpdateMode = true;
    config.update.updateModeDetail = detail;
}
