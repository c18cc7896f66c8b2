// The English library: the reference for every other language.
#include "frame/ResourceIds.h"
#include "lang/LanguageTexts.h"

// Returns the English texts from a function-local static built on the first call, so the
// generator's table, which holds only the function, builds no language it is not asked for, and
// the reference stays valid until the program ends. Each frame and page field goes into a dialog
// template built by BuildDialogTemplates, and each pair in strings becomes one STRING resource.
// Its id is the pair's first value, and its bytes are the text in UTF-8 with no terminating zero.
// An empty text there would make the writer throw and stop generation.
const LanguageTexts& EnglishTexts()
{
    static const LanguageTexts texts{
        .fontName = L"DejaVu Sans",
        .fontPointSize = 9,
        .frame =
            {
                .caption = L"CPU Unit Firmware Version-up",
                .stepNames = {L"Preparation", L"Connection", L"Mode check", L"Version-up", L"Finish"},
                .back = L"< Back",
                .next = L"Next >",
                .cancel = L"Cancel",
                .top = L"Start Over",
                .ok = L"Finish",
            },
        .preparation =
            {
                .intro = L"This tool updates the firmware of the controller's CPU unit to these versions:",
                .v4Label = L"V4 CPU units:",
                .lcLabel = L"LC CPU units:",
                .manualsIntro = L"Read the manuals before you start:",
                .manualLink = L"Version-up manual",
                .ethernetManualLink = L"Ethernet functions manual",
                .programmingManualLink = L"Programming manual",
                .checklist =
                    L"Save the controller's program and data, connect the controller to this PC with "
                    L"the USB cable and keep it switched on.",
                .prepared = L"I have read the manuals and made these preparations.",
            },
        .connection =
            {
                .selectPort = L"Select the port of the controller to update:",
                .optionsIntro = L"Before the version-up:",
                .checkModeOption = L"Check the controller's operating mode (recommended)",
                .skipModeOption = L"Skip the mode check",
                .nextHint = L"Press Next to connect to the controller.",
                .connecting = L"Connecting to the controller. Please wait...",
            },
        .modeCheck =
            {
                .title = L"Check the operating mode of the controller.",
                .instructions = L"The controller stops during the version-up. Make sure that the machine it "
                                L"controls is in a safe state, and set the controller to PROG mode.",
                .confirmed = L"I have checked the operating mode and the machine is safe.",
            },
        .versionUp = {.modelLabel = L"Model:"},
        .finish =
            {
                .title = L"The version-up of the controller has finished.",
                .modelLabel = L"Model:",
                .closingHint = L"Click Finish to close the tool, or Start Over to update another controller.",
            },
        .strings =
            {
                {IDS_NO_PORT_FOUND, L"No controller found"},
                {IDS_REFRESH_TIP, L"Search the ports again"},
                {IDS_QUESTION_CAPTION, L"Confirmation"},
                {IDS_TARGET_VERSION, L"Firmware version %s"},
                {IDS_VERSION_LINE, L"Firmware version: %s \u2192 %s"},
                {IDS_VERUP_CONFIRM,
                 L"Start the version-up now?\n\nDo not disconnect the cable or switch off the controller "
                 L"until the version-up has finished."},
                {IDS_STATUS_READY, L"Press Next to start the version-up."},
                {IDS_STATUS_SENDING_FW, L"Sending the firmware to the controller..."},
                {IDS_STATUS_RESTARTING, L"Firmware sent. The controller is restarting..."},
                {IDS_STATUS_WAITING, L"Waiting for the controller to answer..."},
                {IDS_VERUP_DONE, L"The version-up has finished successfully."},
                {IDS_VERUP_DONE_CAPTION, L"Version-up finished"},
                {IDS_MODE_CHANGE_QUESTION,
                 L"The controller is in RUN mode.\nIt has to be switched to PROG mode for the version-up. "
                 L"Switch it now?"},
                {IDS_STATUS_WEB_START, L"Firmware updated. Preparing the web server content..."},
                {IDS_STATUS_WEB_SENDING, L"Sending the web server content to the controller..."},
                {IDS_SETTINGS_QUESTION,
                 L"This firmware version needs a check of the controller's settings before the "
                 L"version-up.\nRead the settings from the controller now?"},
                {IDS_VERUP_NOTICE,
                 L"Do not disconnect the cable or switch off the controller while the version-up is "
                 L"running. The controller restarts on its own during the version-up."},
                {IDS_CONNECT_CONFIRM, L"Model: %s\nCurrent firmware version: %s\nNew firmware version: %s\n\n"
                                      L"Click OK to update this controller."},
                {IDS_PAGE_NOT_CREATED, L"A page of the wizard cannot be shown. The tool will close."},
                {IDS_PORT_NOT_OPENED,
                 L"The controller's port cannot be opened.\nCheck that the controller is connected and "
                 L"switched on. The port may be in use by another program, or you may not have "
                 L"permission to use it."},
                {IDS_PORT_CAPTION, L"Connection error"},
                {IDS_UNSUPPORTED_PLC, L"This controller is not supported by this tool."},
                {IDS_UNSUPPORTED_PLC_CAPTION, L"Unsupported controller"},
                {IDS_FIRMWARE_NEWER,
                 L"The controller already runs a newer firmware version than this tool installs. "
                 L"No version-up is needed."},
                {IDS_FIRMWARE_NEWER_CAPTION, L"No version-up needed"},
                {IDS_CONNECT_FAILED,
                 L"Communication with the controller failed.\nCheck the cable and the controller's power "
                 L"supply, then try again."},
                {IDS_CONNECT_FAILED_CAPTION, L"Communication error"},
                {IDS_V2_RUNNING, L"The controller is in RUN mode. Switch it to PROG mode, then try again."},
                {IDS_V2_RUNNING_CAPTION, L"Controller running"},
                {IDS_NO_ANSWER_AFTER_RESTART,
                 L"The controller does not answer after its restart.\nCheck the cable and the power "
                 L"supply, then click Retry. Click Cancel to stop."},
                {IDS_NO_ANSWER_AFTER_RESTART_CAPTION, L"No answer from the controller"},
                {IDS_VERUP_FAILED,
                 L"The version-up failed.\nCheck the cable and the controller's power supply, then run "
                 L"the version-up again."},
                {IDS_VERUP_FAILED_CAPTION, L"Version-up error"},
                {IDS_PAYLOAD_NOT_FOUND,
                 L"The firmware data of this tool cannot be found. Install the tool again."},
                {IDS_PAYLOAD_NOT_LOADED,
                 L"The firmware data of this tool cannot be read. Install the tool again."},
                {IDS_SEVERAL_PLCS,
                 L"More than one controller is connected.\nConnect only the controller that you want to "
                 L"update, then try again."},
                {IDS_SEVERAL_PLCS_CAPTION, L"Several controllers connected"},
                {IDS_RESTORE_FAILED, L"The version-up has finished, but the saved device data (WL0-WL1023, "
                                     L"WR0-WR2047) could not be written back to the controller.\n"
                                     L"The saved data is kept in the folder ~/.local/state/rz4-vup/backups. "
                                     L"To write it back, keep the controller connected and run:\n"
                                     L"Rz4Cpu_V0440_VupTool --restore-link-areas FILE\n"
                                     L"with the newest file of that folder as FILE."},
                {IDS_RESTORE_FAILED_CAPTION, L"Device data not restored"},
                {IDS_PAYLOAD_MALFORMED,
                 L"The firmware data of this tool is damaged. Install the tool again."},
                {IDS_PORT_IN_USE,
                 L"The port is in use by another program.\nClose the other program, then try again."},
                {IDS_CALC_ERROR_QUESTION,
                 L"The controller holds a calculation error setting that the version-up cannot clear "
                 L"automatically.\nAfter the version-up, clear it by hand as the version-up manual "
                 L"describes.\nContinue?"},
                {IDS_ERROR_SETTINGS_QUESTION,
                 L"The controller's error settings cannot be cleared automatically in its current "
                 L"state.\nAfter the version-up, clear them by hand as the version-up manual "
                 L"describes.\nContinue?"},
                {IDS_CLEAR_BY_HAND,
                 L"The version-up has finished.\nClear the controller's calculation error settings by "
                 L"hand now, as the version-up manual describes."},
                {IDS_CLEAR_BY_HAND_CAPTION, L"Version-up finished - manual step needed"},
                {IDS_V3_QUESTION, L"This controller takes firmware version %s.\nUpdate it to this version?"},
            },
    };
    // strings holds 46 pairs, and the two Chinese files list the same ids in the same order. Every
    // text keeps the number of %s given here: one in IDS_TARGET_VERSION and IDS_V3_QUESTION, two
    // in IDS_VERSION_LINE and three in IDS_CONNECT_CONFIRM. A \n starts a new line and \n\n leaves
    // a blank one. The order of this list becomes the order of the STRING entries in the generated
    // table. Hints that name Next, Finish or Start Over repeat frame.next, frame.ok and frame.top,
    // so they change together.
    return texts;
}
