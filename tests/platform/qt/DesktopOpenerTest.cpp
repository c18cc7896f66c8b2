// A link's target goes to the desktop's opener as one argument, never through a shell: URLs as
// they stand, file paths (either slash) made absolute from the current directory.
#include "platform/qt/DesktopOpener.h"

#include <QDir>
#include <gtest/gtest.h>

namespace
{
// A link target as the tool holds it and the single argument the opener must receive for it.
struct OpenerCase
{
    const char* name;
    const wchar_t* target;
    QString argument;
};

void PrintTo(const OpenerCase& c, std::ostream* out)
{
    *out << c.name;
}

class DesktopOpenerTest : public ::testing::TestWithParam<OpenerCase>
{
};

TEST_P(DesktopOpenerTest, TheTargetIsOneArgumentOfTheOpener)
{
    // The program is fixed and the argument list must have exactly one element, so spaces or shell
    // characters in a target never split it.
    const OpenerCommand command = DesktopOpenerCommand(GetParam().target);
    EXPECT_EQ(command.program, QStringLiteral("xdg-open"));
    EXPECT_EQ(command.arguments, QStringList{GetParam().argument});
}

// Taken once, at static initialisation, as the base that relative targets are expected to be made
// absolute against.
const QString kHere = QDir::currentPath();

// A URL keeps its space, "?" and "&" verbatim; ".\" is dropped and backslashes become slashes; an
// absolute path is unchanged; ";", "$" and backticks stay plain path text.
INSTANTIATE_TEST_SUITE_P(Targets, DesktopOpenerTest,
                         ::testing::Values(OpenerCase{"Url", L"https://example.org/a b?c=1&d",
                                                      QStringLiteral("https://example.org/a b?c=1&d")},
                                           OpenerCase{"RelativeWithBackslash", L".\\HBKL-RZ4CPUETEX.pdf",
                                                      kHere + QStringLiteral("/HBKL-RZ4CPUETEX.pdf")},
                                           OpenerCase{"SubFolder", L"manuals\\en\\Manual.pdf",
                                                      kHere + QStringLiteral("/manuals/en/Manual.pdf")},
                                           OpenerCase{"Absolute", L"/opt/tool/Manual.pdf",
                                                      QStringLiteral("/opt/tool/Manual.pdf")},
                                           OpenerCase{"ShellCharactersStayText", L"a;rm -rf $HOME`x`.pdf",
                                                      kHere + QStringLiteral("/a;rm -rf $HOME`x`.pdf")}),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace
