#pragma once
// The one table of ids under which a language library supplies the wizard's resources. The frame,
// the pages and the language libraries all take their ids from here, so that a layout and the
// code that drives it cannot drift apart.

// Dialog templates: the frame and its five pages (a page id is also its template id).
inline constexpr int IDD_BASE_DLG = 8500;
inline constexpr int IDD_PRESETUP_DLG = 8501;
inline constexpr int IDD_CONNECT_DLG = 8502;
inline constexpr int IDD_MODECHK_DLG = 8503;
inline constexpr int IDD_VERUP_DLG = 8504;
inline constexpr int IDD_FINISH_DLG = 8505;

// Images and the clip.
inline constexpr int IDR_ANIMATION = 8102;   // animation clip, type "AVI"
inline constexpr int IDI_FRAME_ICON = 8103;  // 16x16 icon
inline constexpr int IDB_STEP_IMAGES = 8105; // strip of 16x16 images, white is transparent

// Frame controls.
inline constexpr int IDC_STEP_TEXT_FIRST = 8000; // 8000..8004: step names, one per page
inline constexpr int IDC_STEP_TEXT_LAST = 8004;
inline constexpr int IDC_STEP_MARKER_FIRST = 8005; // 8005..8009: step markers of pages 8501..8505
inline constexpr int IDC_STEP_MARKER_LAST = 8009;
inline constexpr int IDC_STEP_PRESETUP = IDC_STEP_MARKER_FIRST; // the pages sit to its right
inline constexpr int IDC_BTN_BACK = 8010;
inline constexpr int IDC_BTN_NEXT = 8011;
inline constexpr int IDC_BTN_TOP = 8012;
inline constexpr int IDC_STEP_PICTURE_FIRST = 8029; // 8029..8032: pictures between the step names
inline constexpr int IDC_STEP_PICTURE_LAST = 8032;

// Page controls.
inline constexpr int IDC_TARGET_VER = 8013;       // preparation: V4 version line
inline constexpr int IDC_LNK_MANUAL = 8014;       // preparation: version-up manual
inline constexpr int IDC_CMB_PORT = 8015;         // connection: port list
inline constexpr int IDC_BTN_REFRESH = 8016;      // connection: search the ports again
inline constexpr int IDC_RDO_OPTION1 = 8017;      // connection: first radio button (mode check next)
inline constexpr int IDC_RDO_OPTION2 = 8018;      // connection: second radio button (skip it)
inline constexpr int IDC_STC_GUIDE1 = 8019;       // connection: input-mode label
inline constexpr int IDC_ANIMATION = 8020;        // connection and mode check: clip 8102
inline constexpr int IDC_STC_GUIDE2 = 8021;       // connection: input-mode label
inline constexpr int IDC_STC_GUIDE3 = 8022;       // connection: input-mode label
inline constexpr int IDC_STC_CONNECTING = 8023;   // connection: progress-mode label
inline constexpr int IDC_PRG_CONNECT = 8024;      // connection: progress bar
inline constexpr int IDC_CHK_MODE_CONFIRM = 8025; // mode check: confirmation box
inline constexpr int IDC_VERSION = 8026;          // version-up and finish: version line
inline constexpr int IDC_STATUS = 8027;           // version-up: current step
inline constexpr int IDC_PRG_VERUP = 8028;        // version-up: progress bar
inline constexpr int IDC_LNK_ETEX = 8033;         // preparation: second manual
inline constexpr int IDC_LNK_PR01 = 8036;         // preparation: third manual
inline constexpr int IDC_NOTICE = 8037;           // version-up: notice
inline constexpr int IDC_LC_TARGET_VER = 8038;    // preparation: LC version line
inline constexpr int IDC_SERIES_NAME = 8039;      // version-up and finish: model name
inline constexpr int IDC_CHK_PREPARED = 8040;     // preparation: confirmation box

// Strings: progress, result and question texts. Those marked with %s are formats.
inline constexpr unsigned IDS_NO_PORT_FOUND = 20001;     // the port list's entry when none is found
inline constexpr unsigned IDS_REFRESH_TIP = 20002;       // tool tip of the refresh button
inline constexpr unsigned IDS_QUESTION_CAPTION = 20003;  // caption of every question
inline constexpr unsigned IDS_TARGET_VERSION = 20004;    // %s: a version
inline constexpr unsigned IDS_VERSION_LINE = 20005;      // %s %s: version before, target version
inline constexpr unsigned IDS_VERUP_CONFIRM = 20006;     // question before the version-up
inline constexpr unsigned IDS_STATUS_READY = 20007;      // version-up page shown
inline constexpr unsigned IDS_STATUS_SENDING_FW = 20008; // firmware being sent
inline constexpr unsigned IDS_STATUS_RESTARTING = 20009; // controller restarting
inline constexpr unsigned IDS_STATUS_WAITING = 20010;    // polling the restarted controller
inline constexpr unsigned IDS_VERUP_DONE = 20011;        // success
inline constexpr unsigned IDS_VERUP_DONE_CAPTION = 20012;
inline constexpr unsigned IDS_MODE_CHANGE_QUESTION = 20013; // switch a running controller's mode
inline constexpr unsigned IDS_STATUS_WEB_START = 20014;     // preparing the web content
inline constexpr unsigned IDS_STATUS_WEB_SENDING = 20015;   // sending the web content
inline constexpr unsigned IDS_SETTINGS_QUESTION = 20016;    // read the settings before the update
inline constexpr unsigned IDS_VERUP_NOTICE = 20017;         // notice on the version-up page
inline constexpr unsigned IDS_CONNECT_CONFIRM = 20018;      // %s %s %s: model, current, target version

