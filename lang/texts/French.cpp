// The French library. Colons and question marks take a non-breaking space before them.
#include "frame/ResourceIds.h"
#include "lang/LanguageTexts.h"

// Returns the French table that callers read for the wizard's captions, button labels, page texts
// and message strings. The five stepNames follow the order of the five page sections below
// (preparation, connection, modeCheck, versionUp, finish). The strings section pairs each IDS_
// identifier with its text. Some texts hold %s placeholders: IDS_TARGET_VERSION and
// IDS_V3_QUESTION have one, IDS_VERSION_LINE has two, and IDS_CONNECT_CONFIRM has three (model,
// current version, new version). The same IDs carry the same counts in the German and Italian
// tables, so keep the number and order of %s when editing a text.
const LanguageTexts& FrenchTexts()
{
    static const LanguageTexts texts{
        .fontName = L"DejaVu Sans",
        .fontPointSize = 9,
        .frame =
            {
                .caption = L"Mise à jour du micrologiciel de l'unité CPU",
                .stepNames = {L"Préparation", L"Connexion", L"Contrôle du mode", L"Mise à jour", L"Fin"},
                .back = L"< Précédent",
                .next = L"Suivant >",
                .cancel = L"Annuler",
                .top = L"Recommencer",
                .ok = L"Terminer",
            },
        .preparation =
            {
                .intro =
                    L"Cet outil met à jour le micrologiciel de l'unité CPU de l'automate vers les versions "
                    L"suivantes\u00A0:",
                .v4Label = L"Unités CPU V4\u00A0:",
                .lcLabel = L"Unités CPU LC\u00A0:",
                .manualsIntro = L"Lisez les manuels avant de commencer\u00A0:",
                .manualLink = L"Manuel de mise à jour",
                .ethernetManualLink = L"Manuel des fonctions Ethernet",
                .programmingManualLink = L"Manuel de programmation",
                .checklist =
                    L"Sauvegardez le programme et les données de l'automate, raccordez l'automate à ce "
                    L"PC avec le câble USB et laissez-le sous tension.",
                .prepared = L"J'ai lu les manuels et effectué ces préparatifs.",
            },
        .connection =
            {
                .selectPort = L"Sélectionnez le port de l'automate à mettre à jour\u00A0:",
                .optionsIntro = L"Avant la mise à jour\u00A0:",
                .checkModeOption = L"Vérifier le mode de fonctionnement de l'automate (recommandé)",
                .skipModeOption = L"Ignorer la vérification du mode",
                .nextHint = L"Cliquez sur Suivant pour vous connecter à l'automate.",
                .connecting = L"Connexion à l'automate en cours. Veuillez patienter...",
            },
        .modeCheck =
            {
                .title = L"Vérifiez le mode de fonctionnement de l'automate.",
                .instructions =
                    L"L'automate s'arrête pendant la mise à jour. Assurez-vous que la machine qu'il "
                    L"commande est dans un état sûr, puis passez l'automate en mode PROG.",
                .confirmed = L"J'ai vérifié le mode de fonctionnement et la machine est dans un état sûr.",
            },
        .versionUp = {.modelLabel = L"Modèle\u00A0:"},
        .finish =
            {
                .title = L"La mise à jour de l'automate est terminée.",
                .modelLabel = L"Modèle\u00A0:",
                .closingHint =
                    L"Cliquez sur Terminer pour fermer l'outil, ou sur Recommencer pour mettre à jour "
                    L"un autre automate.",
            },
        .strings =
            {
                {IDS_NO_PORT_FOUND, L"Aucun automate trouvé"},
                {IDS_REFRESH_TIP, L"Rechercher à nouveau les ports"},
                {IDS_QUESTION_CAPTION, L"Confirmation"},
                {IDS_TARGET_VERSION, L"Micrologiciel version %s"},
                {IDS_VERSION_LINE, L"Version du micrologiciel\u00A0: %s \u2192 %s"},
                {IDS_VERUP_CONFIRM,
                 L"Lancer la mise à jour maintenant\u00A0?\n\nNe débranchez pas le câble et ne mettez pas "
                 L"l'automate hors tension avant la fin de la mise à jour."},
                {IDS_STATUS_READY, L"Cliquez sur Suivant pour lancer la mise à jour."},
                {IDS_STATUS_SENDING_FW, L"Envoi du micrologiciel à l'automate..."},
                {IDS_STATUS_RESTARTING, L"Micrologiciel envoyé. Redémarrage de l'automate..."},
                {IDS_STATUS_WAITING, L"Attente de la réponse de l'automate..."},
                {IDS_VERUP_DONE, L"La mise à jour s'est terminée avec succès."},
                {IDS_VERUP_DONE_CAPTION, L"Mise à jour terminée"},
                {IDS_MODE_CHANGE_QUESTION, L"L'automate est en mode RUN.\nIl doit passer en mode PROG pour "
                                           L"la mise à jour. Changer de mode "
                                           L"maintenant\u00A0?"},
                {IDS_STATUS_WEB_START, L"Micrologiciel mis à jour. Préparation du contenu du serveur web..."},
                {IDS_STATUS_WEB_SENDING, L"Envoi du contenu du serveur web à l'automate..."},
                {IDS_SETTINGS_QUESTION,
                 L"Avec cette version du micrologiciel, les paramètres de l'automate doivent être vérifiés "
                 L"avant "
                 L"la mise à jour.\nLire maintenant les paramètres de l'automate\u00A0?"},
                {IDS_VERUP_NOTICE, L"Ne débranchez pas le câble et ne mettez pas l'automate hors tension "
                                   L"pendant la mise à jour. "
                                   L"L'automate redémarre de lui-même au cours de la mise à jour."},
                {IDS_CONNECT_CONFIRM,
                 L"Modèle\u00A0: %s\nVersion actuelle du micrologiciel\u00A0: %s\nNouvelle version du "
                 L"micrologiciel\u00A0: %s\n\nCliquez sur OK pour mettre à jour cet automate."},
                {IDS_PAGE_NOT_CREATED,
                 L"Une page de l'assistant ne peut pas être affichée. L'outil va se fermer."},
                {IDS_PORT_NOT_OPENED,
                 L"Impossible d'ouvrir le port de l'automate.\nVérifiez que l'automate est raccordé et sous "
                 L"tension. Le port est peut-être utilisé par un autre programme, ou vous n'avez pas "
                 L"l'autorisation de l'utiliser."},
                {IDS_PORT_CAPTION, L"Erreur de connexion"},
                {IDS_UNSUPPORTED_PLC, L"Cet automate n'est pas pris en charge par cet outil."},
                {IDS_UNSUPPORTED_PLC_CAPTION, L"Automate non pris en charge"},
                {IDS_FIRMWARE_NEWER, L"L'automate dispose déjà d'une version du micrologiciel plus récente "
                                     L"que celle qu'installe cet "
                                     L"outil. Aucune mise à jour n'est nécessaire."},
                {IDS_FIRMWARE_NEWER_CAPTION, L"Aucune mise à jour nécessaire"},
                {IDS_CONNECT_FAILED,
                 L"La communication avec l'automate a échoué.\nVérifiez le câble et l'alimentation de "
                 L"l'automate, puis réessayez."},
                {IDS_CONNECT_FAILED_CAPTION, L"Erreur de communication"},
                {IDS_V2_RUNNING, L"L'automate est en mode RUN. Passez-le en mode PROG, puis réessayez."},
                {IDS_V2_RUNNING_CAPTION, L"Automate en marche"},
                {IDS_NO_ANSWER_AFTER_RESTART, L"L'automate ne répond pas après son redémarrage.\nVérifiez le "
                                              L"câble et l'alimentation, puis "
                                              L"cliquez sur Réessayer. Cliquez sur Annuler pour arrêter."},
                {IDS_NO_ANSWER_AFTER_RESTART_CAPTION, L"Pas de réponse de l'automate"},
                {IDS_VERUP_FAILED, L"La mise à jour a échoué.\nVérifiez le câble et l'alimentation de "
                                   L"l'automate, puis relancez la "
                                   L"mise à jour."},
                {IDS_VERUP_FAILED_CAPTION, L"Erreur de mise à jour"},
                {IDS_PAYLOAD_NOT_FOUND,
                 L"Les données du micrologiciel de cet outil sont introuvables. Réinstallez l'outil."},
                {IDS_PAYLOAD_NOT_LOADED,
                 L"Les données du micrologiciel de cet outil ne peuvent pas être lues. Réinstallez l'outil."},
                {IDS_SEVERAL_PLCS, L"Plusieurs automates sont raccordés.\nRaccordez uniquement l'automate à "
                                   L"mettre à jour, puis "
                                   L"réessayez."},
                {IDS_SEVERAL_PLCS_CAPTION, L"Plusieurs automates raccordés"},
                {IDS_RESTORE_FAILED,
                 L"La mise à jour est terminée, mais les zones de mots sauvegardées (WL0-WL1023, WR0-WR2047) "
                 L"n'ont pas pu être réécrites dans l'automate.\n"
                 L"Les données sauvegardées sont conservées dans le dossier ~/.local/state/rz4-vup/backups. "
                 L"Pour les réécrire, laissez l'automate connecté et exécutez :\n"
                 L"Rz4Cpu_V0440_VupTool --restore-link-areas FILE\n"
                 L"avec le fichier le plus récent de ce dossier comme FILE."},
                {IDS_RESTORE_FAILED_CAPTION, L"Zones de mots non restaurées"},
                {IDS_PAYLOAD_MALFORMED,
                 L"Les données du micrologiciel de cet outil sont endommagées. Réinstallez l'outil."},
                {IDS_PORT_IN_USE,
                 L"Le port est utilisé par un autre programme.\nFermez l'autre programme, puis réessayez."},
                {IDS_CALC_ERROR_QUESTION, L"L'automate contient un paramètre d'erreur de calcul que la mise "
                                          L"à jour ne peut pas effacer "
                                          L"automatiquement.\nAprès la mise à jour, effacez-le manuellement "
                                          L"comme l'indique le manuel de "
                                          L"mise à jour.\nContinuer\u00A0?"},
                {IDS_ERROR_SETTINGS_QUESTION,
                 L"Les paramètres d'erreur de l'automate ne peuvent pas être effacés automatiquement dans "
                 L"son "
                 L"état actuel.\nAprès la mise à jour, effacez-les manuellement comme l'indique le manuel de "
                 L"mise à jour.\nContinuer\u00A0?"},
                {IDS_CLEAR_BY_HAND,
                 L"La mise à jour est terminée.\nEffacez maintenant manuellement les paramètres d'erreur de "
                 L"calcul de l'automate, comme l'indique le manuel de mise à jour."},
                {IDS_CLEAR_BY_HAND_CAPTION, L"Mise à jour terminée \u2013 étape manuelle requise"},
                {IDS_V3_QUESTION, L"Cet automate accepte le micrologiciel version %s.\nLe mettre à jour vers "
                                  L"cette version\u00A0?"},
            },
    };
    // Returns a reference to the static rather than a copy, so every call yields the same object
    // at the same address. Its strings stay valid until the program exits. The accented characters
    // are written directly inside the wide literals, so the source encoding must match the
    // encoding the compiler expects, or the displayed text will be garbled.
    return texts;
}
