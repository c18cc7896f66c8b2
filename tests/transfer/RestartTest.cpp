// What the simulated controller does once the whole image is in: it restarts, stays silent or
// loses its port for a while, then reports the new firmware version.
#include "TransferFixture.h"
#include "comm/PlcStatus.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace
{

class RestartTest : public TransferTest
{
  protected:
    void Download(const std::function<void(stSimConfig&)>& restart)
    {
        m_sim.Configure(restart);
        ForceFrameCount("UnKnown", 0);
        ASSERT_EQ(m_manager.EnterFWUpdateMode(L"UnKnown", L"04.40"), kResultOk);
        // One KiB of body: counts A = 1, B = 0.
        std::vector<unsigned char> image(4 + 1024, 'x');
        std::fill_n(image.begin(), 4, 0);
        image[0] = 1;
        ASSERT_EQ(m_manager.SendBinaryImage(static_cast<std::uint32_t>(image.size()), image.data()),
                  kResultOk);
    }
};

TEST_F(RestartTest, ReportsTheNewVersionAfterwards)
{
    Download(
        [](stSimConfig& config)
        {
            config.firmVer = "0430";
            config.update.newFirmVer = "0440";
            config.update.restartSilenceMs = 0;
        });

    stPlcStatus status;
    ASSERT_EQ(m_manager.ReadPlcInfo(status), kResultOk);
    EXPECT_EQ(status.FirmVer, L"0440");
    EXPECT_TRUE(m_sim.State().update.restarted);
}

TEST_F(RestartTest, IsSilentWhileRestarting)
{
    Download([](stSimConfig& config) { config.update.restartSilenceMs = 60'000; });

    stPlcStatus status;
    EXPECT_EQ(m_manager.ReadPlcInfo(status), kResultNoReply);
    EXPECT_FALSE(m_sim.State().update.restarted);
}

TEST_F(RestartTest, PortCanGoAway)
{
    Download([](stSimConfig& config) { config.update.restartHangsUp = true; });

    stPlcStatus status;
    EXPECT_EQ(m_manager.ReadPlcInfo(status), kResultReadFailed);
    m_manager.ClosePort();
    EXPECT_EQ(m_manager.OpenPort(m_sim.PortName()), kResultPortNotOpened);
}

} // namespace
