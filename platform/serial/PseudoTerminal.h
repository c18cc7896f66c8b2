#pragma once
// A pseudo-terminal pair that stands in for a serial cable: the program opens the terminal side
// by its port name like any serial port, and a peer (the controller simulator, a test, a
// benchmark) talks through the master side with the serial functions.
#include "platform/serial/SerialPort.h"

#include <string>

class CPseudoTerminal
{
  public:
    CPseudoTerminal() = default;
    CPseudoTerminal(const CPseudoTerminal&) = delete;
    CPseudoTerminal& operator=(const CPseudoTerminal&) = delete;
    ~CPseudoTerminal();

    // Creates the pair; the master side is raw and non-blocking. False when no pair can be made.
    bool Open();
    // Closes the master side: the terminal side sees a hang-up.
    void CloseMaster();

    SerialHandle Master() const { return m_hMaster; }
    // The pair also holds the terminal side open, so that the master never reads the end of the
    // line while the program has its port closed between two steps.
    SerialHandle Terminal() const { return m_hTerminal; }
    // The name to open as a port, e.g. "pts/3": the device path is "/dev/" and this name.
    std::wstring PortName() const { return m_strPortName; }

  private:
    SerialHandle m_hMaster = kInvalidSerialHandle;
    SerialHandle m_hTerminal = kInvalidSerialHandle;
    std::wstring m_strPortName;
};
