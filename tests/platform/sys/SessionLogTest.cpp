// The session log: one owner-only file per run, the newest runs kept, lines of a fixed shape, the
// copy on standard error, and a run that goes on when no log can be written.
#include "platform/sys/SessionLog.h"

#include "tests/support/TemporaryStateHome.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using testing::ContainsRegex;
using testing::HasSubstr;

std::string FileText(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

unsigned ModeOf(const fs::path& path)
{
    struct stat status = {};
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777U;
}

// Full paths are sorted so they can be compared with a sorted list of expected paths.
std::vector<fs::path> FilesIn(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// What this process writes on standard error while it lives.
class StandardErrorCapture
{
  public:
    // Flushes stderr first so text already buffered does not land in the file. dup keeps the
    // original descriptor for Restore, and dup2 points descriptor 2 at the file. The temporary
    // descriptor is then closed, because descriptor 2 now holds the file open.
    explicit StandardErrorCapture(const fs::path& file) : m_file(file)
    {
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        dup2(fd, STDERR_FILENO);
        close(fd);
    }
    ~StandardErrorCapture() { Restore(); }
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

    // Restores first, which flushes stderr and detaches it, so the file is complete before it is
    // read. Later calls only read again, because Restore then returns at once.
    std::string Text()
    {
        Restore();
        return FileText(m_file);
    }

  private:
    // m_saved of -1 marks the capture as already restored, so the destructor does nothing after
    // Text.
    void Restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
        m_saved = -1;
    }

    fs::path m_file;
    int m_saved = -1;
};

class SessionLogTest : public testing::Test
{
  protected:
    // Stops the log even when an assertion ended the test early, so no session stays open into the
    // next test.
    void TearDown() override { StopSessionLog(); }

    fs::path LogsFolder() const { return m_home.State() / "rz4-vup" / "logs"; }

    TemporaryStateHome m_home;
    // RZ4_TRACE is removed for every test, so standard error carries log lines only where a test
    // sets it.
    EnvironmentOverride m_noTrace{{{"RZ4_TRACE", std::nullopt}}};
};

TEST_F(SessionLogTest, KeepsTheNewestRunsAndLeavesOtherFilesAlone)
{
    const fs::path folder = m_home.Root() / "logs";
    fs::create_directories(folder);
    std::ofstream(folder / "notes.txt") << "not a log\n";
    // Every run is started with the keep count. Afterwards only the last kKeptSessionLogs run
    // files and the unrelated notes.txt may remain.
    constexpr std::size_t kRuns = 23;
    std::vector<fs::path> runs;
    for (std::size_t run = 0; run < kRuns; ++run)
    {
        ASSERT_EQ(StartSessionLogIn(folder.string(), kKeptSessionLogs), "");
        LogSession("run", std::to_string(run));
        runs.push_back(SessionLogPath());
    }
    StopSessionLog();

    std::vector<fs::path> expected(runs.end() - kKeptSessionLogs, runs.end());
    expected.push_back(folder / "notes.txt");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FilesIn(folder), expected);
    // The anchored regex shows that the newest file holds only one line: a seconds.milliseconds
    // stamp, then the name and the value. Index 22 is the last of 23 runs, and StartSessionLogIn
    // wrote no start line.
    EXPECT_THAT(FileText(runs.back()), ContainsRegex("^[0-9]+\\.[0-9][0-9][0-9] run 22\n$"));
}

TEST_F(SessionLogTest, EachRunHasAnOwnerOnlyFileInAPrivateFolderWithLinesInOrder)
{
    // A umask that leaves every permission must not make the log or its folders open to others.
    const mode_t oldMask = umask(0);
    // With umask 0 the created modes depend on the code alone. The old mask is restored at once so
    // that later file creation is unaffected.
    StartSessionLog("tester 9.9");
    umask(oldMask);
    const fs::path path = SessionLogPath();
    LogSession("page", "8501");
    LogSessionFrame("tx", "1");
    LogSessionFrame("rx", "2");
    LogSession("box", "-");
    // A line of LogSession is in the file when it returns, the frames before it too.
    const std::string startLine =
        "[0-9]+\\.[0-9]{3} start tester 9\\.9 library [0-9.]+ pid " + std::to_string(getpid()) + "\n";
    const std::string boxLines = "[0-9.]+ page 8501\n[0-9.]+ tx 1\n[0-9.]+ rx 2\n[0-9.]+ box -\n";
    EXPECT_THAT(FileText(path), ContainsRegex("^" + startLine + boxLines + "$"));
    // Frames that end the run are not lost; nothing comes after the end.
    LogSessionFrame("tx", "3");
    StopSessionLog();
    // Logged after StopSessionLog, so it must not appear. The file ends with the final "tx 3"
    // frame.
    LogSession("page", "8505");
    EXPECT_THAT(FileText(path), ContainsRegex("^" + startLine + boxLines + "[0-9.]+ tx 3\n$"));

    EXPECT_EQ(path.parent_path(), LogsFolder());
    EXPECT_EQ(ModeOf(path), 0600U);
    EXPECT_EQ(ModeOf(LogsFolder()), 0700U);
    // Both the logs folder and its parent are owner-only.
    EXPECT_EQ(ModeOf(LogsFolder().parent_path()), 0700U);
}

