// The finish page states the outcome from the wizard state that the connection step left: the
// model and the version the controller had before, with the version it was brought to.
#include "tests/frame/wizard/WizardFixture.h"

#include <ostream>

namespace
{

struct Outcome
{
    const char* name;
    const wchar_t* plcType; // as the connection step read them
    const wchar_t* firmVer;
    int plcKind;
    const wchar_t* model; // as the page shows them
    const wchar_t* versionLine;
};

void PrintTo(const Outcome& o, std::ostream* out)
{
    *out << o.name;
}

class FinishPage : public WizardTest, public testing::WithParamInterface<Outcome>
{
};

TEST_P(FinishPage, ShowsTheModelAndTheVersionBeforeWithTheTarget)
{
    const Outcome& o = GetParam();
    Run(
        [&]
        {
            ReachPage(8502);
            // What the connection procedure leaves behind before it ends its step.
            if (o.plcType != nullptr)
            {
                m_frame.GetPlcStatusPtr()->PlcType = o.plcType;
                m_frame.GetPlcStatusPtr()->FirmVer = o.firmVer;
            }
            m_frame.GetComPortPtr()->m_nPlcKind = o.plcKind;
            ReachPage(8505);
            EXPECT_EQ(m_driver.Text(PageControl(8505, 8039)), o.model);
            EXPECT_EQ(m_driver.Text(PageControl(8505, 8026)), o.versionLine);
            Give(WizardEvent::Ok);
        });
}

INSTANTIATE_TEST_SUITE_P(
    Runs, FinishPage,
    testing::Values(
        Outcome{"V3ToV4", L"03", L"0350", 4, L"K300E", L"Firmware version: 3.50 \u2192 4.40"},
        Outcome{"LC", L"09", L"0120", 1, L"K100", L"Firmware version: 1.20 \u2192 1.40"},
        Outcome{"TwoDigitMajor", L"06", L"1002", 3, L"K300ES", L"Firmware version: 10.02 \u2192 3.50"},
        // The status read answered with its error reply: model and version stay as a fresh start
        // left them, and only the controller kind came from the reply.
        Outcome{"AfterTheErrorReply", nullptr, nullptr, 4, L"***", L"Firmware version: **.** \u2192 4.40"},
        Outcome{"UnknownKind", L"10", L"0350", 2, L"***", L"Firmware version: 3.50 \u2192 "}),
    [](const testing::TestParamInfo<Outcome>& info) { return std::string(info.param.name); });

} // namespace
