// The link-area backup file: its text, the checks of a file read back (a table of broken files),
// its name, and how it is kept under the user's state folder.
#include "comm/LinkAreaBackup.h"
#include "tests/support/TemporaryStateHome.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <sys/stat.h>

namespace
{

namespace fs = std::filesystem;

// Distinct digits, so that a digit moved or lost shows.
std::string Digits(std::size_t count, std::size_t seed)
{
    // A step of 7 shares no factor with 16, so all sixteen digits come before any repeats. The
    // seed shifts the start; seed 1 begins "18F6" (1, 8, 15, 22 mod 16 = 6).
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += kHex[(i * 7 + seed) % 16];
    return text;
}

// WL and WR are filled to their full lengths with different seeds, so swapped areas would show.
const stLinkAreas kAreas{Digits(kLinkAreaWLDigits, 1), Digits(kLinkAreaWRDigits, 5)};

// The expected file: the heading with format version 1, then one WL= line and one WR= line, each
// ending in a newline.
std::string GoodText()
{
    return "rz4-vup link areas 1\nWL=" + kAreas.wl + "\nWR=" + kAreas.wr + "\n";
}

TEST(LinkAreaFile, TextIsTheHeadingAndOneLinePerArea)
{
    EXPECT_EQ(LinkAreaFileText(kAreas), GoodText());
    // What the writer produces must fit under the size limit that loading enforces.
    EXPECT_LE(GoodText().size(), kLinkAreaFileMaxSize);
}

TEST(LinkAreaFile, ReadsBackWhatWasWrittenAlsoWithCrLf)
{
    // Both LF and CRLF line ends must parse to the same areas.
    for (const std::string& text :
         {GoodText(), "rz4-vup link areas 1\r\nWL=" + kAreas.wl + "\r\nWR=" + kAreas.wr + "\r\n"})
    {
        stLinkAreas areas;
        // An empty problem text means the file was accepted.
        EXPECT_EQ(ParseLinkAreaFile(text, areas), "");
        EXPECT_EQ(areas.wl, kAreas.wl);
        EXPECT_EQ(areas.wr, kAreas.wr);
    }
}

// A damaged file text and a part of the problem text it must produce.
struct BrokenFile
{
    const char* name;
    std::string text;
    const char* says; // a part of the problem text
};

void PrintTo(const BrokenFile& file, std::ostream* out)
{
    *out << file.name;
}

class BrokenLinkAreaFile : public testing::TestWithParam<BrokenFile>
{
};

TEST_P(BrokenLinkAreaFile, IsRefusedWithItsReasonAndTheAreasUntouched)
{
    // The areas start with marker text, so a parser that fills them in part before refusing is
    // caught.
    stLinkAreas areas{"held WL", "held WR"};
    const std::string problem = ParseLinkAreaFile(GetParam().text, areas);
    EXPECT_NE(problem.find(GetParam().says), std::string::npos) << problem;
    EXPECT_EQ(areas.wl, "held WL");
    EXPECT_EQ(areas.wr, "held WR");
}

std::string Replaced(std::string text, std::size_t at, char ch)
{
    // at() throws on an offset outside the text, so a wrong offset fails the case instead of
    // writing past it.
    text.at(at) = ch;
    return text;
}

// Offset of the first WL digit, just after the heading line and "WL=".
const std::size_t kWLAt = std::string("rz4-vup link areas 1\nWL=").size();
// Offset of the first WR digit, past all WL digits and "\nWR=". So kWRAt + 8191 is WR's last
// digit, and kWLAt + 10 is WL's eleventh, as its message counts from 1.
const std::size_t kWRAt = kWLAt + kLinkAreaWLDigits + std::string("\nWR=").size();

// Cuts land inside a line, so the message must name the line that was cut short. Wrong lengths
// report the digit count found against the one needed.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenLinkAreaFile,
    testing::Values(
        BrokenFile{"Empty", "", "first line"},
        BrokenFile{"AnotherFormat", "# some notes\nWL=" + kAreas.wl + "\n", "not a link-area backup"},
        BrokenFile{"AnotherVersion", "rz4-vup link areas 2\nWL=" + kAreas.wl + "\n", "version \"2\""},
        BrokenFile{"HeadingOnly", "rz4-vup link areas 1\n", "cut short before the end of its WL line"},
        BrokenFile{"CutInWL", GoodText().substr(0, kWLAt + 100), "cut short before the end of its WL line"},
        BrokenFile{"CutInWR", GoodText().substr(0, kWRAt + 8000), "cut short before the end of its WR line"},
        BrokenFile{"NoLastLineEnd", GoodText().substr(0, GoodText().size() - 1), "cut short"},
        BrokenFile{"AreasSwapped", "rz4-vup link areas 1\nWR=" + kAreas.wr + "\nWL=" + kAreas.wl + "\n",
                   "\"WL=...\" is missing"},
        BrokenFile{"WLShort", "rz4-vup link areas 1\nWL=" + kAreas.wl.substr(4) + "\nWR=" + kAreas.wr + "\n",
                   "WL has 4092 hex digits instead of 4096"},
        BrokenFile{"WRLong", "rz4-vup link areas 1\nWL=" + kAreas.wl + "\nWR=" + kAreas.wr + "0000\n",
                   "WR has 8196 hex digits instead of 8192"},
        BrokenFile{"LowerCaseDigit", Replaced(GoodText(), kWLAt + 10, 'a'),
                   "not a hex digit 0-9 or A-F, at digit 11"},
        BrokenFile{"Blank", Replaced(GoodText(), kWRAt + 8191, ' '),
                   "WR holds a character that is not a hex digit"},
        BrokenFile{"ZeroByte", Replaced(GoodText(), kWRAt, '\0'),
                   "WR holds a character that is not a hex digit"},
        BrokenFile{"MoreAfterWR", GoodText() + "WL=" + kAreas.wl + "\n", "goes on after its WR line"}),
    [](const testing::TestParamInfo<BrokenFile>& info) { return std::string(info.param.name); });

