// rz4_bench_first_page: starts the wizard on the headless backend and writes one line to standard
// output once its first page is on screen, then ends. Its folder holds the English library and a
// stand-in for the library's own file, whose payloads the wizard loads on its way to that page. Like
// the program, it starts its session log before anything else.
#include "frame/BaseDlg.h"
#include "frame/ResourceIds.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/sys/SessionLog.h"

#include <cstdio>
#include <cstdlib>

int main()
{
    StartSessionLog("rz4_bench_first_page wizard");
    HeadlessBackend ui;
    HeadlessDriver driver(ui);
    CBaseDlg frame(0);
    driver.RunModal(frame,
                    [&]
                    {
                        const HWND page = driver.FindDialog(IDD_PRESETUP_DLG);
                        const bool shown = page != nullptr && driver.IsOnScreen(page);
                        if (shown)
                        {
                            std::puts("first page shown");
                            std::fflush(stdout);
                        }
                        // Whoever started it has what it wanted; nothing after the page is measured.
                        std::_Exit(shown ? 0 : 1);
                    });
    return 1;
}
