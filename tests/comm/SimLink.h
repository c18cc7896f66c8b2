#pragma once
// Test fixture: the communication manager on one end of a pseudo-terminal, the controller
// simulator on the other.
#include "comm/ComManager.h"
#include "comm/ResultCodes.h"
#include "sim/SimServer.h"

#include <gtest/gtest.h>
#include <memory>

class SimLinkTest : public testing::Test
{
  protected:
    void TearDown() override { m_manager.ClosePort(); }

    // Starts the simulator with the configuration and opens the port to it.
    void Connect(const stSimConfig& config)
    {
        m_sim = std::make_unique<CSimServer>(config);
        ASSERT_TRUE(m_sim->Start());
        ASSERT_EQ(m_manager.OpenPort(m_sim->PortName()), kResultOk);
    }

    std::vector<std::string> Received() const { return m_sim->Transcript().Texts(SimEntryKind::Received); }
    std::vector<std::string> Violations() const { return m_sim->Transcript().Texts(SimEntryKind::Violation); }

    CComManager m_manager;
    std::unique_ptr<CSimServer> m_sim;
};
