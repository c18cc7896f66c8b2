// The simplified Chinese library.
#include "frame/ResourceIds.h"
#include "lang/LanguageTexts.h"

// Returns a reference to one function-local static, built on the first call and kept until the
// program ends, so every caller gets the same instance, and the address the generator takes from
// it stays valid. The generator turns the frame and page fields into the dialog templates, and
// each pair in strings into a STRING resource of that id holding the text in UTF-8. An empty text
// would make the writer throw, since it rejects empty resources, and generating this library would
// stop with an error.
const LanguageTexts& ChineseSimplifiedTexts()
{
    // The designated initializers must follow the member order of LanguageTexts and its nested
    // structs: a field may be left out, but placing one before an earlier member does not compile.
    // frameButtonWidth is left out, so the buttons keep the shared 56 dialog units; to widen them,
    // set it between fontPointSize and frame. The five stepNames follow the order of the pages.
    // Adjacent wide literals, such as the two parts of instructions, join into one string at
    // compile time, so splitting a line changes nothing.
    static const LanguageTexts texts{
        .fontName = L"WenQuanYi Micro Hei",
        .fontPointSize = 9,
        .frame =
            {
                .caption = L"CPU单元固件版本升级",
                .stepNames = {L"准备", L"连接", L"模式确认", L"版本升级", L"完成"},
                .back = L"< 上一步",
                .next = L"下一步 >",
                .cancel = L"取消",
                .top = L"重新开始",
                .ok = L"完成",
            },
        .preparation =
            {
                .intro = L"本工具将控制器CPU单元的固件更新为以下版本：",
                .v4Label = L"V4 CPU单元：",
                .lcLabel = L"LC CPU单元：",
                .manualsIntro = L"开始之前，请阅读以下手册：",
                .manualLink = L"版本升级手册",
                .ethernetManualLink = L"以太网功能手册",
                .programmingManualLink = L"编程手册",
                .checklist = L"请保存控制器的程序和数据，用USB电缆将控制器连接到本计算机，并保持控制器通电。",
                .prepared = L"我已阅读手册并完成上述准备工作。",
            },
        .connection =
            {
                .selectPort = L"请选择要升级的控制器的端口：",
                .optionsIntro = L"版本升级前：",
                .checkModeOption = L"确认控制器的工作模式（推荐）",
                .skipModeOption = L"跳过模式确认",
                .nextHint = L"单击“下一步”连接控制器。",
                .connecting = L"正在连接控制器，请稍候...",
            },
        .modeCheck =
            {
                .title = L"请确认控制器的工作模式。",
                .instructions = L"版本升级期间控制器将停止运行。请确认其所控制的设备处于安全状态，"
                                L"并将控制器切换到PROG模式。",
                .confirmed = L"我已确认工作模式，设备处于安全状态。",
            },
        .versionUp = {.modelLabel = L"型号："},
        .finish =
            {
                .title = L"控制器的版本升级已完成。",
                .modelLabel = L"型号：",
                .closingHint = L"单击“完成”关闭本工具，或单击“重新开始”升级其他控制器。",
            },
        .strings =
            {
                {IDS_NO_PORT_FOUND, L"未找到控制器"},
                {IDS_REFRESH_TIP, L"重新搜索端口"},
                {IDS_QUESTION_CAPTION, L"确认"},
                {IDS_TARGET_VERSION, L"固件版本 %s"},
                {IDS_VERSION_LINE, L"固件版本：%s \u2192 %s"},
                {IDS_VERUP_CONFIRM,
                 L"现在开始版本升级吗？\n\n版本升级完成之前，请勿断开电缆或关闭控制器电源。"},
                {IDS_STATUS_READY, L"单击“下一步”开始版本升级。"},
                {IDS_STATUS_SENDING_FW, L"正在向控制器发送固件..."},
                {IDS_STATUS_RESTARTING, L"固件已发送。控制器正在重新启动..."},
                {IDS_STATUS_WAITING, L"正在等待控制器响应..."},
                {IDS_VERUP_DONE, L"版本升级已成功完成。"},
                {IDS_VERUP_DONE_CAPTION, L"版本升级完成"},
                {IDS_MODE_CHANGE_QUESTION,
                 L"控制器处于RUN模式。\n版本升级需要将其切换到PROG模式。现在切换吗？"},
                {IDS_STATUS_WEB_START, L"固件已更新。正在准备Web服务器数据..."},
                {IDS_STATUS_WEB_SENDING, L"正在向控制器发送Web服务器数据..."},
                {IDS_SETTINGS_QUESTION,
                 L"此固件版本在版本升级前需要确认控制器的设置。\n现在从控制器读取设置吗？"},
                {IDS_VERUP_NOTICE,
                 L"版本升级期间，请勿断开电缆或关闭控制器电源。控制器会在版本升级过程中自动重新启动。"},
                {IDS_CONNECT_CONFIRM,
                 L"型号：%s\n当前固件版本：%s\n新固件版本：%s\n\n单击“确定”升级此控制器。"},
                {IDS_PAGE_NOT_CREATED, L"无法显示向导页面。本工具将关闭。"},
                {IDS_PORT_NOT_OPENED,
                 L"无法打开控制器的端口。\n请确认控制器已连接并已通电。该端口可能正被其他程序"
                 L"使用，或者您没有使用该端口的权限。"},
                {IDS_PORT_CAPTION, L"连接错误"},
                {IDS_UNSUPPORTED_PLC, L"本工具不支持此控制器。"},
                {IDS_UNSUPPORTED_PLC_CAPTION, L"不支持的控制器"},
                {IDS_FIRMWARE_NEWER, L"控制器的固件版本已高于本工具安装的版本，无需版本升级。"},
                {IDS_FIRMWARE_NEWER_CAPTION, L"无需版本升级"},
                {IDS_CONNECT_FAILED, L"与控制器通信失败。\n请检查电缆和控制器的电源，然后重试。"},
                {IDS_CONNECT_FAILED_CAPTION, L"通信错误"},
                {IDS_V2_RUNNING, L"控制器处于RUN模式。请将其切换到PROG模式后重试。"},
                {IDS_V2_RUNNING_CAPTION, L"控制器正在运行"},
                {IDS_NO_ANSWER_AFTER_RESTART,
                 L"控制器重新启动后没有响应。\n请检查电缆和电源，然后单击“重试”。要中止，请单击“取消”。"},
                {IDS_NO_ANSWER_AFTER_RESTART_CAPTION, L"控制器无响应"},
                {IDS_VERUP_FAILED, L"版本升级失败。\n请检查电缆和控制器的电源，然后重新执行版本升级。"},
                {IDS_VERUP_FAILED_CAPTION, L"版本升级错误"},
                {IDS_PAYLOAD_NOT_FOUND, L"找不到本工具的固件数据。请重新安装本工具。"},
                {IDS_PAYLOAD_NOT_LOADED, L"无法读取本工具的固件数据。请重新安装本工具。"},
                {IDS_SEVERAL_PLCS, L"连接了多台控制器。\n请只连接要升级的控制器，然后重试。"},
                {IDS_SEVERAL_PLCS_CAPTION, L"连接了多台控制器"},
                {IDS_RESTORE_FAILED,
                 L"版本升级已完成，但未能将保存的软元件数据（WL0-WL1023、WR0-WR2047）写回控制器。\n"
                 L"保存的数据保留在文件夹 ~/.local/state/rz4-vup/backups "
                 L"中。要写回，请保持控制器连接并运行：\n"
                 L"Rz4Cpu_V0440_VupTool --restore-link-areas FILE\n"
                 L"（FILE 为该文件夹中最新的文件）"},
                {IDS_RESTORE_FAILED_CAPTION, L"软元件数据未恢复"},
                {IDS_PAYLOAD_MALFORMED, L"本工具的固件数据已损坏。请重新安装本工具。"},
                {IDS_PORT_IN_USE, L"该端口正被其他程序使用。\n请关闭该程序，然后重试。"},
                {IDS_CALC_ERROR_QUESTION,
                 L"控制器中有版本升级无法自动清除的运算错误设置。\n版本升级后，请按照"
                 L"版本升级手册的说明手动清除。\n是否继续？"},
                {IDS_ERROR_SETTINGS_QUESTION,
                 L"在当前状态下，无法自动清除控制器的错误设置。\n版本升级后，请按照"
                 L"版本升级手册的说明手动清除。\n是否继续？"},
                {IDS_CLEAR_BY_HAND,
                 L"版本升级已完成。\n请按照版本升级手册的说明，立即手动清除控制器的运算错误设置。"},
                {IDS_CLEAR_BY_HAND_CAPTION, L"版本升级完成 - 需要手动操作"},
                {IDS_V3_QUESTION, L"此控制器适用的固件版本为 %s。\n是否更新到此版本？"},
            },
    };
    // strings holds the same 46 ids in the same order as the traditional Chinese and English
    // files. Each text keeps the English number of %s: one in IDS_TARGET_VERSION and
    // IDS_V3_QUESTION, two in IDS_VERSION_LINE and three in IDS_CONNECT_CONFIRM. The hints that
    // name a button quote the text of frame.next, frame.ok or frame.top, so they change together
    // with it.
    return texts;
}
