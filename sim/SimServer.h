#pragma once
// The simulated controller on the far end of a pseudo-terminal, served from a thread of its own.
//
//   CSimServer sim(config);                   // DefaultSimConfig() with changes
//   ASSERT_TRUE(sim.Start());                 // makes the pair; the tool opens sim.PortName()
//   ... run the tool's commands ...
//   sim.Transcript().Texts(SimEntryKind::Violation), sim.State().memory.writes, ...
//
// Everything the simulator records is recorded before its reply goes out, so once the tool has
// the reply, the transcript and the state show the frame that caused it.
#include "platform/serial/PseudoTerminal.h"
#include "sim/SimController.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

class CSimServer
{
  public:
    explicit CSimServer(stSimConfig config = DefaultSimConfig());
    CSimServer(const CSimServer&) = delete;
    CSimServer& operator=(const CSimServer&) = delete;
    ~CSimServer();

    // Makes a pseudo-terminal pair and serves its master side. False when no pair can be made.
    bool Start();
    // Serves a master side made elsewhere. A hang-up (fault knob) closes it, or, when `pullPlug` is
    // given, calls that instead and leaves the descriptor to its owner: a line that belongs to a
    // mocked device goes the way its owner takes the device away.
    bool Start(SerialHandle master, std::function<void()> pullPlug = nullptr);
    void Stop();
    // False once stopped, hung up, or when the line failed.
    bool Running() const { return m_running; }

    // The port name of the pair made by Start(), e.g. "pts/5"; the device is "/dev/" and the name.
    std::wstring PortName() const { return m_pty.PortName(); }

    CSimTranscript& Transcript() { return m_transcript; }
    const CSimTranscript& Transcript() const { return m_transcript; }
    // Changes the configuration between two frames (the fault knobs included).
    void Configure(const std::function<void(stSimConfig&)>& change);
    stSimConfig Config() const;
    stSimState State() const;

  private:
    void Serve();
    // False once the line has been hung up.
    bool Perform(const std::vector<stSimAction>& actions);
    bool Send(const stSimAction& action);
    void CloseLine();

    CPseudoTerminal m_pty;
    SerialHandle m_hMaster = kInvalidSerialHandle;
    std::function<void()> m_pullPlug;
    CSimTranscript m_transcript;
    mutable std::mutex m_mutex; // guards the controller
    CSimController m_controller;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_running{false};
    std::thread m_thread;
};
