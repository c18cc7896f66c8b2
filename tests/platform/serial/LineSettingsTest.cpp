// The line-settings decisions: what is set, what is kept, and when a device already matches.
#include "platform/serial/LineSettings.h"

#include <functional>
#include <gtest/gtest.h>
#include <termios.h>

namespace
{

// The target line for these tests. Its speed differs from both the fresh tty's 38400 and the 19200
// set below, so a passing speed check cannot come from a value that was merely kept.
constexpr SerialLineSettings k9600Odd{9600, 8, SerialParity::Odd, 1};

// A tty as the kernel hands it out: line editing and echo on, 38400 bit/s, no parity.
termios FreshTty()
{
    termios settings{};
    settings.c_iflag = ICRNL | IXON;
    settings.c_oflag = OPOST | ONLCR;
    settings.c_cflag = CS8 | CREAD | HUPCL;
    settings.c_lflag = ISIG | ICANON | ECHO | ECHOE | ECHOK | IEXTEN;
    // VMIN starts at 1 so that the raw-transfer checks see it changed to 0.
    settings.c_cc[VMIN] = 1;
    // cfsetspeed sets the input and output speed together.
    cfsetspeed(&settings, B38400);
    return settings;
}

TEST(WithLineSettings, SetsLineFieldsAndRawTransferButKeepsFlowControl)
{
    termios current = FreshTty();
    // Mixes flags the result must override (stop bits, parity) with flags it must keep (RTS/CTS,
    // CLOCAL).
    current.c_cflag |= CRTSCTS | CLOCAL | CSTOPB | PARENB | CS7;
    current.c_iflag |= IXOFF | INLCR | IGNCR | ISTRIP;
    cfsetspeed(&current, B19200);

    // The result is built from the current record, so anything WithLineSettings does not decide
    // comes through unchanged.
    const std::optional<termios> wanted = WithLineSettings(current, k9600Odd);

    ASSERT_TRUE(wanted.has_value());
    EXPECT_EQ(cfgetispeed(&*wanted), B9600);
    EXPECT_EQ(cfgetospeed(&*wanted), B9600);
    EXPECT_EQ(wanted->c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    // PARODD selects odd parity, a clear CSTOPB means one stop bit, and CREAD keeps the receiver
    // on.
    EXPECT_EQ(wanted->c_cflag & (PARENB | PARODD | CSTOPB | CREAD),
              static_cast<tcflag_t>(PARENB | PARODD | CREAD));
    EXPECT_EQ(wanted->c_iflag & (ICRNL | INLCR | IGNCR | ISTRIP), 0U);
    EXPECT_EQ(wanted->c_oflag & OPOST, 0U);
    EXPECT_EQ(wanted->c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0U);
    // With VMIN and VTIME both 0, a read returns at once with whatever has arrived.
    EXPECT_EQ(wanted->c_cc[VMIN], 0);
    EXPECT_EQ(wanted->c_cc[VTIME], 0);
    // Flow control and modem-line handling are the driver's, as reported.
    EXPECT_EQ(wanted->c_cflag & (CRTSCTS | CLOCAL | HUPCL), static_cast<tcflag_t>(CRTSCTS | CLOCAL | HUPCL));
    EXPECT_EQ(wanted->c_iflag & (IXON | IXOFF), static_cast<tcflag_t>(IXON | IXOFF));
}

TEST(WithLineSettings, RefusesSettingsWithoutTtyEquivalent)
{
    // 12345 bit/s has no speed constant and 9 data bits has no character-size value, so no termios
    // record can express them and the result is empty.
    EXPECT_FALSE(WithLineSettings(FreshTty(), {12345, 8, SerialParity::Odd, 1}).has_value());
    EXPECT_FALSE(WithLineSettings(FreshTty(), {9600, 9, SerialParity::Odd, 1}).has_value());
}

struct MatchCase
{
    const char* name;
    std::function<void(termios&)> change; // applied to the record that the device reports
    // Marks the record as coming from a pseudo-terminal, where PARENB is never kept.
    bool pseudoTerminal;
    bool matches;
};

void PrintTo(const MatchCase& matchCase, std::ostream* out)
{
    *out << matchCase.name;
}

class LineSettingsMatchTest : public testing::TestWithParam<MatchCase>
{
};

TEST_P(LineSettingsMatchTest, ComparesWhatTheLinkNeeds)
{
    // Each row starts from the record the settings produce and alters one field, so a mismatch can
    // only come from that field.
    const termios wanted = *WithLineSettings(FreshTty(), k9600Odd);
    termios actual = wanted;
    GetParam().change(actual);
    EXPECT_EQ(LineSettingsMatch(actual, wanted, GetParam().pseudoTerminal), GetParam().matches);
}

// The rows fix the rules. On a pty, a missing PARENB still matches but a missing PARODD does not.
// Flow control is ignored on any device. Every other field that WithLineSettings sets must be
// equal.
const MatchCase kMatchCases[] = {
    {"Identical", [](termios&) {}, false, true},
    {"PtyDroppedParityEnable", [](termios& t) { t.c_cflag &= ~PARENB; }, true, true},
    {"RealPortDroppedParityEnable", [](termios& t) { t.c_cflag &= ~PARENB; }, false, false},
    {"PtyLostOddParity", [](termios& t) { t.c_cflag &= ~PARODD; }, true, false},
    {"OtherSpeed", [](termios& t) { cfsetspeed(&t, B19200); }, true, false},
    {"TwoStopBits", [](termios& t) { t.c_cflag |= CSTOPB; }, false, false},
    {"SevenDataBits", [](termios& t) { t.c_cflag = (t.c_cflag & ~CSIZE) | CS7; }, false, false},
    {"ReceiverOff", [](termios& t) { t.c_cflag &= ~CREAD; }, false, false},
    {"Echo", [](termios& t) { t.c_lflag |= ECHO; }, false, false},
    {"LineEditing", [](termios& t) { t.c_lflag |= ICANON; }, false, false},
    {"CrTranslated", [](termios& t) { t.c_iflag |= ICRNL; }, false, false},
    {"OutputProcessed", [](termios& t) { t.c_oflag |= OPOST; }, false, false},
    {"ReadsWaitForOneByte", [](termios& t) { t.c_cc[VMIN] = 1; }, false, false},
    {"HardwareFlowControlDiffers", [](termios& t) { t.c_cflag ^= CRTSCTS; }, false, true},
    {"SoftwareFlowControlDiffers", [](termios& t) { t.c_iflag ^= IXON | IXOFF; }, false, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, LineSettingsMatchTest, testing::ValuesIn(kMatchCases),
                         [](const testing::TestParamInfo<MatchCase>& info) { return info.param.name; });

} // namespace
