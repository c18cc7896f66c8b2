// The Italian library.
#include "frame/ResourceIds.h"
#include "lang/LanguageTexts.h"

const LanguageTexts& ItalianTexts()
{
    static const LanguageTexts texts{
        .fontName = L"DejaVu Sans",
        .fontPointSize = 9,
        .frame =
            {
                .caption = L"Aggiornamento firmware dell'unità CPU",
                .stepNames = {L"Preparazione", L"Connessione", L"Verifica modalità", L"Aggiornamento",
                              L"Fine"},
                .back = L"< Indietro",
                .next = L"Avanti >",
                .cancel = L"Annulla",
                .top = L"Ricomincia",
                .ok = L"Fine",
            },
        .preparation =
            {
                .intro =
                    L"Questo strumento aggiorna il firmware dell'unità CPU del controllore alle seguenti "
                    L"versioni:",
                .v4Label = L"Unità CPU V4:",
                .lcLabel = L"Unità CPU LC:",
                .manualsIntro = L"Leggere i manuali prima di iniziare:",
                .manualLink = L"Manuale di aggiornamento",
                .ethernetManualLink = L"Manuale delle funzioni Ethernet",
                .programmingManualLink = L"Manuale di programmazione",
                .checklist =
                    L"Salvare il programma e i dati del controllore, collegare il controllore a questo PC "
                    L"con il cavo USB e lasciarlo acceso.",
                .prepared = L"Ho letto i manuali ed eseguito queste operazioni preliminari.",
            },
        .connection =
            {
                .selectPort = L"Selezionare la porta del controllore da aggiornare:",
                .optionsIntro = L"Prima dell'aggiornamento:",
                .checkModeOption = L"Verificare la modalità operativa del controllore (consigliato)",
                .skipModeOption = L"Saltare la verifica della modalità",
                .nextHint = L"Fare clic su Avanti per connettersi al controllore.",
                .connecting = L"Connessione al controllore in corso. Attendere...",
            },
        .modeCheck =
            {
                .title = L"Verificare la modalità operativa del controllore.",
                .instructions =
                    L"Durante l'aggiornamento il controllore si arresta. Accertarsi che la macchina "
                    L"controllata sia in condizioni di sicurezza e portare il controllore in modalità "
                    L"PROG.",
                .confirmed =
                    L"Ho verificato la modalità operativa e la macchina è in condizioni di sicurezza.",
            },
        .versionUp = {.modelLabel = L"Modello:"},
        .finish =
            {
                .title = L"L'aggiornamento del controllore è terminato.",
                .modelLabel = L"Modello:",
                .closingHint =
                    L"Fare clic su Fine per chiudere lo strumento o su Ricomincia per aggiornare un "
                    L"altro controllore.",
            },
        .strings =
            {
                {IDS_NO_PORT_FOUND, L"Nessun controllore trovato"},
                {IDS_REFRESH_TIP, L"Cerca di nuovo le porte"},
                {IDS_QUESTION_CAPTION, L"Conferma"},
                {IDS_TARGET_VERSION, L"Versione firmware %s"},
                {IDS_VERSION_LINE, L"Versione firmware: %s \u2192 %s"},
                {IDS_VERUP_CONFIRM, L"Avviare ora l'aggiornamento?\n\nNon scollegare il cavo e non spegnere "
                                    L"il controllore fino al "
                                    L"termine dell'aggiornamento."},
                {IDS_STATUS_READY, L"Fare clic su Avanti per avviare l'aggiornamento."},
                {IDS_STATUS_SENDING_FW, L"Invio del firmware al controllore in corso..."},
                {IDS_STATUS_RESTARTING, L"Firmware inviato. Riavvio del controllore in corso..."},
                {IDS_STATUS_WAITING, L"In attesa di risposta dal controllore..."},
                {IDS_VERUP_DONE, L"L'aggiornamento è stato completato correttamente."},
                {IDS_VERUP_DONE_CAPTION, L"Aggiornamento completato"},
                {IDS_MODE_CHANGE_QUESTION, L"Il controllore è in modalità RUN.\nPer l'aggiornamento deve "
                                           L"essere portato in modalità PROG. "
                                           L"Cambiare modalità ora?"},
                {IDS_STATUS_WEB_START, L"Firmware aggiornato. Preparazione dei contenuti del server web..."},
                {IDS_STATUS_WEB_SENDING, L"Invio dei contenuti del server web al controllore in corso..."},
                {IDS_SETTINGS_QUESTION,
                 L"Con questa versione del firmware è necessario verificare le impostazioni del controllore "
                 L"prima dell'aggiornamento.\nLeggere ora le impostazioni dal controllore?"},
                {IDS_VERUP_NOTICE, L"Non scollegare il cavo e non spegnere il controllore durante "
                                   L"l'aggiornamento. Il controllore "
                                   L"si riavvia automaticamente durante l'aggiornamento."},
                {IDS_CONNECT_CONFIRM,
                 L"Modello: %s\nVersione firmware attuale: %s\nNuova versione firmware: %s\n\n"
                 L"Fare clic su OK per aggiornare questo controllore."},
                {IDS_PAGE_NOT_CREATED,
                 L"Impossibile visualizzare una pagina della procedura guidata. Lo strumento verrà chiuso."},
                {IDS_PORT_NOT_OPENED,
                 L"Impossibile aprire la porta del controllore.\nVerificare che il controllore sia collegato "
                 L"e "
                 L"acceso. La porta potrebbe essere in uso da parte di un altro programma, oppure potrebbero "
                 L"mancare i permessi per utilizzarla."},
                {IDS_PORT_CAPTION, L"Errore di connessione"},
                {IDS_UNSUPPORTED_PLC, L"Questo controllore non è supportato da questo strumento."},
                {IDS_UNSUPPORTED_PLC_CAPTION, L"Controllore non supportato"},
                {IDS_FIRMWARE_NEWER, L"Il controllore dispone già di una versione del firmware più recente "
                                     L"di quella installata da "
                                     L"questo strumento. L'aggiornamento non è necessario."},
                {IDS_FIRMWARE_NEWER_CAPTION, L"Aggiornamento non necessario"},
                {IDS_CONNECT_FAILED,
                 L"Comunicazione con il controllore non riuscita.\nVerificare il cavo e l'alimentazione del "
                 L"controllore, quindi riprovare."},
                {IDS_CONNECT_FAILED_CAPTION, L"Errore di comunicazione"},
                {IDS_V2_RUNNING,
                 L"Il controllore è in modalità RUN. Portarlo in modalità PROG, quindi riprovare."},
                {IDS_V2_RUNNING_CAPTION, L"Controllore in funzione"},
                {IDS_NO_ANSWER_AFTER_RESTART,
                 L"Il controllore non risponde dopo il riavvio.\nVerificare il cavo e l'alimentazione, "
                 L"quindi "
                 L"fare clic su Riprova. Fare clic su Annulla per interrompere."},
                {IDS_NO_ANSWER_AFTER_RESTART_CAPTION, L"Nessuna risposta dal controllore"},
                {IDS_VERUP_FAILED,
                 L"Aggiornamento non riuscito.\nVerificare il cavo e l'alimentazione del controllore, quindi "
                 L"eseguire di nuovo l'aggiornamento."},
                {IDS_VERUP_FAILED_CAPTION, L"Errore di aggiornamento"},
                {IDS_PAYLOAD_NOT_FOUND,
                 L"Impossibile trovare i dati del firmware di questo strumento. Reinstallare lo strumento."},
                {IDS_PAYLOAD_NOT_LOADED,
                 L"Impossibile leggere i dati del firmware di questo strumento. Reinstallare lo strumento."},
                {IDS_SEVERAL_PLCS,
                 L"Sono collegati più controllori.\nCollegare solo il controllore da aggiornare, quindi "
                 L"riprovare."},
                {IDS_SEVERAL_PLCS_CAPTION, L"Più controllori collegati"},
                {IDS_RESTORE_FAILED, L"L'aggiornamento è terminato, ma non è stato possibile riscrivere nel "
                                     L"controllore le aree di parole salvate (WL0-WL1023, WR0-WR2047).\n"
                                     L"I dati salvati restano nella cartella ~/.local/state/rz4-vup/backups. "
                                     L"Per riscriverli, lasciare collegato il controllore ed eseguire:\n"
                                     L"Rz4Cpu_V0440_VupTool --restore-link-areas FILE\n"
                                     L"con il file più recente di quella cartella come FILE."},
                {IDS_RESTORE_FAILED_CAPTION, L"Aree di parole non ripristinate"},
                {IDS_PAYLOAD_MALFORMED,
                 L"I dati del firmware di questo strumento sono danneggiati. Reinstallare lo strumento."},
                {IDS_PORT_IN_USE,
                 L"La porta è in uso da parte di un altro programma.\nChiudere l'altro programma, "
                 L"quindi riprovare."},
                {IDS_CALC_ERROR_QUESTION,
                 L"Il controllore contiene un'impostazione di errore di calcolo che l'aggiornamento non può "
                 L"cancellare automaticamente.\nDopo l'aggiornamento, cancellarla manualmente come descritto "
                 L"nel "
                 L"manuale di aggiornamento.\nContinuare?"},
                {IDS_ERROR_SETTINGS_QUESTION,
                 L"Nello stato attuale non è possibile cancellare automaticamente le impostazioni di errore "
                 L"del "
                 L"controllore.\nDopo l'aggiornamento, cancellarle manualmente come descritto nel manuale di "
                 L"aggiornamento.\nContinuare?"},
                {IDS_CLEAR_BY_HAND, L"L'aggiornamento è terminato.\nCancellare ora manualmente le "
                                    L"impostazioni di errore di calcolo "
                                    L"del controllore, come descritto nel manuale di aggiornamento."},
                {IDS_CLEAR_BY_HAND_CAPTION, L"Aggiornamento terminato - operazione manuale necessaria"},
                {IDS_V3_QUESTION, L"Per questo controllore è prevista la versione firmware %s.\nAggiornarlo "
                                  L"a questa versione?"},
            },
    };
    // Returns the one static table by const reference, so every caller sees the same strings for
    // the whole run and no copy is made.
    return texts;
}
