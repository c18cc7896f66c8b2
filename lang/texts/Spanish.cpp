// The Spanish library.
#include "frame/ResourceIds.h"
#include "lang/LanguageTexts.h"

// Returns the Spanish texts of the update wizard, built once in a static object: font, frame
// caption and buttons, each page's texts and the id-to-message table. It is the only one of the
// three sets shown that sets frameButtonWidth, which widens the frame's buttons for its longer
// labels. The intro ends in a colon because the V4 and LC labels with their versions follow it on
// the page. Every message keeps the same %s count and order as the Japanese and Korean sets.
const LanguageTexts& SpanishTexts()
{
    // Built on the first call only; later calls reuse it. The width is chosen for the top label,
    // so a longer top label may need a larger value. Members left out of this designated
    // initializer keep their default member initializers. The page hints and messages name the
    // buttons by their plain labels, Siguiente, Finalizar, Volver a empezar, Reintentar, Cancelar
    // and Aceptar, so these must be changed together with the frame labels. In IDS_RESTORE_FAILED
    // the program name and --restore-link-areas must match launcher/CommandLine.cpp; FILE stays
    // literal because the sentence after it explains the placeholder.
    static const LanguageTexts texts{
        .fontName = L"DejaVu Sans",
        .fontPointSize = 9,
        .frameButtonWidth = 66, // "Volver a empezar"
        .frame =
            {
                .caption = L"Actualización del firmware de la unidad de CPU",
                .stepNames = {L"Preparación", L"Conexión", L"Comprobar modo", L"Actualización", L"Fin"},
                .back = L"< Atrás",
                .next = L"Siguiente >",
                .cancel = L"Cancelar",
                .top = L"Volver a empezar",
                .ok = L"Finalizar",
            },
        .preparation =
            {
                .intro =
                    L"Esta herramienta actualiza el firmware de la unidad de CPU del controlador a estas "
                    L"versiones:",
                .v4Label = L"Unidades de CPU V4:",
                .lcLabel = L"Unidades de CPU LC:",
                .manualsIntro = L"Lea los manuales antes de empezar:",
                .manualLink = L"Manual de actualización",
                .ethernetManualLink = L"Manual de funciones Ethernet",
                .programmingManualLink = L"Manual de programación",
                .checklist =
                    L"Guarde el programa y los datos del controlador, conecte el controlador a este PC "
                    L"con el cable USB y manténgalo encendido.",
                .prepared = L"He leído los manuales y he realizado estos preparativos.",
            },
        .connection =
            {
                .selectPort = L"Seleccione el puerto del controlador que desea actualizar:",
                .optionsIntro = L"Antes de la actualización:",
                .checkModeOption = L"Comprobar el modo de funcionamiento del controlador (recomendado)",
                .skipModeOption = L"Omitir la comprobación del modo",
                .nextHint = L"Pulse Siguiente para conectarse al controlador.",
                .connecting = L"Conectando con el controlador. Espere, por favor...",
            },
        .modeCheck =
            {
                .title = L"Compruebe el modo de funcionamiento del controlador.",
                .instructions =
                    L"El controlador se detiene durante la actualización. Asegúrese de que la máquina "
                    L"que controla está en un estado seguro y ponga el controlador en modo PROG.",
                .confirmed = L"He comprobado el modo y la máquina está en un estado seguro.",
            },
        .versionUp = {.modelLabel = L"Modelo:"},
        .finish =
            {
                .title = L"La actualización del controlador ha finalizado.",
                .modelLabel = L"Modelo:",
                .closingHint =
                    L"Pulse Finalizar para cerrar la herramienta, o Volver a empezar para actualizar "
                    L"otro controlador.",
            },
        .strings =
            {
                {IDS_NO_PORT_FOUND, L"No se ha encontrado ningún controlador"},
                {IDS_REFRESH_TIP, L"Buscar los puertos de nuevo"},
                {IDS_QUESTION_CAPTION, L"Confirmación"},
                {IDS_TARGET_VERSION, L"Versión de firmware %s"},
                {IDS_VERSION_LINE, L"Versión de firmware: %s \u2192 %s"},
                {IDS_VERUP_CONFIRM, L"¿Iniciar la actualización ahora?\n\nNo desconecte el cable ni apague "
                                    L"el controlador hasta que "
                                    L"la actualización haya finalizado."},
                {IDS_STATUS_READY, L"Pulse Siguiente para iniciar la actualización."},
                {IDS_STATUS_SENDING_FW, L"Enviando el firmware al controlador..."},
                {IDS_STATUS_RESTARTING, L"Firmware enviado. El controlador se está reiniciando..."},
                {IDS_STATUS_WAITING, L"Esperando la respuesta del controlador..."},
                {IDS_VERUP_DONE, L"La actualización ha finalizado correctamente."},
                {IDS_VERUP_DONE_CAPTION, L"Actualización finalizada"},
                {IDS_MODE_CHANGE_QUESTION, L"El controlador está en modo RUN.\nPara la actualización debe "
                                           L"pasar a modo PROG. ¿Cambiar el "
                                           L"modo ahora?"},
                {IDS_STATUS_WEB_START, L"Firmware actualizado. Preparando el contenido del servidor web..."},
                {IDS_STATUS_WEB_SENDING, L"Enviando el contenido del servidor web al controlador..."},
                {IDS_SETTINGS_QUESTION,
                 L"Esta versión de firmware requiere comprobar la configuración del controlador antes de la "
                 L"actualización.\n¿Leer ahora la configuración del controlador?"},
                {IDS_VERUP_NOTICE,
                 L"No desconecte el cable ni apague el controlador mientras se realiza la actualización. El "
                 L"controlador se reinicia automáticamente durante la actualización."},
                {IDS_CONNECT_CONFIRM,
                 L"Modelo: %s\nVersión de firmware actual: %s\nVersión de firmware nueva: %s\n\n"
                 L"Pulse Aceptar para actualizar este controlador."},
                {IDS_PAGE_NOT_CREATED,
                 L"No se puede mostrar una página del asistente. La herramienta se cerrará."},
                {IDS_PORT_NOT_OPENED, L"No se puede abrir el puerto del controlador.\nCompruebe que el "
                                      L"controlador está conectado y "
                                      L"encendido. Es posible que otro programa esté usando el puerto o que "
                                      L"usted no tenga permiso "
                                      L"para usarlo."},
                {IDS_PORT_CAPTION, L"Error de conexión"},
                {IDS_UNSUPPORTED_PLC, L"Esta herramienta no admite este controlador."},
                {IDS_UNSUPPORTED_PLC_CAPTION, L"Controlador no admitido"},
                {IDS_FIRMWARE_NEWER,
                 L"El controlador ya tiene una versión de firmware más reciente que la que instala esta "
                 L"herramienta. No es necesaria ninguna actualización."},
                {IDS_FIRMWARE_NEWER_CAPTION, L"Actualización no necesaria"},
                {IDS_CONNECT_FAILED,
                 L"Ha fallado la comunicación con el controlador.\nCompruebe el cable y la alimentación del "
                 L"controlador y vuelva a intentarlo."},
                {IDS_CONNECT_FAILED_CAPTION, L"Error de comunicación"},
                {IDS_V2_RUNNING,
                 L"El controlador está en modo RUN. Páselo a modo PROG y vuelva a intentarlo."},
                {IDS_V2_RUNNING_CAPTION, L"Controlador en funcionamiento"},
                {IDS_NO_ANSWER_AFTER_RESTART, L"El controlador no responde después de "
                                              L"reiniciarse.\nCompruebe el cable y la alimentación y "
                                              L"pulse Reintentar. Pulse Cancelar para detener el proceso."},
                {IDS_NO_ANSWER_AFTER_RESTART_CAPTION, L"Sin respuesta del controlador"},
                {IDS_VERUP_FAILED, L"La actualización ha fallado.\nCompruebe el cable y la alimentación del "
                                   L"controlador y vuelva a "
                                   L"realizar la actualización."},
                {IDS_VERUP_FAILED_CAPTION, L"Error de actualización"},
                {IDS_PAYLOAD_NOT_FOUND, L"No se encuentran los datos de firmware de esta herramienta. Vuelva "
                                        L"a instalar la herramienta."},
                {IDS_PAYLOAD_NOT_LOADED,
                 L"No se pueden leer los datos de firmware de esta herramienta. Vuelva a instalar la "
                 L"herramienta."},
                {IDS_SEVERAL_PLCS,
                 L"Hay más de un controlador conectado.\nConecte solo el controlador que desea actualizar y "
                 L"vuelva a intentarlo."},
                {IDS_SEVERAL_PLCS_CAPTION, L"Varios controladores conectados"},
                {IDS_RESTORE_FAILED,
                 L"La actualización ha finalizado, pero no se han podido volver a escribir en el controlador "
                 L"las áreas de palabras guardadas (WL0-WL1023, WR0-WR2047).\n"
                 L"Los datos guardados se conservan en la carpeta ~/.local/state/rz4-vup/backups. Para "
                 L"volver a escribirlos, mantenga el controlador conectado y ejecute:\n"
                 L"Rz4Cpu_V0440_VupTool --restore-link-areas FILE\n"
                 L"con el archivo más reciente de esa carpeta como FILE."},
                {IDS_RESTORE_FAILED_CAPTION, L"Áreas de palabras no restauradas"},
                {IDS_PAYLOAD_MALFORMED, L"Los datos de firmware de esta herramienta están dañados. Vuelva a "
                                        L"instalar la herramienta."},
                {IDS_PORT_IN_USE,
                 L"Otro programa está usando el puerto.\nCierre el otro programa y vuelva a intentarlo."},
                {IDS_CALC_ERROR_QUESTION,
                 L"El controlador tiene un ajuste de error de cálculo que la actualización no puede borrar "
                 L"automáticamente.\nDespués de la actualización, bórrelo manualmente como se describe en el "
                 L"manual de actualización.\n¿Continuar?"},
                {IDS_ERROR_SETTINGS_QUESTION,
                 L"Los ajustes de error del controlador no se pueden borrar automáticamente en su estado "
                 L"actual.\nDespués de la actualización, bórrelos manualmente como se describe en el manual "
                 L"de "
                 L"actualización.\n¿Continuar?"},
                {IDS_CLEAR_BY_HAND, L"La actualización ha finalizado.\nBorre ahora manualmente los ajustes "
                                    L"de error de cálculo del "
                                    L"controlador, como se describe en el manual de actualización."},
                {IDS_CLEAR_BY_HAND_CAPTION, L"Actualización finalizada: paso manual necesario"},
                {IDS_V3_QUESTION,
                 L"Este controlador admite la versión de firmware %s.\n¿Actualizarlo a esta versión?"},
            },
    };
    // Returns the one static object by reference; nothing is copied per call.
    return texts;
}
