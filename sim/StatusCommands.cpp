// Status reads, mode change and settings check of the simulated controller. Reply layouts: the
// fields the tool reads sit at fixed positions; the rest is filled with "0".
#include "sim/SimCommands.h"
#include "sim/SimController.h"

#include <optional>
#include <string>

namespace
{

constexpr std::string_view kErrorCode42 = "42";

// "RT": "%EE", mark, "RT", type code (6-7), 5 characters, run flag (13), 8 characters.
stSimReply StatusRTReply(const stSimConfig& config, const stSimFrame& frame)
{
    const std::string text =
        "RT" + SimField(config.rtTypeCode, 2) + "00000" + (config.runFlag != 0 ? "1" : "0") + "00000000";
    return SimNormalReply(frame, text);
}

// Error reply 42 to "STRD": "!30STRD42" (7-15), 4 characters, the detail (20-23).
stSimReply StrdError42(const stSimFrame& frame, const std::string& detail)
{
    return SimErrorReply(frame, "30STRD", kErrorCode42, "0000" + SimField(detail, 4));
}

// A controller in update mode that has not had any of its image answers every status read with
// error reply 42 and this detail, and goes on waiting for the image.
std::optional<std::string> UpdateModeDetail(CSimController& controller)
{
    const stSimUpdateState& update = controller.State().update;
    if (!update.switched || !update.image.empty())
    {
        return std::nullopt;
    }
    controller.Note("in update mode: error reply 42");
    SimExpectImage(controller);
    return controller.Config().update.updateModeDetail;
}

} // namespace

SimAnswer AnswerStatusRT(CSimController& controller, const stSimFrame& frame)
{
    const stSimConfig& config = controller.Config();
    if (const std::optional<std::string> detail = UpdateModeDetail(controller))
    {
        return SimErrorReply(frame, {}, kErrorCode42, SimField(*detail, 4));
    }
    if (config.rtError42)
    {
        return SimErrorReply(frame, {}, kErrorCode42, SimField(*config.rtError42, 4));
    }
    return StatusRTReply(config, frame);
}

// Block 00: "30STRD00" (8-15), 2 characters, model code (18-19), status (20-23), firmware
// version (24-27), 20 characters, unit type (48-49), 2 characters.
SimAnswer AnswerStatusBlock00(CSimController& controller, const stSimFrame& frame)
{
    const stSimConfig& config = controller.Config();
    if (SimBusyAfterRestart(controller))
    {
        return SimErrorReply(frame, "30STRD", kSimErrorBusy);
    }
    if (const std::optional<std::string> detail = UpdateModeDetail(controller))
    {
        return StrdError42(frame, *detail);
    }
    if (config.strdError42)
    {
        return StrdError42(frame, *config.strdError42);
    }
    return SimNormalReply(frame, "30STRD00" + std::string("00") + SimField(config.plcType, 2) +
                                     SimField(config.strdStatus, 4) + SimField(config.firmVer, 4) +
                                     std::string(20, '0') + SimField(config.unitType, 2) + "00");
}

// Block 01: "30STRD01" (8-15), the four settings (16-23) and the fifth (24-25).
SimAnswer AnswerStatusBlock01(CSimController& controller, const stSimFrame& frame)
{
    const stSimConfig& config = controller.Config();
    if (const std::optional<std::string> detail = UpdateModeDetail(controller))
    {
        return StrdError42(frame, *detail);
    }
    if (config.strdError42)
    {
        return StrdError42(frame, *config.strdError42);
    }
    return SimNormalReply(frame, "30STRD01" + SimField(config.info1, 2) + SimField(config.info2, 2) +
                                     SimField(config.info3, 2) + SimField(config.info4, 2) +
                                     SimField(config.info5, 2));
}

// The controller leaves RUN.
SimAnswer AnswerModeChange(CSimController& controller, const stSimFrame& frame)
{
    if (controller.Config().runFlag != 0)
    {
        controller.Config().runFlag = 0;
        controller.Note("leaves RUN");
    }
    return SimNormalReply(frame, "2F0000");
}

SimAnswer AnswerSettingsCheck(CSimController&, const stSimFrame& frame)
{
    return SimNormalReply(frame, "2D0000");
}
