// Top on the finish page: a fresh wizard state and fresh page windows, with the payloads and the
// language kept.
#include "tests/frame/wizard/OneControllerAttached.h"
#include "tests/frame/wizard/WizardFixture.h"

#include <cstdlib>
#include <ctime>
#include <set>

namespace
{

// Pointer and size of each of the four payloads, compared as a whole to show that Top keeps the
// same buffers instead of loading them again.
struct Payloads
{
    const void* v4;
    DWORD v4Size;
    const void* v3;
    DWORD v3Size;
    const void* lc;
    DWORD lcSize;
    const void* web;
    DWORD webSize;
    bool operator==(const Payloads&) const = default;
};

Payloads PayloadsOf(const CBaseDlg& frame)
{
    return {frame.GetFWUpdateDataPtr(),    frame.GetFWUpdateDataSize(),  frame.GetV3FWUpdateDataPtr(),
            frame.GetV3FWUpdateDataSize(), frame.GetLCFWUpdateDataPtr(), frame.GetLCFWUpdateDataSize(),
            frame.GetWebFileDataPtr(),     frame.GetWebFileDataSize()};
}

// What the connection and version-up steps leave in the wizard state.
void FillWizardState(CBaseDlg& frame)
{
    *frame.GetPortPtr() = L"ttyUSB3";
    *frame.GetVerInfoPtr() = L"V3";
    // Every field Top should clear is set to a non-default value, so each later check can tell a
    // reset from a field that was left alone.
    frame.SetBkupWLWR(1);
    frame.SetManClrCalcErr(1);
    *frame.GetPlcStatusPtr() = stPlcStatus{L"03", L"0350", 1, L"02"};
    CComManager& link = *frame.GetComPortPtr();
    link.m_strPortPath = L"/dev/ttyUSB3";
    link.m_nPlcKind = 3;
    link.m_strBkupWL = "00FF";
    link.m_strBkupWR = "FF00";
    link.m_nRecvLen = 5;
}

TEST_F(WizardTest, TopResetsTheWizardStateAndMakesThePagesAnew)
{
    Run(
        [&]
        {
            // Without loaded payloads, the later equality check would prove nothing.
            ASSERT_NE(m_frame.GetFWUpdateDataPtr(), nullptr);
            const Payloads loaded = PayloadsOf(m_frame);
            // Sizes of the payload module in the test program's folder.
            EXPECT_EQ(loaded.v4Size, 1028U);
            EXPECT_EQ(loaded.v3Size, 1028U);
            EXPECT_EQ(loaded.lcSize, 1028U);
            EXPECT_EQ(loaded.webSize, 16U);
            ReachPage(8505);
            FillWizardState(m_frame);

            ASSERT_TRUE(Give(WizardEvent::Top));

            // The port chosen before is gone; the new connection page lists the attached
            // controller's port at once and takes it.
            EXPECT_EQ(*m_frame.GetPortPtr(), kAttachedPort);
            EXPECT_EQ(*m_frame.GetVerInfoPtr(), L"");
            EXPECT_EQ(m_frame.GetBkupWLWR(), 0);
            EXPECT_EQ(m_frame.GetManClrCalcErr(), 0);
            const stPlcStatus& status = *m_frame.GetPlcStatusPtr();
            EXPECT_EQ(status.PlcType, L"");
            // FirmVer goes back to "****", not to an empty string.
            EXPECT_EQ(status.FirmVer, L"****");
            EXPECT_EQ(status.RunFlag, 0);
            EXPECT_EQ(status.UnitType, L"02") << "the unit type is kept";
            // A default-constructed CComManager supplies the expected initial port path, whatever
            // it is.
            const CComManager fresh;
            const CComManager& link = *m_frame.GetComPortPtr();
            EXPECT_EQ(link.m_strPortPath, fresh.m_strPortPath);
            EXPECT_EQ(link.m_nPlcKind, 0);
            EXPECT_EQ(link.m_strBkupWL, "");
            EXPECT_EQ(link.m_strBkupWR, "");
            EXPECT_EQ(link.m_nRecvLen, 0);

            EXPECT_EQ(PayloadsOf(m_frame), loaded) << "the payloads are not loaded again";
            EXPECT_EQ(m_frame.GetLanguage(), 0);
            for (const int page : kPages)
                EXPECT_EQ(m_recorder.CreatedCount(page), 2) << page;
            EXPECT_EQ(ShownPage(), 8501);
            EXPECT_EQ(m_driver.State(Frame()).defaultId, kNext);
            EXPECT_TRUE(SystemCloseEnabled());
            Give(WizardEvent::Cancel);
        });
}

TEST_F(WizardTest, TopSeedsTheFillerGeneratorAgain)
{
    Run(
        [&]
        {
            ReachPage(8505);
            constexpr unsigned kFixedSeed = 7;
            // The first value after srand(7) is recorded, and then the same seed is set again, so
            // without a reseed the first rand after Top would give exactly this value.
            std::srand(kFixedSeed);
            const int unseeded = std::rand();
            std::srand(kFixedSeed);

            // The clock is read on both sides of Top. Each whole second between the two readings
            // is a candidate seed, usually one or two.
            const std::time_t before = std::time(nullptr);
            ASSERT_TRUE(Give(WizardEvent::Top));
            const std::time_t after = std::time(nullptr);
            const int next = std::rand();

            // The generator now runs from a seed taken from the clock during Top.
            std::set<int> seededByClock;
            for (std::time_t t = before; t <= after; ++t)
            {
                std::srand(static_cast<unsigned>(t));
                seededByClock.insert(std::rand());
            }
            // Exactly one match means some clock seed from that window reproduces the value drawn
            // after Top.
            EXPECT_TRUE(seededByClock.count(next) == 1);
            // Rules out a clock seed whose first value happens to equal the fixed seed's first
            // value, which would let the previous check pass without any reseeding.
            EXPECT_TRUE(seededByClock.count(unseeded) == 0) << "the clock's seed makes another sequence";
            Give(WizardEvent::Cancel);
        });
}

} // namespace
