// Writing a kept link-area backup back to a controller without the wizard, against the simulator
// on a pseudo-terminal: the areas go back as the controller sent them and the file goes; a broken
// file sends nothing, a failed write keeps the file.
#include "comm/RestoreLinkAreas.h"

#include "comm/LinkAreaBackup.h"
#include "tests/comm/SimLink.h"
#include "tests/support/TemporaryStateHome.h"

#include <fstream>

namespace
{

namespace fs = std::filesystem;

class RestoreLinkAreasTest : public SimLinkTest
{
  protected:
    // Saves the controller's areas as the connection step does and keeps them in a file.
    std::string BackupFile()
    {
        EXPECT_EQ(m_manager.BackupWLWR(), kResultOk);
        m_manager.ClosePort();
        std::string path;
        EXPECT_EQ(KeepLinkAreas({m_manager.m_strBkupWL, m_manager.m_strBkupWR}, L"ttyUSB0", path), "");
        return path;
    }

    TemporaryStateHome m_home;
};

TEST_F(RestoreLinkAreasTest, WritesTheAreasBackAndRemovesTheFile)
{
    Connect(DefaultSimConfig());
    const std::string path = BackupFile();

    std::string message;
    EXPECT_EQ(RestoreLinkAreasFromFile(path, L"/dev/" + m_sim->PortName(), message), kResultOk) << message;
    EXPECT_EQ(m_sim->State().memory.writes, (std::vector<stSimWordWrite>{{'L', 1024, 0}, {'R', 2048, 0}}))
        << "every word as the controller sent it";
    EXPECT_EQ(Violations(), std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(path));
    EXPECT_NE(message.find("back in the controller"), std::string::npos) << message;
}

TEST_F(RestoreLinkAreasTest, AFailedWriteKeepsTheFile)
{
    stSimConfig config = DefaultSimConfig();
    config.faults.errorReplyTo = "WCCR";
    Connect(config);
    const std::string path = BackupFile();

    std::string message;
    EXPECT_EQ(RestoreLinkAreasFromFile(path, m_sim->PortName(), message), kResultWrongReply);
    EXPECT_TRUE(fs::exists(path));
    EXPECT_NE(message.find(path), std::string::npos) << message;
}

TEST_F(RestoreLinkAreasTest, ABrokenOrMissingFileSendsNothing)
{
    Connect(DefaultSimConfig());
    m_manager.ClosePort();
    const fs::path broken = m_home.Root() / "broken.txt";
    std::ofstream(broken) << "rz4-vup link areas 1\nWL=00\nWR=00\n";

    for (const fs::path& path : {broken, m_home.Root() / "missing.txt"})
    {
        std::string message;
        EXPECT_EQ(RestoreLinkAreasFromFile(path, m_sim->PortName(), message), kResultBackupFileUnusable);
        EXPECT_NE(message.find("Nothing was written"), std::string::npos) << message;
    }
    EXPECT_EQ(Received(), std::vector<std::string>{});
    EXPECT_TRUE(fs::exists(broken));
}

TEST_F(RestoreLinkAreasTest, APortThatCannotBeOpenedKeepsTheFile)
{
    Connect(DefaultSimConfig());
    const std::string path = BackupFile();

    std::string message;
    EXPECT_EQ(RestoreLinkAreasFromFile(path, L"rz4-no-such-port", message), kResultPortNotOpened);
    EXPECT_TRUE(fs::exists(path));
}

} // namespace
