#pragma once
// Waiting on a serial handle with an overall deadline; shared by the serial sources only.
#include "platform/serial/SerialPort.h"

#include <chrono>

class CDeadline
{
  public:
    explicit CDeadline(int timeoutMs)
        : m_end(std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs))
    {
    }

    // Whole milliseconds left, rounded up so that a wait never ends just before the deadline.
    int RemainingMs() const
    {
        const auto left = m_end - std::chrono::steady_clock::now();
        if (left <= std::chrono::steady_clock::duration::zero())
        {
            return 0;
        }
        return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
    }

  private:
    std::chrono::steady_clock::time_point m_end;
};

// Waits up to timeoutMs for any of the poll events; returns the events that occurred, 0 when the
// time passed, -1 on failure. An interrupted wait goes on for the time that is left.
int WaitForEvents(SerialHandle handle, short events, int timeoutMs);
