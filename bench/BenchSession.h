#pragma once
// What every line figure shares: a simulated controller on a fresh pseudo-terminal with the port
// open to it, the two ends pinned to processors of their own where there are two, the frames the
// simulator received, and runs that measure the tool and its base in turn.
#include "bench/BareLoop.h"
#include "bench/BenchProcess.h"
#include "bench/FigureTable.h"
#include "comm/ComManager.h"
#include "platform/WinDef.h"
#include "sim/SimServer.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct stBenchSetup
{
    int runs;
    bool quick;
    std::optional<stCorePair> cores;
};

// Ends the program: a figure that cannot be measured is no figure.
[[noreturn]] void FailFigure(const std::string& what);

class CSimLine
{
  public:
    // Starts the simulator (its thread on the simulator's processor) and, unless told not to,
    // opens the port to it; fails the figure when either cannot be done.
    CSimLine(const stSimConfig& config, const stBenchSetup& setup, bool openPort = true);
    ~CSimLine();
    CSimLine(const CSimLine&) = delete;
    CSimLine& operator=(const CSimLine&) = delete;

    CSimServer& Sim() { return m_sim; }
    CComManager& Link() { return m_link; }
    SerialHandle Port() const { return m_link.m_hComm; }
    // The frames received so far, each to be answered by a CR-terminated reply.
    std::vector<stBareFrame> ReceivedFrames() const;

  private:
    CSimServer m_sim;
    CComManager m_link;
};

// The embedded payload `id`; fails the figure when there is none.
std::span<const unsigned char> PayloadOrFail(WORD id);

// What one piece of work took: seconds on the clock, and seconds of this thread's processor time.
struct stSample
{
    double seconds;
    double processorSeconds;
};

// The sample of one unit of work, when `count` units took `sample`.
inline stSample PerUnit(stSample sample, double count)
{
    return {sample.seconds / count, sample.processorSeconds / count};
}

// Measures `work`; the figure fails when it does not succeed, or when `verify`, asked once the
// clock has stopped (what the simulator holds is copied out to be looked at), says it did not do
// its job.
stSample TimeWork(
    const std::string& what, const std::function<bool()>& work,
    const std::function<bool()>& verify = [] { return true; });

// `setup.runs` runs, each measuring the tool and the base once, which goes first alternating from
// run to run, so that a disturbance from elsewhere falls on both alike.
stFigure MeasureInTurn(const std::string& name, const stBenchSetup& setup,
                       const std::function<stSample()>& tool, const std::function<stSample()>& base);
// The same for work done outside this thread (by other processes): no processor times.
stFigure MeasureInTurn(const std::string& name, const stBenchSetup& setup,
                       const std::function<double()>& tool, const std::function<double()>& base);
