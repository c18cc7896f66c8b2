// The German library.
#include "frame/ResourceIds.h"
#include "lang/LanguageTexts.h"

// Returns the German table with the same member layout, IDS_ identifiers and %s counts as the
// French and Italian tables. The frame labels "Fertig stellen" and "Neu beginnen" reappear in
// finish.closingHint, so a change to a button label should also be made in that sentence. The
// restore-failure message keeps the word-area ranges, backup folder and command line verbatim.
// These are identical in all three tables because the user types them as shown, and translating
// them would break the instruction.
const LanguageTexts& GermanTexts()
{
    static const LanguageTexts texts{
        .fontName = L"DejaVu Sans",
        .fontPointSize = 9,
        .frame =
            {
                .caption = L"Firmware-Update der CPU-Einheit",
                .stepNames = {L"Vorbereitung", L"Verbindung", L"Betriebsart", L"Update", L"Abschluss"},
                .back = L"< Zurück",
                .next = L"Weiter >",
                .cancel = L"Abbrechen",
                .top = L"Neu beginnen",
                .ok = L"Fertig stellen",
            },
        .preparation =
            {
                .intro =
                    L"Dieses Programm aktualisiert die Firmware der CPU-Einheit der Steuerung auf folgende "
                    L"Versionen:",
                .v4Label = L"V4-CPU-Einheiten:",
                .lcLabel = L"LC-CPU-Einheiten:",
                .manualsIntro = L"Lesen Sie vor dem Start die folgenden Handbücher:",
                .manualLink = L"Handbuch zum Firmware-Update",
                .ethernetManualLink = L"Handbuch Ethernet-Funktionen",
                .programmingManualLink = L"Programmierhandbuch",
                .checklist =
                    L"Sichern Sie Programm und Daten der Steuerung, verbinden Sie die Steuerung über das "
                    L"USB-Kabel mit diesem PC und lassen Sie sie eingeschaltet.",
                .prepared = L"Ich habe die Handbücher gelesen und diese Vorbereitungen getroffen.",
            },
        .connection =
            {
                .selectPort = L"Wählen Sie die Schnittstelle der zu aktualisierenden Steuerung:",
                .optionsIntro = L"Vor dem Update:",
                .checkModeOption = L"Betriebsart der Steuerung prüfen (empfohlen)",
                .skipModeOption = L"Prüfung der Betriebsart überspringen",
                .nextHint = L"Klicken Sie auf „Weiter“, um die Verbindung zur Steuerung herzustellen.",
                .connecting = L"Verbindung zur Steuerung wird hergestellt. Bitte warten...",
            },
        .modeCheck =
            {
                .title = L"Prüfen Sie die Betriebsart der Steuerung.",
                .instructions =
                    L"Während des Updates hält die Steuerung an. Stellen Sie sicher, dass sich die "
                    L"gesteuerte Maschine in einem sicheren Zustand befindet, und schalten Sie die "
                    L"Steuerung in die Betriebsart PROG.",
                .confirmed = L"Ich habe die Betriebsart geprüft; die Maschine ist in einem sicheren Zustand.",
            },
        .versionUp = {.modelLabel = L"Modell:"},
        .finish =
            {
                .title = L"Das Firmware-Update der Steuerung ist abgeschlossen.",
                .modelLabel = L"Modell:",
                .closingHint =
                    L"Klicken Sie auf „Fertig\u00A0stellen“, um das Programm zu beenden, oder auf „Neu\u00A0"
                    L"beginnen“, um eine weitere Steuerung zu aktualisieren.",
            },
        .strings =
            {
                {IDS_NO_PORT_FOUND, L"Keine Steuerung gefunden"},
                {IDS_REFRESH_TIP, L"Schnittstellen erneut suchen"},
                {IDS_QUESTION_CAPTION, L"Bestätigung"},
                {IDS_TARGET_VERSION, L"Firmware-Version %s"},
                {IDS_VERSION_LINE, L"Firmware-Version: %s \u2192 %s"},
                {IDS_VERUP_CONFIRM, L"Firmware-Update jetzt starten?\n\nTrennen Sie das Kabel nicht und "
                                    L"schalten Sie die Steuerung "
                                    L"nicht aus, bis das Update abgeschlossen ist."},
                {IDS_STATUS_READY, L"Klicken Sie auf „Weiter“, um das Update zu starten."},
                {IDS_STATUS_SENDING_FW, L"Firmware wird an die Steuerung übertragen..."},
                {IDS_STATUS_RESTARTING, L"Firmware übertragen. Die Steuerung startet neu..."},
                {IDS_STATUS_WAITING, L"Warten auf Antwort der Steuerung..."},
                {IDS_VERUP_DONE, L"Das Firmware-Update wurde erfolgreich abgeschlossen."},
                {IDS_VERUP_DONE_CAPTION, L"Update abgeschlossen"},
                {IDS_MODE_CHANGE_QUESTION, L"Die Steuerung ist in der Betriebsart RUN.\nFür das Update muss "
                                           L"sie in die Betriebsart PROG "
                                           L"geschaltet werden. Jetzt umschalten?"},
                {IDS_STATUS_WEB_START, L"Firmware aktualisiert. Webserver-Inhalte werden vorbereitet..."},
                {IDS_STATUS_WEB_SENDING, L"Webserver-Inhalte werden an die Steuerung übertragen..."},
                {IDS_SETTINGS_QUESTION,
                 L"Bei dieser Firmware-Version müssen vor dem Update die Einstellungen der Steuerung geprüft "
                 L"werden.\nEinstellungen jetzt aus der Steuerung lesen?"},
                {IDS_VERUP_NOTICE, L"Trennen Sie während des Updates das Kabel nicht und schalten Sie die "
                                   L"Steuerung nicht aus. Die "
                                   L"Steuerung startet während des Updates selbstständig neu."},
                {IDS_CONNECT_CONFIRM,
                 L"Modell: %s\nAktuelle Firmware-Version: %s\nNeue Firmware-Version: %s\n\n"
                 L"Klicken Sie auf „OK“, um diese Steuerung zu aktualisieren."},
                {IDS_PAGE_NOT_CREATED,
                 L"Eine Seite des Assistenten kann nicht angezeigt werden. Das Programm wird beendet."},
                {IDS_PORT_NOT_OPENED,
                 L"Die Schnittstelle der Steuerung kann nicht geöffnet werden.\nPrüfen Sie, ob die Steuerung "
                 L"angeschlossen und eingeschaltet ist. Möglicherweise verwendet ein anderes Programm die "
                 L"Schnittstelle, oder Ihnen fehlt die Berechtigung dafür."},
                {IDS_PORT_CAPTION, L"Verbindungsfehler"},
                {IDS_UNSUPPORTED_PLC, L"Diese Steuerung wird von diesem Programm nicht unterstützt."},
                {IDS_UNSUPPORTED_PLC_CAPTION, L"Steuerung nicht unterstützt"},
                {IDS_FIRMWARE_NEWER,
                 L"Die Steuerung hat bereits eine neuere Firmware-Version als die, die dieses Programm "
                 L"installiert. Ein Update ist nicht erforderlich."},
                {IDS_FIRMWARE_NEWER_CAPTION, L"Kein Update erforderlich"},
                {IDS_CONNECT_FAILED,
                 L"Die Kommunikation mit der Steuerung ist fehlgeschlagen.\nPrüfen Sie das Kabel und die "
                 L"Spannungsversorgung der Steuerung und versuchen Sie es erneut."},
                {IDS_CONNECT_FAILED_CAPTION, L"Kommunikationsfehler"},
                {IDS_V2_RUNNING,
                 L"Die Steuerung ist in der Betriebsart RUN. Schalten Sie sie in die Betriebsart "
                 L"PROG und versuchen Sie es erneut."},
                {IDS_V2_RUNNING_CAPTION, L"Steuerung in Betrieb"},
                {IDS_NO_ANSWER_AFTER_RESTART,
                 L"Die Steuerung antwortet nach dem Neustart nicht.\nPrüfen Sie Kabel und "
                 L"Spannungsversorgung "
                 L"und klicken Sie dann auf „Wiederholen“. Mit „Abbrechen“ brechen Sie das Update ab."},
                {IDS_NO_ANSWER_AFTER_RESTART_CAPTION, L"Keine Antwort der Steuerung"},
                {IDS_VERUP_FAILED, L"Das Firmware-Update ist fehlgeschlagen.\nPrüfen Sie das Kabel und die "
                                   L"Spannungsversorgung der "
                                   L"Steuerung und führen Sie das Update erneut aus."},
                {IDS_VERUP_FAILED_CAPTION, L"Update-Fehler"},
                {IDS_PAYLOAD_NOT_FOUND,
                 L"Die Firmware-Daten dieses Programms wurden nicht gefunden. Installieren Sie das Programm "
                 L"erneut."},
                {IDS_PAYLOAD_NOT_LOADED,
                 L"Die Firmware-Daten dieses Programms können nicht gelesen werden. Installieren Sie das "
                 L"Programm erneut."},
                {IDS_SEVERAL_PLCS,
                 L"Es ist mehr als eine Steuerung angeschlossen.\nSchließen Sie nur die zu aktualisierende "
                 L"Steuerung an und versuchen Sie es erneut."},
                {IDS_SEVERAL_PLCS_CAPTION, L"Mehrere Steuerungen angeschlossen"},
                {IDS_RESTORE_FAILED,
                 L"Das Update ist abgeschlossen, aber die gesicherten Wortbereiche (WL0-WL1023, WR0-WR2047) "
                 L"konnten nicht in die Steuerung zurückgeschrieben werden.\n"
                 L"Die gesicherten Daten bleiben im Ordner ~/.local/state/rz4-vup/backups. Um sie "
                 L"zurückzuschreiben, lassen Sie die Steuerung angeschlossen und führen Sie aus:\n"
                 L"Rz4Cpu_V0440_VupTool --restore-link-areas FILE\n"
                 L"mit der neuesten Datei dieses Ordners als FILE."},
                {IDS_RESTORE_FAILED_CAPTION, L"Wortbereiche nicht wiederhergestellt"},
                {IDS_PAYLOAD_MALFORMED, L"Die Firmware-Daten dieses Programms sind beschädigt. Installieren "
                                        L"Sie das Programm erneut."},
                {IDS_PORT_IN_USE,
                 L"Die Schnittstelle wird von einem anderen Programm verwendet.\nBeenden Sie das "
                 L"andere Programm und versuchen Sie es erneut."},
                {IDS_CALC_ERROR_QUESTION,
                 L"In der Steuerung ist eine Rechenfehler-Einstellung gesetzt, die das Update nicht "
                 L"automatisch "
                 L"zurücksetzen kann.\nSetzen Sie sie nach dem Update von Hand zurück, wie im Handbuch zum "
                 L"Firmware-Update beschrieben.\nFortfahren?"},
                {IDS_ERROR_SETTINGS_QUESTION,
                 L"Die Fehlereinstellungen der Steuerung können in ihrem aktuellen Zustand nicht automatisch "
                 L"zurückgesetzt werden.\nSetzen Sie sie nach dem Update von Hand zurück, wie im Handbuch "
                 L"zum "
                 L"Firmware-Update beschrieben.\nFortfahren?"},
                {IDS_CLEAR_BY_HAND, L"Das Update ist abgeschlossen.\nSetzen Sie jetzt die "
                                    L"Rechenfehler-Einstellungen der Steuerung "
                                    L"von Hand zurück, wie im Handbuch zum Firmware-Update beschrieben."},
                {IDS_CLEAR_BY_HAND_CAPTION, L"Update abgeschlossen \u2013 manueller Schritt erforderlich"},
                {IDS_V3_QUESTION, L"Für diese Steuerung ist die Firmware-Version %s vorgesehen.\nAuf diese "
                                  L"Version aktualisieren?"},
            },
    };
    // Hands back the single static instance by const reference. Callers therefore share one table,
    // cannot modify it, and may hold the reference for as long as the program runs. The \n
    // sequences inside the message texts are literal line breaks in the displayed text, so
    // rewording a message should keep them where the paragraph breaks belong.
    return texts;
}
