// The library's own file in the program's folder carries a V3 image that fails its size check.
#include "platform/res/StringResource.h"
#include "tests/frame/wizard/StartFailureFixture.h"

namespace
{

TEST_F(StartFailureTest, BrokenPayloadEndsTheWizardBeforeAnyPageWithTheLoadersMessage)
{
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_FALSE(m_loopRan);
    ASSERT_EQ(m_ui.MessageBoxes().size(), 1U);
    const MessageBoxRecord& box = m_ui.MessageBoxes().front();
    EXPECT_EQ(box.text, LoadStringW(25021)) << "the image is malformed";
    EXPECT_EQ(box.caption, LoadStringW(25014));
    EXPECT_EQ(box.ownerTemplateId, 8500);
    EXPECT_EQ(m_recorder.CreatedDialogs(), std::vector<int>{8500}) << "no page was made";

    // Loaded up to the broken image, which is not kept; the payloads after it are not loaded.
    EXPECT_NE(m_frame.GetFWUpdateDataPtr(), nullptr);
    EXPECT_EQ(m_frame.GetV3FWUpdateDataPtr(), nullptr);
    EXPECT_EQ(m_frame.GetLCFWUpdateDataPtr(), nullptr);
    EXPECT_EQ(m_frame.GetWebFileDataPtr(), nullptr);
    EXPECT_EQ(m_frame.GetLCFWUpdateDataSize(), 0U);
    EXPECT_EQ(m_frame.GetWebFileDataSize(), 0U);
}

} // namespace
