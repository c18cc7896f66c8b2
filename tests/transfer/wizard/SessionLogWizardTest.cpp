// The session log of whole wizard runs against a simulated controller on a mocked USB port: the
// pages in the order shown, the port and its device, every frame both ways with its result, each
// message box by its text id with the answer given, and a reply cut short with its byte count.
#include "comm/ResultCodes.h"
#include "frame/ResourceIds.h"
#include "platform/res/StringResource.h"
#include "platform/res/Utf8.h"
#include "platform/sys/SessionLog.h"
#include "sim/SimPresets.h"
#include "tests/pages/ConnectionFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace
{

const ControllerPort kPort{"ttyUSB0", "Korvantis E Series PLC"};

// `text` as a pattern that matches just it.
std::string Escaped(const std::string& text)
{
    return std::regex_replace(text, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
}

// The line of a box: its text id, its caption as the log quotes it, then its quoted text, which
// `textPattern` matches.
std::string BoxPattern(UINT text, UINT caption, const std::string& textPattern)
{
    return "box " + std::to_string(text) + " " + Escaped(QuotedLogText(WideToUtf8(LoadStringW(caption)))) +
           " " + textPattern;
}

// The same for a text that is not a format: the whole text.
std::string BoxPattern(UINT text, UINT caption)
{
    return BoxPattern(text, caption, Escaped(QuotedLogText(WideToUtf8(LoadStringW(text)))));
}

class SessionLogWizard : public ConnectionTest
{
  protected:
    void SetUp() override { StartSessionLog("wizard test"); }
    void TearDown() override { StopSessionLog(); }

    // The log's lines without their times; the log ends here.
    std::vector<std::string> LoggedEvents()
    {
        const std::filesystem::path path = SessionLogPath();
        StopSessionLog();
        EXPECT_EQ(path.parent_path(), m_state.State() / "rz4-vup" / "logs");
        std::ifstream file(path);
        std::vector<std::string> events;
        for (std::string line; std::getline(file, line);)
        {
            EXPECT_TRUE(std::regex_match(line, std::regex("[0-9]+\\.[0-9]{3} [a-z]+( .*)?"))) << line;
            events.push_back(line.substr(line.find(' ') + 1));
        }
        return events;
    }
};

// Every pattern matches a line, in the order given, other lines between them allowed.
void ExpectInOrder(const std::vector<std::string>& events, const std::vector<std::string>& patterns)
{
    auto at = events.begin();
    for (const std::string& pattern : patterns)
    {
        const std::regex wanted(pattern);
        at = std::find_if(at, events.end(),
                          [&](const std::string& event) { return std::regex_match(event, wanted); });
        ASSERT_NE(at, events.end()) << "no line " << pattern << " where expected, in:\n"
                                    << testing::PrintToString(events);
        ++at;
    }
}

TEST_F(SessionLogWizard, VersionUpOfAV4ControllerIsLoggedFrameByFrame)
{
    stSimConfig config = DefaultSimConfig();
    PlayV4Controller(config, "01");
    config.update.restartSilenceMs = 0;
    Attach({kPort}, config);
    m_ui.AnswerNext(IDOK);  // the model and versions are confirmed
    m_ui.AnswerNext(IDYES); // the version-up starts
    m_ui.AnswerNext(IDOK);  // it is done

    const INT_PTR result = Run(
        [&]
        {
            ReachConnectionPage();
            Give(WizardEvent::ChooseSecondOption);
            ASSERT_TRUE(Give(WizardEvent::Next));
            ASSERT_TRUE(m_driver.RunUntil([&] { return ShownPage() == IDD_VERUP_DLG; }, 60'000));
            Give(WizardEvent::Next);
            ASSERT_TRUE(m_driver.RunUntil([&] { return ShownPage() == IDD_FINISH_DLG; }, 120'000));
            Give(WizardEvent::Ok);
        });
    ASSERT_EQ(result, IDOK);

    const std::vector<std::string> events = LoggedEvents();
    ExpectInOrder(events,
                  {
                      "start wizard test library [0-9.]+ pid [0-9]+",
                      "page 8501",
                      "page 8502",
                      "port ttyUSB0 \"Korvantis E Series PLC\"",
                      "open /dev/ttyUSB0 result 0",
                      Escaped(R"(tx 9 "%EE#RT00\r" result 0)"),
                      Escaped(R"(rx 25 "%EE$RT)") + "[0-9A-F]+" + Escaped(R"(\r" result 0)"),
                      Escaped(R"(tx 21 ">@EEE00#30STRD0043F1\r" result 0)"),
                      Escaped(R"(rx 57 ">@EEE00$30STRD)") + "[0-9A-F]+" + Escaped(R"(\r" result 0)"),
                      BoxPattern(IDS_CONNECT_CONFIRM, IDS_QUESTION_CAPTION, "\".*4\\.30.*4\\.40.*\""),
                      "answer 1",
                      "page 8504",
                      BoxPattern(IDS_VERUP_CONFIRM, IDS_QUESTION_CAPTION),
                      "answer 6",
                      // The image: its header alone, then whole blocks, each acknowledged by one byte.
                      "tx 4 bytes( [0-9A-F]{2}){4} result 0",
                      "rx 1 bytes F[DEF] result 0",
                      "tx 65536 bytes( [0-9A-F]{2}){16} \\.\\.\\. result 0",
                      "rx 1 bytes F[DEF] result 0",
                      BoxPattern(IDS_VERUP_DONE, IDS_VERUP_DONE_CAPTION),
                      "answer 1",
                      "page 8505",
                  });
}

// The controller's replies come in pieces with pauses longer than the line may be quiet within one
// reply: the first piece is taken as the whole reply, too short, and the connection fails.
TEST_F(SessionLogWizard, ReplyCutShortIsLoggedWithItsByteCountAndTheBoxThatFollows)
{
    stSimConfig config = DefaultSimConfig();
    PlayV4Controller(config, "01");
    config.faults.pieceSize = 10;
    config.faults.pieceGapMs = 400;
    Attach({kPort}, config);
    m_ui.AnswerNext(IDOK);

    Run(
        [&]
        {
            ReachConnectionPage();
            Give(WizardEvent::ChooseSecondOption);
            ASSERT_TRUE(Give(WizardEvent::Next));
            ASSERT_TRUE(m_driver.RunUntil([&] { return m_ui.PendingAnswers() == 0; }, 60'000));
            EXPECT_EQ(ShownPage(), IDD_CONNECT_DLG);
            Give(WizardEvent::Cancel);
        });

    ExpectInOrder(LoggedEvents(), {
                                      "page 8502",
                                      Escaped(R"(tx 9 "%EE#RT00\r" result 0)"),
                                      Escaped(R"(rx 10 "%EE$RT)") + "[0-9A-F]{4}" +
                                          Escaped(R"(" cut after 10 bytes (line quiet) result 0)"),
                                      BoxPattern(IDS_CONNECT_FAILED, IDS_CONNECT_FAILED_CAPTION),
                                      "answer 1",
                                  });
}

} // namespace
