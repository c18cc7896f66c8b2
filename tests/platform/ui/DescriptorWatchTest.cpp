// Input from a watched descriptor: the loop hands it to the window as its message while the data
// waits, but only when the window could take a user's input.
#include "platform/ui/DescriptorWatch.h"

#include "tests/platform/ui/UiTestSupport.h"

#include <cstring>
#include <unistd.h>

namespace uitest
{
namespace
{

// Checks WatchDescriptor, which sends a chosen message to a window for as long as a watched
// descriptor has unread data. The message goes out only while that window is shown and enabled and
// no message box is open. ReadingDialog reads one byte per message, so writing "ab" needs two
// deliveries. The fixture makes a pipe: the dialog reads its read end, and Write fills its write
// end. DescriptorsToWakeFor lists the descriptors a backend should wait on, and it leaves out
// those whose window cannot take input.
constexpr UINT kDataWaits = WM_APP + 7;

// Reads one byte per message, so that each byte written brings one message.
class ReadingDialog : public CDialogEx
{
  public:
    int fd = -1;
    std::vector<char> read;

    LRESULT OnDataWaits(WPARAM, LPARAM)
    {
        char byte = 0;
        // A failed or empty read adds nothing, so a message that comes with no data waiting does
        // no harm.
        if (::read(fd, &byte, 1) == 1)
            read.push_back(byte);
        return 0;
    }
    const MessageMap* GetMessageMap() const override
    {
        static const MessageMap map(CDialogEx::GetMessageMap(),
                                    {msgmap::Message(kDataWaits, &ReadingDialog::OnDataWaits)});
        return &map;
    }
};

class DescriptorWatchTest : public HeadlessTest
{
  protected:
    void SetUp() override
    {
        ASSERT_EQ(pipe(m_pipe), 0);
        ASSERT_TRUE(dialog.CreateIndirect(PopupTemplate({PushButton(IDOK)})));
        // The dialog is shown before any watch starts, because a hidden window is not handed the
        // data.
        dialog.ShowWindow(SW_SHOW);
        dialog.fd = m_pipe[0];
    }
    void TearDown() override
    {
        close(m_pipe[0]);
        close(m_pipe[1]);
    }
    // The assertion only ends this helper; the calling case carries on after a failed write.
    void Write(const char* bytes) { ASSERT_GT(write(m_pipe[1], bytes, std::strlen(bytes)), 0); }

    ReadingDialog dialog;
    int m_pipe[2] = {-1, -1};
};

TEST_F(DescriptorWatchTest, EachWaitingByteBringsTheMessageUntilAllIsRead)
{
    const UINT_PTR watch = WatchDescriptor(dialog.GetSafeHwnd(), m_pipe[0], kDataWaits);
    // Zero means no watch was made, as the null-window and negative-descriptor calls below show.
    ASSERT_NE(watch, 0U);
    driver.RunUntilIdle();
    // Nothing has been written yet, so the loop sends no message.
    EXPECT_TRUE(dialog.read.empty());

    Write("ab");
    driver.RunUntilIdle();
    EXPECT_THAT(dialog.read, ::testing::ElementsAre('a', 'b'));

    // The first unwatch succeeds; the second, below, finds nothing left to end.
    EXPECT_TRUE(UnwatchDescriptor(watch));
    Write("c");
    driver.RunUntilIdle();
    // The 'c' stays unread in the pipe because the ended watch sends no more messages.
    EXPECT_THAT(dialog.read, ::testing::ElementsAre('a', 'b'));
    EXPECT_FALSE(UnwatchDescriptor(watch));
}

TEST_F(DescriptorWatchTest, DataWaitsWhileTheWindowTakesNoInput)
{
    WatchDescriptor(dialog.GetSafeHwnd(), m_pipe[0], kDataWaits);
    Write("a");
    // Neither a disabled window nor, below, a hidden but enabled one receives the waiting byte.
    dialog.EnableWindow(FALSE);
    driver.RunUntilIdle();
    dialog.ShowWindow(SW_HIDE);
    dialog.EnableWindow(TRUE);
    driver.RunUntilIdle();
    EXPECT_TRUE(dialog.read.empty());
    EXPECT_TRUE(DescriptorsToWakeFor().empty()) << "a backend need not wake up for data nobody takes";

    dialog.ShowWindow(SW_SHOW);
    // Once the window is shown and enabled, its descriptor is back in the wake list, and the next
    // idle run delivers the byte.
    EXPECT_THAT(DescriptorsToWakeFor(), ::testing::ElementsAre(m_pipe[0]));
    driver.RunUntilIdle();
    EXPECT_THAT(dialog.read, ::testing::ElementsAre('a'));
}

TEST_F(DescriptorWatchTest, DataWaitsWhileAMessageBoxIsOpen)
{
    WatchDescriptor(dialog.GetSafeHwnd(), m_pipe[0], kDataWaits);
    Write("a");
    // Queues the answer, so MessageBoxW returns without waiting for a real user.
    ui.AnswerNext(IDOK);
    // The box's own loop runs until the answer comes and must not hand the data on.
    MessageBoxW(dialog.GetSafeHwnd(), L"text", L"caption", MB_OK);
    EXPECT_TRUE(dialog.read.empty());
    driver.RunUntilIdle();
    EXPECT_THAT(dialog.read, ::testing::ElementsAre('a'));
}

TEST_F(DescriptorWatchTest, AWatchEndsWithItsWindow)
{
    // A null window or a negative descriptor is refused with zero.
    EXPECT_EQ(WatchDescriptor(nullptr, m_pipe[0], kDataWaits), 0U);
    EXPECT_EQ(WatchDescriptor(dialog.GetSafeHwnd(), -1, kDataWaits), 0U);
    const UINT_PTR watch = WatchDescriptor(dialog.GetSafeHwnd(), m_pipe[0], kDataWaits);
    Write("a");
    // Destroying the window ends its watch, so the written byte is never read and the later
    // unwatch fails.
    dialog.DestroyWindow();
    driver.RunUntilIdle();
    EXPECT_TRUE(dialog.read.empty());
    EXPECT_FALSE(UnwatchDescriptor(watch));
}

} // namespace
} // namespace uitest
