/*
 * Registers a global test environment that creates a mocked serial testbed before any test. The
 * testbed has one USB programming port on ttyUSB0, and the environment destroys it after all
 * tests.
 */
#include "tests/frame/wizard/OneControllerAttached.h"

#include "tests/support/MockSerialTestbed.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{

class OneControllerAttached : public testing::Environment
{
  public:
    void SetUp() override
    {
        m_testbed = std::make_unique<MockSerialTestbed>(
            std::vector<MockSerialDevice>{MockSerialDevice::Usb("ttyUSB0", "TORVA PLC Programming Port")});
    }
    void TearDown() override { m_testbed.reset(); }

  private:
    std::unique_ptr<MockSerialTestbed> m_testbed;
};

const testing::Environment* const kAttached = testing::AddGlobalTestEnvironment(new OneControllerAttached);

} // namespace