// Strings: errors and warnings, mostly as a (text, caption = text + 1) pair.
inline constexpr unsigned IDS_PAGE_NOT_CREATED = 25000;
inline constexpr unsigned IDS_PORT_NOT_OPENED = 25001;
inline constexpr unsigned IDS_PORT_CAPTION = 25002; // caption of 25001 and 25022
inline constexpr unsigned IDS_UNSUPPORTED_PLC = 25003;
inline constexpr unsigned IDS_UNSUPPORTED_PLC_CAPTION = 25004;
inline constexpr unsigned IDS_FIRMWARE_NEWER = 25005;
inline constexpr unsigned IDS_FIRMWARE_NEWER_CAPTION = 25006;
inline constexpr unsigned IDS_CONNECT_FAILED = 25007;
inline constexpr unsigned IDS_CONNECT_FAILED_CAPTION = 25008;
inline constexpr unsigned IDS_V2_RUNNING = 25009;
inline constexpr unsigned IDS_V2_RUNNING_CAPTION = 25010;
inline constexpr unsigned IDS_NO_ANSWER_AFTER_RESTART = 25011; // Retry/Cancel
inline constexpr unsigned IDS_NO_ANSWER_AFTER_RESTART_CAPTION = 25012;
inline constexpr unsigned IDS_VERUP_FAILED = 25013;
inline constexpr unsigned IDS_VERUP_FAILED_CAPTION = 25014; // also the payload loaders' caption
inline constexpr unsigned IDS_PAYLOAD_NOT_FOUND = 25015;
inline constexpr unsigned IDS_PAYLOAD_NOT_LOADED = 25016;
inline constexpr unsigned IDS_SEVERAL_PLCS = 25017;
inline constexpr unsigned IDS_SEVERAL_PLCS_CAPTION = 25018;
inline constexpr unsigned IDS_RESTORE_FAILED = 25019;
inline constexpr unsigned IDS_RESTORE_FAILED_CAPTION = 25020;
inline constexpr unsigned IDS_PAYLOAD_MALFORMED = 25021;
inline constexpr unsigned IDS_PORT_IN_USE = 25022;
inline constexpr unsigned IDS_CALC_ERROR_QUESTION = 25023;
inline constexpr unsigned IDS_ERROR_SETTINGS_QUESTION = 25024;
inline constexpr unsigned IDS_CLEAR_BY_HAND = 25025;
inline constexpr unsigned IDS_CLEAR_BY_HAND_CAPTION = 25026;
inline constexpr unsigned IDS_V3_QUESTION = 25027; // %s: the V3 target version

// Every string the tool loads, with the number of "%s" arguments it is formatted with (0: shown as
// it stands). A language library holds each of them with exactly that many markers.
struct StringResourceId
{
    unsigned id;
    int arguments;
};

inline constexpr StringResourceId kStringResourceIds[] = {
    {IDS_NO_PORT_FOUND, 0},
    {IDS_REFRESH_TIP, 0},
    {IDS_QUESTION_CAPTION, 0},
    {IDS_TARGET_VERSION, 1},
    {IDS_VERSION_LINE, 2},
    {IDS_VERUP_CONFIRM, 0},
    {IDS_STATUS_READY, 0},
    {IDS_STATUS_SENDING_FW, 0},
    {IDS_STATUS_RESTARTING, 0},
    {IDS_STATUS_WAITING, 0},
    {IDS_VERUP_DONE, 0},
    {IDS_VERUP_DONE_CAPTION, 0},
    {IDS_MODE_CHANGE_QUESTION, 0},
    {IDS_STATUS_WEB_START, 0},
    {IDS_STATUS_WEB_SENDING, 0},
    {IDS_SETTINGS_QUESTION, 0},
    {IDS_VERUP_NOTICE, 0},
    {IDS_CONNECT_CONFIRM, 3},
    {IDS_PAGE_NOT_CREATED, 0},
    {IDS_PORT_NOT_OPENED, 0},
    {IDS_PORT_CAPTION, 0},
    {IDS_UNSUPPORTED_PLC, 0},
    {IDS_UNSUPPORTED_PLC_CAPTION, 0},
    {IDS_FIRMWARE_NEWER, 0},
    {IDS_FIRMWARE_NEWER_CAPTION, 0},
    {IDS_CONNECT_FAILED, 0},
    {IDS_CONNECT_FAILED_CAPTION, 0},
    {IDS_V2_RUNNING, 0},
    {IDS_V2_RUNNING_CAPTION, 0},
    {IDS_NO_ANSWER_AFTER_RESTART, 0},
    {IDS_NO_ANSWER_AFTER_RESTART_CAPTION, 0},
    {IDS_VERUP_FAILED, 0},
    {IDS_VERUP_FAILED_CAPTION, 0},
    {IDS_PAYLOAD_NOT_FOUND, 0},
    {IDS_PAYLOAD_NOT_LOADED, 0},
    {IDS_SEVERAL_PLCS, 0},
    {IDS_SEVERAL_PLCS_CAPTION, 0},
    {IDS_RESTORE_FAILED, 0},
    {IDS_RESTORE_FAILED_CAPTION, 0},
    {IDS_PAYLOAD_MALFORMED, 0},
    {IDS_PORT_IN_USE, 0},
    {IDS_CALC_ERROR_QUESTION, 0},
    {IDS_ERROR_SETTINGS_QUESTION, 0},
    {IDS_CLEAR_BY_HAND, 0},
    {IDS_CLEAR_BY_HAND_CAPTION, 0},
    {IDS_V3_QUESTION, 1},
};
