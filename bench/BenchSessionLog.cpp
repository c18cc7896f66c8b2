// The figures' own state folder and the session log in it.
#include "bench/BenchSessionLog.h"

#include "bench/BenchSession.h"
#include "platform/sys/SessionLog.h"

#include <cstdlib>
#include <unistd.h>

CBenchSessionLog::CBenchSessionLog(std::string_view details)
    : m_owner(getpid()), m_stateHome(std::make_unique<CPrivateTempDir>())
{
    if (!m_stateHome->Create("rz4_bench_state_") ||
        setenv("XDG_STATE_HOME", m_stateHome->Path().c_str(), 1) != 0)
    {
        FailFigure("no state folder for the session log");
    }
    StartSessionLog(details);
    if (SessionLogPath().empty())
    {
        m_stateHome->Remove();
        FailFigure("no session log file");
    }
}

CBenchSessionLog::~CBenchSessionLog()
{
    StopSessionLog();
    // A forked child that ends by exit() leaves the folder to the benchmark, which still logs there.
    if (getpid() != m_owner)
    {
        static_cast<void>(m_stateHome.release());
    }
}
