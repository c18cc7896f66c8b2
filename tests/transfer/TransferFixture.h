#pragma once
// The tool's communication manager on one side of a pseudo-terminal, the simulated controller on
// the other.
#include "comm/ComManager.h"
#include "comm/ResultCodes.h"
#include "sim/SimServer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

class TransferTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_sim.Start());
        ASSERT_EQ(m_manager.OpenPort(m_sim.PortName()), kResultOk);
    }

    void TearDown() override
    {
        m_manager.ClosePort();
        m_sim.Stop();
    }

    std::vector<std::string> Received() const { return m_sim.Transcript().Texts(SimEntryKind::Received); }
    std::vector<std::string> Violations() const { return m_sim.Transcript().Texts(SimEntryKind::Violation); }

    // The simulator takes the update-mode switch with R forced, so that N frames follow the opening frame.
    void ForceFrameCount(const std::string& generation, unsigned r)
    {
        m_sim.Configure(
            [&](stSimConfig& config)
            {
                config.update.generation = generation;
                config.update.forcedR = r;
            });
    }

    CSimServer m_sim;
    CComManager m_manager;
};
