// The language library in the program's folder lacks the template of the mode check page.
#include "platform/res/StringResource.h"
#include "tests/frame/wizard/StartFailureFixture.h"

namespace
{

TEST_F(StartFailureTest, PageMissingFromTheLanguageLibraryCancelsTheWizard)
{
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_FALSE(m_loopRan);
    ASSERT_EQ(m_ui.MessageBoxes().size(), 1U);
    const MessageBoxRecord& box = m_ui.MessageBoxes().front();
    EXPECT_FALSE(box.text.empty());
    EXPECT_EQ(box.text, LoadStringW(25000));
    EXPECT_EQ(box.style & MB_TYPEMASK, MB_OK);
    EXPECT_EQ(box.ownerTemplateId, 8500);
    // The other pages are made all the same.
    EXPECT_EQ(m_recorder.CreatedDialogs(), (std::vector<int>{8500, 8501, 8502, 8504, 8505}));
    EXPECT_NE(m_frame.GetWebFileDataPtr(), nullptr) << "the payloads were loaded first";
}

} // namespace