struct TraceCase
{
    const char* name;
    std::optional<std::string> value;
    // True when the log lines are expected on standard error as well.
    bool mirrored;
};

class SessionLogTrace : public SessionLogTest, public testing::WithParamInterface<TraceCase>
{
};

TEST_P(SessionLogTrace, StandardErrorCarriesTheLinesOnlyWhenAsked)
{
    const EnvironmentOverride trace({{"RZ4_TRACE", GetParam().value}});
    // The capture begins before StartSessionLog so the start line is caught too. Text is read only
    // after StopSessionLog.
    StandardErrorCapture capture(m_home.Root() / "stderr.txt");
    StartSessionLog("tester");
    LogSessionFrame("tx", "7");
    LogSession("answer", "6");
    const fs::path path = SessionLogPath();
    StopSessionLog();
    const std::string mirrored = capture.Text();

    const std::string logged = FileText(path);
    ASSERT_THAT(logged, HasSubstr(" answer 6\n"));
    std::string expected;
    if (GetParam().mirrored)
    {
        // The same lines, each marked.
        std::size_t start = 0;
        // Prefixes every line of the log file with "rz4-log: ". When nothing is mirrored, expected
        // stays empty, so standard error must hold nothing at all.
        for (std::size_t end = logged.find('\n'); end != std::string::npos; end = logged.find('\n', start))
        {
            expected += "rz4-log: " + logged.substr(start, end + 1 - start);
            start = end + 1;
        }
    }
    EXPECT_EQ(mirrored, expected);
}

// Only the value "1" turns mirroring on. Unset, "0" and "yes" all leave standard error empty.
INSTANTIATE_TEST_SUITE_P(Values, SessionLogTrace,
                         testing::Values(TraceCase{"One", "1", true}, TraceCase{"Unset", std::nullopt, false},
                                         TraceCase{"Zero", "0", false}, TraceCase{"Yes", "yes", false}),
                         [](const testing::TestParamInfo<TraceCase>& info) { return info.param.name; });

TEST_F(SessionLogTest, WithoutAWritableStateFolderTheRunGoesOnAndSaysSoOnce)
{
    // A file where the state folder should be: no folder can be made in it, whoever runs.
    const fs::path blocked = m_home.Root() / "blocked";
    std::ofstream(blocked) << "a file\n";
    // RZ4_TRACE=1, so the lines still reach standard error when there is no file to write.
    const EnvironmentOverride environment({{"XDG_STATE_HOME", blocked.string()}, {"RZ4_TRACE", "1"}});
    StandardErrorCapture capture(m_home.Root() / "stderr.txt");
    StartSessionLog("tester");
    EXPECT_EQ(SessionLogPath(), "");
    LogSession("page", "8502");
    LogSession("page", "8503");
    StopSessionLog();
    const std::string said = capture.Text();

    // The notice comes once, first, and names the blocking path. Every logged line follows,
    // mirrored in order.
    EXPECT_THAT(said, ContainsRegex("^rz4-vup: this run keeps no session log: [^\n]*blocked[^\n]*\n"
                                    "rz4-log: [0-9.]+ start tester library [^\n]+\n"
                                    "rz4-log: [0-9.]+ page 8502\n"
                                    "rz4-log: [0-9.]+ page 8503\n$"));
    // The file that blocked the folder is left unchanged.
    EXPECT_EQ(FileText(blocked), "a file\n");
}

struct QuotedCase
{
    const char* name;
    std::string text;
    std::string quoted;
};

