// The traditional Chinese library, in the terms used in Taiwan.
#include "frame/ResourceIds.h"
#include "lang/LanguageTexts.h"

// Built once, on the first call, as a function-local static that lives until the program ends; the
// reference it returns can be kept, and calling it again builds nothing new. The generator reaches
// it through the code zh_TW. It writes every frame and page text into the shared dialog layouts,
// and every entry of strings as a STRING resource encoded in UTF-8. Since the writer throws on an
// empty resource, each text here must hold at least one character or the library cannot be
// generated.
const LanguageTexts& ChineseTraditionalTexts()
{
    // Members are given in the declared order of LanguageTexts, as designated initializers
    // require; frameButtonWidth is skipped and keeps its default of 56 dialog units, and
    // fontPointSize repeats its default of 9. stepNames must list exactly the five pages in page
    // order, because the array has five elements. Long texts such as checklist, instructions and
    // IDS_NO_ANSWER_AFTER_RESTART are split over adjacent wide literals, which the compiler joins,
    // so a break may fall anywhere in a sentence without leaving a gap in the shown text.
    static const LanguageTexts texts{
        .fontName = L"WenQuanYi Micro Hei",
        .fontPointSize = 9,
        .frame =
            {
                .caption = L"CPU單元韌體版本升級",
                .stepNames = {L"準備", L"連線", L"模式確認", L"版本升級", L"完成"},
                .back = L"< 上一步",
                .next = L"下一步 >",
                .cancel = L"取消",
                .top = L"重新開始",
                .ok = L"完成",
            },
        .preparation =
            {
                .intro = L"本工具會將控制器CPU單元的韌體更新為下列版本：",
                .v4Label = L"V4 CPU單元：",
                .lcLabel = L"LC CPU單元：",
                .manualsIntro = L"開始之前，請閱讀下列手冊：",
                .manualLink = L"版本升級手冊",
                .ethernetManualLink = L"乙太網路功能手冊",
                .programmingManualLink = L"程式設計手冊",
                .checklist = L"請儲存控制器的程式和資料，使用USB纜線將控制器連接到這台電腦，並保持控制器"
                             L"電源開啟。",
                .prepared = L"我已閱讀手冊並完成上述準備工作。",
            },
        .connection =
            {
                .selectPort = L"請選擇要升級之控制器的連接埠：",
                .optionsIntro = L"版本升級前：",
                .checkModeOption = L"確認控制器的操作模式（建議）",
                .skipModeOption = L"略過模式確認",
                .nextHint = L"按一下「下一步」以連線到控制器。",
                .connecting = L"正在連線到控制器，請稍候...",
            },
        .modeCheck =
            {
                .title = L"請確認控制器的操作模式。",
                .instructions = L"版本升級期間控制器將停止運作。請確認其控制的機械處於安全狀態，並將控制器"
                                L"切換為PROG模式。",
                .confirmed = L"我已確認操作模式，且機械處於安全狀態。",
            },
        .versionUp = {.modelLabel = L"型號："},
        .finish =
            {
                .title = L"控制器的版本升級已完成。",
                .modelLabel = L"型號：",
                .closingHint = L"按一下「完成」關閉本工具，或按一下「重新開始」升級其他控制器。",
            },
        .strings =
            {
                {IDS_NO_PORT_FOUND, L"找不到控制器"},
                {IDS_REFRESH_TIP, L"重新搜尋連接埠"},
                {IDS_QUESTION_CAPTION, L"確認"},
                {IDS_TARGET_VERSION, L"韌體版本 %s"},
                {IDS_VERSION_LINE, L"韌體版本：%s \u2192 %s"},
                {IDS_VERUP_CONFIRM,
                 L"要立即開始版本升級嗎？\n\n版本升級完成之前，請勿拔除纜線或關閉控制器電源。"},
                {IDS_STATUS_READY, L"按一下「下一步」開始版本升級。"},
                {IDS_STATUS_SENDING_FW, L"正在將韌體傳送到控制器..."},
                {IDS_STATUS_RESTARTING, L"韌體已傳送。控制器正在重新啟動..."},
                {IDS_STATUS_WAITING, L"正在等待控制器回應..."},
                {IDS_VERUP_DONE, L"版本升級已順利完成。"},
                {IDS_VERUP_DONE_CAPTION, L"版本升級完成"},
                {IDS_MODE_CHANGE_QUESTION,
                 L"控制器處於RUN模式。\n版本升級需要將其切換為PROG模式。要立即切換嗎？"},
                {IDS_STATUS_WEB_START, L"韌體已更新。正在準備Web伺服器資料..."},
                {IDS_STATUS_WEB_SENDING, L"正在將Web伺服器資料傳送到控制器..."},
                {IDS_SETTINGS_QUESTION,
                 L"此韌體版本在版本升級前必須確認控制器的設定。\n要立即從控制器讀取設定嗎？"},
                {IDS_VERUP_NOTICE,
                 L"版本升級期間，請勿拔除纜線或關閉控制器電源。控制器會在版本升級過程中自動重新啟動。"},
                {IDS_CONNECT_CONFIRM,
                 L"型號：%s\n目前韌體版本：%s\n新韌體版本：%s\n\n按一下「確定」升級此控制器。"},
                {IDS_PAGE_NOT_CREATED, L"無法顯示精靈頁面。本工具將會關閉。"},
                {IDS_PORT_NOT_OPENED,
                 L"無法開啟控制器的連接埠。\n請確認控制器已連接且電源已開啟。該連接埠可能"
                 L"正由其他程式使用，或您沒有使用它的權限。"},
                {IDS_PORT_CAPTION, L"連線錯誤"},
                {IDS_UNSUPPORTED_PLC, L"本工具不支援此控制器。"},
                {IDS_UNSUPPORTED_PLC_CAPTION, L"不支援的控制器"},
                {IDS_FIRMWARE_NEWER, L"控制器的韌體版本已比本工具安裝的版本新，不需要版本升級。"},
                {IDS_FIRMWARE_NEWER_CAPTION, L"不需要版本升級"},
                {IDS_CONNECT_FAILED, L"與控制器通訊失敗。\n請檢查纜線和控制器的電源，然後再試一次。"},
                {IDS_CONNECT_FAILED_CAPTION, L"通訊錯誤"},
                {IDS_V2_RUNNING, L"控制器處於RUN模式。請將其切換為PROG模式後再試一次。"},
                {IDS_V2_RUNNING_CAPTION, L"控制器運轉中"},
                {IDS_NO_ANSWER_AFTER_RESTART, L"控制器重新啟動後沒有回應。\n請檢查纜線和電源，然後按一下「重"
                                              L"試」。若要停止，請按一下「取消」。"},
                {IDS_NO_ANSWER_AFTER_RESTART_CAPTION, L"控制器沒有回應"},
                {IDS_VERUP_FAILED, L"版本升級失敗。\n請檢查纜線和控制器的電源，然後重新執行版本升級。"},
                {IDS_VERUP_FAILED_CAPTION, L"版本升級錯誤"},
                {IDS_PAYLOAD_NOT_FOUND, L"找不到本工具的韌體資料。請重新安裝本工具。"},
                {IDS_PAYLOAD_NOT_LOADED, L"無法讀取本工具的韌體資料。請重新安裝本工具。"},
                {IDS_SEVERAL_PLCS, L"已連接多台控制器。\n請只連接要升級的控制器，然後再試一次。"},
                {IDS_SEVERAL_PLCS_CAPTION, L"已連接多台控制器"},
                {IDS_RESTORE_FAILED,
                 L"版本升級已完成，但無法將已儲存的元件資料（WL0-WL1023、WR0-WR2047）寫回控制器。\n"
                 L"已儲存的資料保留在資料夾 ~/.local/state/rz4-vup/backups "
                 L"中。若要寫回，請保持控制器連線並執行：\n"
                 L"Rz4Cpu_V0440_VupTool --restore-link-areas FILE\n"
                 L"（FILE 為該資料夾中最新的檔案）"},
                {IDS_RESTORE_FAILED_CAPTION, L"元件資料未還原"},
                {IDS_PAYLOAD_MALFORMED, L"本工具的韌體資料已損毀。請重新安裝本工具。"},
                {IDS_PORT_IN_USE, L"該連接埠正由其他程式使用。\n請關閉該程式，然後再試一次。"},
                {IDS_CALC_ERROR_QUESTION,
                 L"控制器中有版本升級無法自動清除的運算錯誤設定。\n版本升級後，請依照"
                 L"版本升級手冊的說明手動清除。\n要繼續嗎？"},
                {IDS_ERROR_SETTINGS_QUESTION,
                 L"在目前狀態下，無法自動清除控制器的錯誤設定。\n版本升級後，請依照"
                 L"版本升級手冊的說明手動清除。\n要繼續嗎？"},
                {IDS_CLEAR_BY_HAND,
                 L"版本升級已完成。\n請依照版本升級手冊的說明，立即手動清除控制器的運算錯誤設定。"},
                {IDS_CLEAR_BY_HAND_CAPTION, L"版本升級完成 - 需要手動操作"},
                {IDS_V3_QUESTION, L"此控制器適用的韌體版本為 %s。\n要更新為此版本嗎？"},
            },
    };
    return texts;
}
