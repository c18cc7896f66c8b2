// The Japanese library.
#include "frame/ResourceIds.h"
#include "lang/LanguageTexts.h"

// Builds the Japanese set of interface texts once and hands out a reference to it. The set holds
// the font to draw with, the caption and buttons of the wizard frame, and the texts of the
// preparation, connection, mode-check, version-up and finish pages. It also holds a table that
// pairs resource ids from frame/ResourceIds.h with message texts. The five step names follow the
// wizard's order: preparation, connection, mode check, version up and finish. Each %s mark must
// keep the same count and order as in the other languages: one for IDS_TARGET_VERSION and
// IDS_V3_QUESTION, two for IDS_VERSION_LINE and three for IDS_CONNECT_CONFIRM.
const LanguageTexts& JapaneseTexts()
{
    // A function-local static is built on the first call only, and C++ makes concurrent first
    // calls wait for that one initialization; the object then lives until the program ends. The
    // designated members must appear in the order LanguageTexts declares them, or this does not
    // compile. Members left out, such as frameButtonWidth, take their default member initializer
    // or are value-initialized. The bracketed names in the hints, [次へ], [完了] and [最初から], match the
    // frame's next, ok and top labels without their arrows. IDS_RESTORE_FAILED spells out kProgram
    // and the --restore-link-areas option from launcher/CommandLine.cpp, so renaming either means
    // changing this text in every language.
    static const LanguageTexts texts{
        .fontName = L"IPAPGothic",
        .fontPointSize = 9,
        .frame =
            {
                .caption = L"CPUユニット ファームウェア バージョンアップ",
                .stepNames = {L"準備", L"接続", L"モード確認", L"バージョンアップ", L"完了"},
                .back = L"< 戻る",
                .next = L"次へ >",
                .cancel = L"キャンセル",
                .top = L"最初から",
                .ok = L"完了",
            },
        .preparation =
            {
                .intro = L"このツールは、コントローラの CPU "
                         L"ユニットのファームウェアを次のバージョンに更新します。",
                .v4Label = L"V4 CPU ユニット:",
                .lcLabel = L"LC CPU ユニット:",
                .manualsIntro = L"開始する前に、次のマニュアルをお読みください。",
                .manualLink = L"バージョンアップ マニュアル",
                .ethernetManualLink = L"Ethernet 機能 マニュアル",
                .programmingManualLink = L"プログラミング マニュアル",
                .checklist = L"コントローラのプログラムとデータを保存し、USB ケーブルでこの PC に接続して、"
                             L"電源を入れたままにしてください。",
                .prepared = L"マニュアルを読み、準備を完了しました。",
            },
        .connection =
            {
                .selectPort = L"バージョンアップするコントローラのポートを選択してください。",
                .optionsIntro = L"バージョンアップの前に:",
                .checkModeOption = L"コントローラの動作モードを確認する (推奨)",
                .skipModeOption = L"モード確認を省略する",
                .nextHint = L"[次へ] を押すとコントローラに接続します。",
                .connecting = L"コントローラに接続しています。しばらくお待ちください...",
            },
        .modeCheck =
            {
                .title = L"コントローラの動作モードを確認してください。",
                .instructions =
                    L"バージョンアップ中はコントローラが停止します。制御している機械が安全な状態である"
                    L"ことを確認し、コントローラを PROG モードにしてください。",
                .confirmed = L"動作モードを確認し、機械が安全な状態であることを確認しました。",
            },
        .versionUp = {.modelLabel = L"機種:"},
        .finish =
            {
                .title = L"コントローラのバージョンアップが終了しました。",
                .modelLabel = L"機種:",
                .closingHint =
                    L"[完了] を押すとツールを終了します。別のコントローラを更新するには [最初から] を"
                    L"押してください。",
            },
        .strings =
            {
                {IDS_NO_PORT_FOUND, L"コントローラが見つかりません"},
                {IDS_REFRESH_TIP, L"ポートを再検索します"},
                {IDS_QUESTION_CAPTION, L"確認"},
                {IDS_TARGET_VERSION, L"ファームウェア バージョン %s"},
                {IDS_VERSION_LINE, L"ファームウェア バージョン: %s \u2192 %s"},
                {IDS_VERUP_CONFIRM,
                 L"バージョンアップを開始しますか？\n\nバージョンアップが終わるまで、ケーブルを外したり"
                 L"コントローラの電源を切ったりしないでください。"},
                {IDS_STATUS_READY, L"[次へ] を押すとバージョンアップを開始します。"},
                {IDS_STATUS_SENDING_FW, L"コントローラへファームウェアを送信しています..."},
                {IDS_STATUS_RESTARTING, L"ファームウェアを送信しました。コントローラが再起動しています..."},
                {IDS_STATUS_WAITING, L"コントローラの応答を待っています..."},
                {IDS_VERUP_DONE, L"バージョンアップが正常に終了しました。"},
                {IDS_VERUP_DONE_CAPTION, L"バージョンアップ完了"},
                {IDS_MODE_CHANGE_QUESTION,
                 L"コントローラは RUN モードです。\nバージョンアップには PROG モードへの切り替えが必要です。"
                 L"切り替えますか？"},
                {IDS_STATUS_WEB_START,
                 L"ファームウェアを更新しました。Web サーバのデータを準備しています..."},
                {IDS_STATUS_WEB_SENDING, L"コントローラへ Web サーバのデータを送信しています..."},
                {IDS_SETTINGS_QUESTION,
                 L"このファームウェア バージョンでは、バージョンアップの前にコントローラの設定を確認する"
                 L"必要があります。\n設定をコントローラから読み出しますか？"},
                {IDS_VERUP_NOTICE,
                 L"バージョンアップ中は、ケーブルを外したりコントローラの電源を切ったりしないでください。"
                 L"コントローラはバージョンアップ中に自動的に再起動します。"},
                {IDS_CONNECT_CONFIRM,
                 L"機種: %s\n現在のファームウェア バージョン: %s\n新しいファームウェア バージョン: %s\n\n"
                 L"このコントローラをバージョンアップするには [OK] を押してください。"},
                {IDS_PAGE_NOT_CREATED, L"ウィザードのページを表示できません。ツールを終了します。"},
                {IDS_PORT_NOT_OPENED,
                 L"コントローラのポートを開けません。\nコントローラが接続され、電源が入っていることを確認"
                 L"してください。ポートが他のプログラムで使用中か、使用する権限がない可能性があります。"},
                {IDS_PORT_CAPTION, L"接続エラー"},
                {IDS_UNSUPPORTED_PLC, L"このコントローラはこのツールに対応していません。"},
                {IDS_UNSUPPORTED_PLC_CAPTION, L"未対応のコントローラ"},
                {IDS_FIRMWARE_NEWER,
                 L"コントローラのファームウェアは、このツールが書き込むバージョンより新しいため、"
                 L"バージョンアップは不要です。"},
                {IDS_FIRMWARE_NEWER_CAPTION, L"バージョンアップ不要"},
                {IDS_CONNECT_FAILED,
                 L"コントローラとの通信に失敗しました。\nケーブルとコントローラの電源を確認してから、"
                 L"もう一度実行してください。"},
                {IDS_CONNECT_FAILED_CAPTION, L"通信エラー"},
                {IDS_V2_RUNNING,
                 L"コントローラは RUN モードです。PROG モードに切り替えてから、もう一度実行してください。"},
                {IDS_V2_RUNNING_CAPTION, L"コントローラ運転中"},
                {IDS_NO_ANSWER_AFTER_RESTART,
                 L"再起動後のコントローラから応答がありません。\nケーブルと電源を確認して [再試行] を"
                 L"押してください。中止するには [キャンセル] を押してください。"},
                {IDS_NO_ANSWER_AFTER_RESTART_CAPTION, L"コントローラの応答なし"},
                {IDS_VERUP_FAILED,
                 L"バージョンアップに失敗しました。\nケーブルとコントローラの電源を確認してから、"
                 L"もう一度バージョンアップを実行してください。"},
                {IDS_VERUP_FAILED_CAPTION, L"バージョンアップ エラー"},
                {IDS_PAYLOAD_NOT_FOUND,
                 L"このツールのファームウェア データが見つかりません。ツールを再インストールしてください。"},
                {IDS_PAYLOAD_NOT_LOADED,
                 L"このツールのファームウェア データを読み込めません。ツールを再インストールしてください。"},
                {IDS_SEVERAL_PLCS,
                 L"複数のコントローラが接続されています。\nバージョンアップするコントローラだけを接続して"
                 L"から、もう一度実行してください。"},
                {IDS_SEVERAL_PLCS_CAPTION, L"複数のコントローラ"},
                {IDS_RESTORE_FAILED,
                 L"バージョンアップは終了しましたが、保存したデバイス データ (WL0-WL1023、WR0-WR2047) "
                 L"をコントローラへ書き戻せませんでした。\n"
                 L"保存したデータはフォルダ ~/.local/state/rz4-vup/backups "
                 L"に残っています。書き戻すには、コントローラを接続したまま次のコマンドを実行してください:\n"
                 L"Rz4Cpu_V0440_VupTool --restore-link-areas FILE\n"
                 L"(FILE はそのフォルダの最新のファイル)"},
                {IDS_RESTORE_FAILED_CAPTION, L"デバイス データ未復元"},
                {IDS_PAYLOAD_MALFORMED,
                 L"このツールのファームウェア データが壊れています。ツールを再インストールしてください。"},
                {IDS_PORT_IN_USE,
                 L"ポートは他のプログラムで使用中です。\nそのプログラムを終了してから、もう一度実行して"
                 L"ください。"},
                {IDS_CALC_ERROR_QUESTION,
                 L"コントローラの演算エラー設定は、バージョンアップで自動的にクリアできません。\n"
                 L"バージョンアップ後、バージョンアップ マニュアルに従って手動でクリアしてください。\n"
                 L"続行しますか？"},
                {IDS_ERROR_SETTINGS_QUESTION,
                 L"現在の状態では、コントローラのエラー設定を自動的にクリアできません。\n"
                 L"バージョンアップ後、バージョンアップ マニュアルに従って手動でクリアしてください。\n"
                 L"続行しますか？"},
                {IDS_CLEAR_BY_HAND,
                 L"バージョンアップが終了しました。\nバージョンアップ マニュアルに従って、コントローラの"
                 L"演算エラー設定を手動でクリアしてください。"},
                {IDS_CLEAR_BY_HAND_CAPTION, L"バージョンアップ完了 - 手動操作が必要"},
                {IDS_V3_QUESTION, L"このコントローラに書き込めるファームウェアはバージョン %s です。\n"
                                  L"このバージョンに更新しますか？"},
            },
    };
    // Every call returns a reference to the same static object, so callers may keep it for the
    // rest of the run.
    return texts;
}
