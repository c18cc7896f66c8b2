// The English library: the reference for every other language.
#include "lang/LanguageTexts.h"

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
                {20001, L"No controller found"},
                {20002, L"Search the ports again"},
                {20003, L"Confirmation"},
                {20004, L"Firmware version %s"},
                {20005, L"Firmware version: %s \u2192 %s"},
                {20006,
                 L"Start the version-up now?\n\nDo not disconnect the cable or switch off the controller "
                 L"until the version-up has finished."},
                {20007, L"Press Next to start the version-up."},
                {20008, L"Sending the firmware to the controller..."},
                {20009, L"Firmware sent. The controller is restarting..."},
                {20010, L"Waiting for the controller to answer..."},
                {20011, L"The version-up has finished successfully."},
                {20012, L"Version-up finished"},
                {20013,
                 L"The controller is in RUN mode.\nIt has to be switched to PROG mode for the version-up. "
                 L"Switch it now?"},
                {20014, L"Firmware updated. Preparing the web server content..."},
                {20015, L"Sending the web server content to the controller..."},
                {20016, L"This firmware version needs a check of the controller's settings before the "
                        L"version-up.\nRead the settings from the controller now?"},
                {20017, L"Do not disconnect the cable or switch off the controller while the version-up is "
                        L"running. The controller restarts on its own during the version-up."},
                {20018, L"Model: %s\nCurrent firmware version: %s\nNew firmware version: %s\n\n"
                        L"Click OK to update this controller."},
                {25000, L"A page of the wizard cannot be shown. The tool will close."},
                {25001,
                 L"The controller's port cannot be opened.\nCheck that the controller is connected and "
                 L"switched on. The port may be in use by another program, or you may not have "
                 L"permission to use it."},
                {25002, L"Connection error"},
                {25003, L"This controller is not supported by this tool."},
                {25004, L"Unsupported controller"},
                {25005, L"The controller already runs a newer firmware version than this tool installs. "
                        L"No version-up is needed."},
                {25006, L"No version-up needed"},
                {25007,
                 L"Communication with the controller failed.\nCheck the cable and the controller's power "
                 L"supply, then try again."},
                {25008, L"Communication error"},
                {25009, L"The controller is in RUN mode. Switch it to PROG mode, then try again."},
                {25010, L"Controller running"},
                {25011, L"The controller does not answer after its restart.\nCheck the cable and the power "
                        L"supply, then click Retry. Click Cancel to stop."},
                {25012, L"No answer from the controller"},
                {25013,
                 L"The version-up failed.\nCheck the cable and the controller's power supply, then run "
                 L"the version-up again."},
                {25014, L"Version-up error"},
                {25015, L"The firmware data of this tool cannot be found. Install the tool again."},
                {25016, L"The firmware data of this tool cannot be read. Install the tool again."},
                {25017,
                 L"More than one controller is connected.\nConnect only the controller that you want to "
                 L"update, then try again."},
                {25018, L"Several controllers connected"},
                {25019, L"The version-up has finished, but the saved device data (WL0-WL1023, WR0-WR2047) "
                        L"could not be written back to the controller.\nCheck these areas and set them again "
                        L"if needed."},
                {25020, L"Device data not restored"},
                {25021, L"The firmware data of this tool is damaged. Install the tool again."},
                {25022, L"The port is in use by another program.\nClose the other program, then try again."},
                {25023, L"The controller holds a calculation error setting that the version-up cannot clear "
                        L"automatically.\nAfter the version-up, clear it by hand as the version-up manual "
                        L"describes.\nContinue?"},
                {25024, L"The controller's error settings cannot be cleared automatically in its current "
                        L"state.\nAfter the version-up, clear them by hand as the version-up manual "
                        L"describes.\nContinue?"},
                {25025, L"The version-up has finished.\nClear the controller's calculation error settings by "
                        L"hand now, as the version-up manual describes."},
                {25026, L"Version-up finished - manual step needed"},
                {25027, L"This controller takes firmware version %s.\nUpdate it to this version?"},
            },
    };
    return texts;
}
