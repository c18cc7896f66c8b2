#pragma once
// Tells when serial devices come and go: a descriptor that has data to read once the device
// manager has reported a tty device added or removed since the reports were last taken. The
// window layer can watch the descriptor (platform/ui/DescriptorWatch.h), so a page hears of a
// plugged or unplugged port without polling.
#include <memory>

class CSerialDeviceMonitor
{
  public:
    CSerialDeviceMonitor();
    ~CSerialDeviceMonitor();
    CSerialDeviceMonitor(const CSerialDeviceMonitor&) = delete;
    CSerialDeviceMonitor& operator=(const CSerialDeviceMonitor&) = delete;

    // Starts listening; false when the device manager cannot be listened to (nothing is reported
    // then). Starting a running monitor changes nothing.
    bool Start();
    void Stop();
    bool IsRunning() const;
    // The descriptor to watch while running; -1 otherwise.
    int Descriptor() const;
    // Takes every report waiting now; true when one of them is a tty device added or removed.
    bool TakeChanges();

  private:
    struct Listener;
    std::unique_ptr<Listener> m_listener;
};
