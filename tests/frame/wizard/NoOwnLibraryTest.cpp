// The program's folder has the English library but not the library's own file.
#include "tests/frame/wizard/StartFailureFixture.h"

namespace
{

TEST_F(StartFailureTest, WithoutItsOwnLibraryTheWizardEndsBeforeAnyPage)
{
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_FALSE(m_loopRan);
    ASSERT_EQ(m_ui.MessageBoxes().size(), 1U);
    const MessageBoxRecord& box = m_ui.MessageBoxes().front();
    EXPECT_EQ(box.text, L"RZ4Cpu_V4_Vup Resource file cannot be read.");
    EXPECT_EQ(box.style & MB_TYPEMASK, MB_OK);
    EXPECT_EQ(box.ownerTemplateId, 8500);
    EXPECT_EQ(m_recorder.CreatedDialogs(), std::vector<int>{8500});
    EXPECT_EQ(m_frame.GetFWUpdateDataPtr(), nullptr);
}

} // namespace
