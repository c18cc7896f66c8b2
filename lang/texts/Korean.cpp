// The Korean library.
#include "frame/ResourceIds.h"
#include "lang/LanguageTexts.h"

// Builds the Korean interface texts on first use and returns the same object on every later call.
// It uses the NanumGothic font at 9 points for the frame caption, the five wizard step names, the
// Back, Next, Cancel, Start-over and Finish buttons and the labels and hints of each page. A table
// maps each resource id to its message or dialog caption. The %s marks are positional:
// IDS_VERSION_LINE takes two, IDS_CONNECT_CONFIRM three, IDS_TARGET_VERSION and IDS_V3_QUESTION
// one each, the same counts as the Japanese and Spanish sets.
const LanguageTexts& KoreanTexts()
{
    // Initialized once, on the first call, with C++ guaranteeing a single initialization even when
    // first calls overlap. Members not named in this designated initializer keep their defaults;
    // frameButtonWidth is one of them. The hint texts quote the button labels [다음], [완료] and
    // [처음으로], which match the frame's next, ok and top strings without their arrows. A renamed
    // button needs these hints changed with it. IDS_CONNECT_CONFIRM names the OK button as [확인],
    // not as a frame label. The command line in IDS_RESTORE_FAILED must match the program name and
    // option that launcher/CommandLine.cpp accepts.
    static const LanguageTexts texts{
        .fontName = L"NanumGothic",
        .fontPointSize = 9,
        .frame =
            {
                .caption = L"CPU 유닛 펌웨어 버전업",
                .stepNames = {L"준비", L"연결", L"모드 확인", L"버전업", L"완료"},
                .back = L"< 뒤로",
                .next = L"다음 >",
                .cancel = L"취소",
                .top = L"처음으로",
                .ok = L"완료",
            },
        .preparation =
            {
                .intro = L"이 도구는 컨트롤러의 CPU 유닛 펌웨어를 다음 버전으로 업데이트합니다.",
                .v4Label = L"V4 CPU 유닛:",
                .lcLabel = L"LC CPU 유닛:",
                .manualsIntro = L"시작하기 전에 다음 매뉴얼을 읽어 주십시오.",
                .manualLink = L"버전업 매뉴얼",
                .ethernetManualLink = L"이더넷 기능 매뉴얼",
                .programmingManualLink = L"프로그래밍 매뉴얼",
                .checklist = L"컨트롤러의 프로그램과 데이터를 저장하고, USB 케이블로 컨트롤러를 이 PC에 "
                             L"연결한 다음 전원을 켠 상태로 두십시오.",
                .prepared = L"매뉴얼을 읽고 준비를 마쳤습니다.",
            },
        .connection =
            {
                .selectPort = L"버전업할 컨트롤러의 포트를 선택하십시오.",
                .optionsIntro = L"버전업 전에:",
                .checkModeOption = L"컨트롤러의 동작 모드 확인 (권장)",
                .skipModeOption = L"모드 확인 건너뛰기",
                .nextHint = L"[다음]을 누르면 컨트롤러에 연결합니다.",
                .connecting = L"컨트롤러에 연결하는 중입니다. 잠시 기다려 주십시오...",
            },
        .modeCheck =
            {
                .title = L"컨트롤러의 동작 모드를 확인하십시오.",
                .instructions = L"버전업 중에는 컨트롤러가 정지합니다. 컨트롤러가 제어하는 기계가 안전한 "
                                L"상태인지 확인하고 컨트롤러를 PROG 모드로 전환하십시오.",
                .confirmed = L"동작 모드를 확인했으며 기계가 안전한 상태입니다.",
            },
        .versionUp = {.modelLabel = L"기종:"},
        .finish =
            {
                .title = L"컨트롤러의 버전업이 완료되었습니다.",
                .modelLabel = L"기종:",
                .closingHint = L"[완료]를 누르면 도구를 종료합니다. 다른 컨트롤러를 버전업하려면 "
                               L"[처음으로]를 누르십시오.",
            },
        .strings =
            {
                {IDS_NO_PORT_FOUND, L"컨트롤러를 찾을 수 없습니다"},
                {IDS_REFRESH_TIP, L"포트를 다시 검색합니다"},
                {IDS_QUESTION_CAPTION, L"확인"},
                {IDS_TARGET_VERSION, L"펌웨어 버전 %s"},
                {IDS_VERSION_LINE, L"펌웨어 버전: %s \u2192 %s"},
                {IDS_VERUP_CONFIRM, L"지금 버전업을 시작하시겠습니까?\n\n버전업이 끝날 때까지 케이블을 "
                                    L"분리하거나 컨트롤러의 전원을 끄지 마십시오."},
                {IDS_STATUS_READY, L"[다음]을 누르면 버전업을 시작합니다."},
                {IDS_STATUS_SENDING_FW, L"컨트롤러로 펌웨어를 전송하는 중입니다..."},
                {IDS_STATUS_RESTARTING, L"펌웨어를 전송했습니다. 컨트롤러가 재시작하는 중입니다..."},
                {IDS_STATUS_WAITING, L"컨트롤러의 응답을 기다리는 중입니다..."},
                {IDS_VERUP_DONE, L"버전업이 정상적으로 완료되었습니다."},
                {IDS_VERUP_DONE_CAPTION, L"버전업 완료"},
                {IDS_MODE_CHANGE_QUESTION,
                 L"컨트롤러가 RUN 모드입니다.\n버전업을 하려면 PROG 모드로 전환해야 "
                 L"합니다. 지금 전환하시겠습니까?"},
                {IDS_STATUS_WEB_START, L"펌웨어를 업데이트했습니다. 웹 서버 데이터를 준비하는 중입니다..."},
                {IDS_STATUS_WEB_SENDING, L"컨트롤러로 웹 서버 데이터를 전송하는 중입니다..."},
                {IDS_SETTINGS_QUESTION, L"이 펌웨어 버전은 버전업 전에 컨트롤러의 설정을 확인해야 합니다.\n"
                                        L"지금 컨트롤러에서 설정을 읽으시겠습니까?"},
                {IDS_VERUP_NOTICE, L"버전업 중에는 케이블을 분리하거나 컨트롤러의 전원을 끄지 마십시오. "
                                   L"컨트롤러는 버전업 중에 자동으로 재시작합니다."},
                {IDS_CONNECT_CONFIRM, L"기종: %s\n현재 펌웨어 버전: %s\n새 펌웨어 버전: %s\n\n이 컨트롤러를 "
                                      L"버전업하려면 [확인]을 누르십시오."},
                {IDS_PAGE_NOT_CREATED, L"마법사 페이지를 표시할 수 없습니다. 도구를 종료합니다."},
                {IDS_PORT_NOT_OPENED,
                 L"컨트롤러의 포트를 열 수 없습니다.\n컨트롤러가 연결되어 있고 전원이 켜져 있는지 "
                 L"확인하십시오. 다른 프로그램이 포트를 사용 중이거나 포트를 사용할 권한이 없을 수 "
                 L"있습니다."},
                {IDS_PORT_CAPTION, L"연결 오류"},
                {IDS_UNSUPPORTED_PLC, L"이 도구는 이 컨트롤러를 지원하지 않습니다."},
                {IDS_UNSUPPORTED_PLC_CAPTION, L"지원하지 않는 컨트롤러"},
                {IDS_FIRMWARE_NEWER,
                 L"컨트롤러에는 이 도구가 설치하는 버전보다 새로운 펌웨어가 이미 설치되어 "
                 L"있습니다. 버전업할 필요가 없습니다."},
                {IDS_FIRMWARE_NEWER_CAPTION, L"버전업 불필요"},
                {IDS_CONNECT_FAILED,
                 L"컨트롤러와의 통신에 실패했습니다.\n케이블과 컨트롤러의 전원을 확인한 후 "
                 L"다시 시도하십시오."},
                {IDS_CONNECT_FAILED_CAPTION, L"통신 오류"},
                {IDS_V2_RUNNING, L"컨트롤러가 RUN 모드입니다. PROG 모드로 전환한 후 다시 시도하십시오."},
                {IDS_V2_RUNNING_CAPTION, L"컨트롤러 운전 중"},
                {IDS_NO_ANSWER_AFTER_RESTART,
                 L"재시작 후 컨트롤러가 응답하지 않습니다.\n케이블과 전원을 확인한 후 [다시 시도]를 "
                 L"누르십시오. 중지하려면 [취소]를 누르십시오."},
                {IDS_NO_ANSWER_AFTER_RESTART_CAPTION, L"컨트롤러 응답 없음"},
                {IDS_VERUP_FAILED,
                 L"버전업에 실패했습니다.\n케이블과 컨트롤러의 전원을 확인한 후 버전업을 다시 "
                 L"실행하십시오."},
                {IDS_VERUP_FAILED_CAPTION, L"버전업 오류"},
                {IDS_PAYLOAD_NOT_FOUND,
                 L"이 도구의 펌웨어 데이터를 찾을 수 없습니다. 도구를 다시 설치하십시오."},
                {IDS_PAYLOAD_NOT_LOADED,
                 L"이 도구의 펌웨어 데이터를 읽을 수 없습니다. 도구를 다시 설치하십시오."},
                {IDS_SEVERAL_PLCS, L"컨트롤러가 두 대 이상 연결되어 있습니다.\n버전업할 컨트롤러만 연결한 후 "
                                   L"다시 시도하십시오."},
                {IDS_SEVERAL_PLCS_CAPTION, L"여러 컨트롤러 연결됨"},
                {IDS_RESTORE_FAILED, L"버전업은 완료되었지만 저장한 디바이스 데이터(WL0-WL1023, "
                                     L"WR0-WR2047)를 컨트롤러에 다시 쓰지 못했습니다.\n"
                                     L"저장한 데이터는 폴더 ~/.local/state/rz4-vup/backups에 남아 있습니다. "
                                     L"다시 쓰려면 컨트롤러를 연결한 채로 다음을 실행하십시오:\n"
                                     L"Rz4Cpu_V0440_VupTool --restore-link-areas FILE\n"
                                     L"(FILE: 그 폴더의 최신 파일)"},
                {IDS_RESTORE_FAILED_CAPTION, L"디바이스 데이터 미복원"},
                {IDS_PAYLOAD_MALFORMED,
                 L"이 도구의 펌웨어 데이터가 손상되었습니다. 도구를 다시 설치하십시오."},
                {IDS_PORT_IN_USE,
                 L"다른 프로그램이 포트를 사용 중입니다.\n해당 프로그램을 종료한 후 다시 시도하십시오."},
                {IDS_CALC_ERROR_QUESTION, L"컨트롤러에 버전업으로 자동 클리어할 수 없는 연산 에러 설정이 "
                                          L"있습니다.\n버전업 후 버전업 매뉴얼의 설명에 따라 수동으로 "
                                          L"클리어하십시오.\n계속하시겠습니까?"},
                {IDS_ERROR_SETTINGS_QUESTION, L"현재 상태에서는 컨트롤러의 에러 설정을 자동으로 클리어할 수 "
                                              L"없습니다.\n버전업 후 버전업 매뉴얼의 설명에 따라 수동으로 "
                                              L"클리어하십시오.\n계속하시겠습니까?"},
                {IDS_CLEAR_BY_HAND, L"버전업이 완료되었습니다.\n버전업 매뉴얼의 설명에 따라 지금 컨트롤러의 "
                                    L"연산 에러 설정을 수동으로 클리어하십시오."},
                {IDS_CLEAR_BY_HAND_CAPTION, L"버전업 완료 - 수동 작업 필요"},
                {IDS_V3_QUESTION,
                 L"이 컨트롤러에 쓸 수 있는 펌웨어는 버전 %s입니다.\n이 버전으로 업데이트하시겠습니까?"},
            },
    };
    // Hands back the static object by reference, so the reference stays valid until the program
    // ends.
    return texts;
}