// The stem holds the UTC date and time to the second, then the port name.
TEST(LinkAreaFile, NameTellsTheUtcTimeAndThePort)
{
    using namespace std::chrono;
    const sys_time<seconds> when = sys_days(year(2026) / 12 / 13) + hours(6) + minutes(15) + seconds(2);
    EXPECT_EQ(LinkAreaFileStem(when, L"ttyUSB0"), "link-areas-20261213-061502-ttyUSB0");
    // Fractions of a second are dropped. The slash, the blank and the non-ASCII letter in the port
    // name each become an underscore, so "pts/5 é" turns into "pts_5__".
    EXPECT_EQ(LinkAreaFileStem(when + milliseconds(999), L"pts/5 \u00e9"),
              "link-areas-20261213-061502-pts_5__");
}

// Each test gets its own temporary state home through this member.
class KeptLinkAreas : public testing::Test
{
  protected:
    TemporaryStateHome m_home;
};

TEST_F(KeptLinkAreas, AreKeptOwnerOnlyInTheBackupsFolderAndLoadBack)
{
    std::string path;
    ASSERT_EQ(KeepLinkAreas(kAreas, L"ttyUSB0", path), "");
    // Only the finished file may remain in the backups folder, with no temporary file beside it.
    EXPECT_EQ(m_home.BackupEntries(), std::vector<fs::path>{path}) << "no temporary file left";
    EXPECT_EQ(fs::path(path).parent_path(), m_home.Backups());
    EXPECT_TRUE(fs::path(path).filename().string().starts_with("link-areas-")) << path;
    EXPECT_TRUE(path.ends_with("-ttyUSB0.txt")) << path;
    struct stat status = {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    // The mode bits must be exactly 0600: read and write for the owner, nothing for group or
    // others.
    EXPECT_EQ(status.st_mode & 0777U, 0600U);

    stLinkAreas areas;
    EXPECT_EQ(LoadLinkAreas(path, areas), "");
    EXPECT_EQ(areas.wl, kAreas.wl);
    EXPECT_EQ(areas.wr, kAreas.wr);
}

TEST_F(KeptLinkAreas, AreasThatAreNotWholeAreNotKept)
{
    std::string path;
    // An empty WR makes the areas incomplete, so a reason is returned, the path stays empty and
    // nothing is written.
    EXPECT_NE(KeepLinkAreas({kAreas.wl, ""}, L"ttyUSB0", path), "");
    EXPECT_EQ(path, "");
    EXPECT_EQ(m_home.BackupEntries(), std::vector<fs::path>{});
}

TEST_F(KeptLinkAreas, NoStateFolderMeansNoBackupAndAReason)
{
    // A plain file named rz4-vup under the state folder sits in the way, so no backup folder can
    // be made there.
    std::ofstream(m_home.State() / "rz4-vup") << "a file in the way";
    std::string path;
    EXPECT_NE(KeepLinkAreas(kAreas, L"ttyUSB0", path), "");
    EXPECT_EQ(path, "");
}

TEST_F(KeptLinkAreas, AFileTooLargeIsRefusedUnread)
{
    const fs::path file = m_home.Root() / "large.txt";
    // Valid text padded past the limit with newlines must be refused by size before any parsing,
    // so areas.wl stays empty.
    std::ofstream(file) << GoodText() << std::string(kLinkAreaFileMaxSize, '\n');
    stLinkAreas areas;
    EXPECT_NE(LoadLinkAreas(file, areas).find("larger than"), std::string::npos);
    EXPECT_EQ(areas.wl, "");
}

} // namespace
