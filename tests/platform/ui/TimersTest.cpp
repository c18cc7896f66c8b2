// Window timers on the headless backend's virtual clock: periods, restarts, stops, order, and a
// long chain that runs without real waiting.
#include "platform/ui/Timers.h"

#include "tests/platform/ui/UiTestSupport.h"

namespace uitest
{
namespace
{
// One timer firing: the timer id and the backend's virtual time in milliseconds; the defaulted ==
// lets gmock compare whole sequences.
struct Tick
{
    UINT_PTR id;
    std::uint64_t atMs;
    bool operator==(const Tick&) const = default;
};

// Lets gtest print a failing tick readably rather than as raw bytes.
void PrintTo(const Tick& tick, std::ostream* os)
{
    *os << "timer " << tick.id << " at " << tick.atMs << " ms";
}

class TimerDialog : public CDialogEx
{
  public:
    explicit TimerDialog(HeadlessBackend& backend) : m_backend(backend) {}

    std::vector<Tick> ticks;
    // When set, every tick stops its own timer and starts the next id, as a chain of steps.
    int chainSteps = 0;

    // In chain mode each tick kills its own timer and starts id + 1 with a 1000 ms period, so ids
    // rise by one and each fires 1000 ms after the one before; the tick whose count reaches
    // chainSteps ends the dialog instead.
    void OnTimer(UINT_PTR id)
    {
        ticks.push_back(Tick{id, m_backend.NowMs()});
        if (chainSteps == 0)
            return;
        KillTimer(id);
        if (static_cast<int>(ticks.size()) == chainSteps)
            EndDialog(IDOK);
        else
            SetTimer(id + 1, 1000);
    }
    const MessageMap* GetMessageMap() const override
    {
        static const MessageMap map(CDialogEx::GetMessageMap(), {msgmap::Timer(&TimerDialog::OnTimer)});
        return &map;
    }

  private:
    HeadlessBackend& m_backend;
};

using TimersTest = HeadlessTest;

TEST_F(TimersTest, AChainOfFortyFiveOneSecondStepsRunsOnVirtualTime)
{
    TimerDialog dialog(ui);
    dialog.chainSteps = 45;
    // Starting from id 100, the i-th tick must be id 100 + i at 1000 × (i + 1) ms, so the last, id
    // 144, fires at 45000 ms, where the clock stops.
    dialog.InitModalIndirect(PopupTemplate({}));

    EXPECT_EQ(driver.RunModal(dialog, [&] { dialog.SetTimer(100, 1000); }), IDOK);

    ASSERT_EQ(dialog.ticks.size(), 45u);
    for (std::size_t i = 0; i < dialog.ticks.size(); ++i)
        EXPECT_EQ(dialog.ticks[i], (Tick{100 + i, 1000 * (i + 1)}));
    EXPECT_EQ(ui.NowMs(), 45000u);
}

TEST_F(TimersTest, APeriodicTimerFiresOncePerPeriodUntilKilled)
{
    TimerDialog dialog(ui);
    ASSERT_TRUE(dialog.CreateIndirect(PopupTemplate({})));
    // SetTimer returns the timer id on success, here 1.
    EXPECT_EQ(dialog.SetTimer(1, 500), 1u);

    // With a 500 ms period, 1600 ms gives ticks at 500, 1000 and 1500; the next would be due at
    // 2000.
    driver.RunFor(1600);
    EXPECT_THAT(dialog.ticks, ::testing::ElementsAre(Tick{1, 500}, Tick{1, 1000}, Tick{1, 1500}));

    EXPECT_TRUE(dialog.KillTimer(1));
    // A second kill of the same id finds no timer and returns false.
    EXPECT_FALSE(dialog.KillTimer(1));
    driver.RunFor(2000);
    EXPECT_EQ(dialog.ticks.size(), 3u);
}

TEST_F(TimersTest, SettingARunningTimerAgainRestartsItWithTheNewPeriod)
{
    TimerDialog dialog(ui);
    ASSERT_TRUE(dialog.CreateIndirect(PopupTemplate({})));
    dialog.SetTimer(1, 1000);
    driver.RunFor(500);
    // Set again at 500 ms with 300 ms, the timer counts from that moment: ticks at 800 and 1100,
    // the next at 1400 lies past the 1200 ms run, and the old 1000 ms deadline never fires.
    dialog.SetTimer(1, 300);

    driver.RunFor(700);
    EXPECT_THAT(dialog.ticks, ::testing::ElementsAre(Tick{1, 800}, Tick{1, 1100}));
}

TEST_F(TimersTest, TimersDueTogetherFireInTheOrderTheyWereSet)
{
    TimerDialog dialog(ui);
    ASSERT_TRUE(dialog.CreateIndirect(PopupTemplate({})));
    dialog.SetTimer(5, 1000);
    dialog.SetTimer(2, 1000);
    // Timer 9 fires alone at 500. At 1000 ms all three are due and fire in the order they were
    // set: 5, 2, then 9.
    dialog.SetTimer(9, 500);

    driver.RunFor(1000);
    EXPECT_THAT(dialog.ticks,
                ::testing::ElementsAre(Tick{9, 500}, Tick{5, 1000}, Tick{2, 1000}, Tick{9, 1000}));
}

TEST_F(TimersTest, TimersDieWithTheirWindow)
{
    TimerDialog dialog(ui);
    ASSERT_TRUE(dialog.CreateIndirect(PopupTemplate({})));
    HWND window = dialog.m_hWnd;
    dialog.SetTimer(1, 100);
    dialog.DestroyWindow();

    // RunUntil returns false when the condition is still unmet after 1000 ms of virtual time.
    EXPECT_FALSE(driver.RunUntil([&] { return !dialog.ticks.empty(); }, 1000));
    EXPECT_FALSE(IsTimerRunning(window, 1));
    // Once the window is gone, no timer can be started on its handle, so StartTimer returns 0.
    EXPECT_EQ(StartTimer(window, 1, 100), 0u);
}
} // namespace
} // namespace uitest
