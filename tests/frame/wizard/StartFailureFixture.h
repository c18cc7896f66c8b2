#pragma once
// The wizard started in a program folder whose own library or pages are not as they should be.
// Whatever goes wrong at start, the wizard ends with IDCANCEL; which pages were made is recorded.
#include "frame/BaseDlg.h"
#include "platform/headless/HeadlessDriver.h"
#include "tests/frame/wizard/PageRecorder.h"

#include <gtest/gtest.h>

class StartFailureTest : public testing::Test
{
  protected:
    // Runs the wizard, answering the one box it should show with OK; a script that runs means
    // the wizard got as far as its modal loop.
    INT_PTR Run()
    {
        m_ui.AnswerNext(IDOK);
        const INT_PTR result = m_driver.RunModal(m_frame, [this] { m_loopRan = true; });
        EXPECT_EQ(m_ui.Problems(), std::vector<std::string>{});
        return result;
    }

    HeadlessBackend m_ui;
    PageRecorder m_recorder{m_ui};
    HeadlessDriver m_driver{m_ui};
    CBaseDlg m_frame{0};
    bool m_loopRan = false;
};