class QuotedLogTextCases : public testing::TestWithParam<QuotedCase>
{
};

TEST_P(QuotedLogTextCases, KeepsOneEventOnOneLine)
{
    EXPECT_EQ(QuotedLogText(GetParam().text), GetParam().quoted);
}

// Each text comes back in double quotes. Quote, backslash, \r, \n and \t get short escapes, and
// other control bytes and 0x7F become \xHH in uppercase hex. Bytes of 0x80 and above pass
// unchanged. In the block-edge case the text is 63 + 2 + 80 + 1 = 146 bytes.
INSTANTIATE_TEST_SUITE_P(
    Texts, QuotedLogTextCases,
    testing::Values(QuotedCase{"Frame", "%EE#RT00\r", "\"%EE#RT00\\r\""},
                    QuotedCase{"LineBreaks", "one\ntwo\tthree", "\"one\\ntwo\\tthree\""},
                    QuotedCase{"QuoteAndBackslash", "say \"C:\\x\"", "\"say \\\"C:\\\\x\\\"\""},
                    QuotedCase{"ControlBytes", std::string("\x1B\x00\x7F", 3), "\"\\x1B\\x00\\x7F\""},
                    QuotedCase{"Utf8StaysAsItIs", "\xE6\x9B\xB4\xE6\x96\xB0", "\"\xE6\x9B\xB4\xE6\x96\xB0\""},
                    QuotedCase{"Empty", "", "\"\""},
                    // Long texts are searched in blocks: escapes at a block's last and next's first byte.
                    QuotedCase{"LongTextWithEscapesAtBlockEdges",
                               std::string(63, 'a') + "\"\\" + std::string(80, 'b') + "\r",
                               "\"" + std::string(63, 'a') + "\\\"\\\\" + std::string(80, 'b') + "\\r\""},
                    QuotedCase{"LongPlainText", std::string(200, 'x'), "\"" + std::string(200, 'x') + "\""}),
    [](const testing::TestParamInfo<QuotedCase>& info) { return info.param.name; });

struct TextCase
{
    const char* name;
    std::string bytes;
    bool text;
};

class IsLogTextCases : public testing::TestWithParam<TextCase>
{
};

TEST_P(IsLogTextCases, OnlyPrintableBytesAndLineEndsAreText)
{
    EXPECT_EQ(IsLogText(GetParam().bytes), GetParam().text);
}

// Only printable bytes plus \r and \n count as text, so tab, NUL, 0x7F and any byte of 0x80 or
// above fail, and an empty string passes. 64 'a' fill the first block, so \x01 is byte 65. 129 'a'
// plus one byte make 130 = 2 × 64 + 2, so \x80 is the last byte of the short rest.
INSTANTIATE_TEST_SUITE_P(
    Bytes, IsLogTextCases,
    testing::Values(TextCase{"Frame", ">@EEE00#30STRD0043F1\r", true}, TextCase{"LineEnds", "a\r\nb", true},
                    TextCase{"Empty", "", true}, TextCase{"Tab", "a\tb", false},
                    TextCase{"NulByte", std::string("a\0b", 3), false}, TextCase{"Delete", "a\x7F", false},
                    TextCase{"HighByte", "\xE6\x9B\xB4", false},
                    TextCase{"LongText", std::string(300, '~') + "\r\n", true},
                    // Long frames are searched in blocks of 64: a byte just past the first block, and
                    // one in the short rest after whole blocks.
                    TextCase{"NonTextOpensTheSecondBlock",
                             std::string(64, 'a') + '\x01' + std::string(70, 'a'), false},
                    TextCase{"NonTextIsTheLastByte", std::string(129, 'a') + '\x80', false}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

TEST(HexLogBytes, ShowsTheFirstBytesAndMarksTheRest)
{
    const std::string bytes = {'\x00', '\x7F', '\xFD', 'A'};
    // Bytes print as two uppercase hex digits separated by spaces. A limit at or above the length
    // shows all of them with no marker.
    EXPECT_EQ(HexLogBytes(bytes, 16), "00 7F FD 41");
    EXPECT_EQ(HexLogBytes(bytes, 4), "00 7F FD 41");
    // A limit of 2 shows the first two bytes, then " ..." for the rest.
    EXPECT_EQ(HexLogBytes(bytes, 2), "00 7F ...");
    EXPECT_EQ(HexLogBytes("", 16), "");
}

} // namespace
