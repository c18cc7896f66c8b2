// The Qt backend wakes its waiting loop for a watched descriptor whose data the model would hand
// on, so input from a device monitor is taken at once, like a click.
#include "platform/ui/DescriptorWatch.h"
#include "tests/platform/qt/ControlDialog.h"
#include "tests/platform/qt/QtTestSupport.h"

#include <chrono>
#include <thread>
#include <unistd.h>

namespace qttest
{
namespace
{

constexpr UINT kDataWaits = WM_APP + 3;

class ReadingDialog : public ControlDialog
{
  public:
    int fd = -1;
    int messages = 0;

    LRESULT OnDataWaits(WPARAM, LPARAM)
    {
        char byte = 0;
        if (::read(fd, &byte, 1) == 1)
            ++messages;
        return 0;
    }
    const MessageMap* GetMessageMap() const override
    {
        static const MessageMap map(ControlDialog::GetMessageMap(),
                                    {msgmap::Message(kDataWaits, &ReadingDialog::OnDataWaits)});
        return &map;
    }
};

class QtDescriptorWaitTest : public QtWindowTest
{
};

TEST_F(QtDescriptorWaitTest, DataArrivingWhileTheLoopWaitsIsTakenAtOnce)
{
    ASSERT_NE(LoadLibraryW(kEnglish.path), nullptr);
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    ReadingDialog dialog;
    dialog.fd = ends[0];
    ASSERT_NE(WatchDescriptor(dialog.GetSafeHwnd(), ends[0], kDataWaits), 0U);

    std::thread writer(
        [&]
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            EXPECT_EQ(write(ends[1], "x", 1), 1);
        });
    // Nothing else wakes the loop: without the descriptor it would wait for the guard, which ends
    // the loop before the data is handed on.
    EXPECT_TRUE(RunUntil([&] { return dialog.messages == 1; }));
    writer.join();
    close(ends[0]);
    close(ends[1]);
}

} // namespace
} // namespace qttest
