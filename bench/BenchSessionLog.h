#pragma once
// The transfers are measured as a run makes them, with the session log written: for the life of
// the benchmark the log goes to a private temporary folder, removed afterwards.
#include "platform/sys/PrivateTempDir.h"
#include "platform/sys/SessionLog.h"

class BenchSessionLog
{
  public:
    BenchSessionLog()
    {
        if (m_folder.Create("rz4_bench_log_"))
            StartSessionLogIn(m_folder.Path(), kKeptSessionLogs);
    }
    ~BenchSessionLog() { StopSessionLog(); }
    BenchSessionLog(const BenchSessionLog&) = delete;
    BenchSessionLog& operator=(const BenchSessionLog&) = delete;

  private:
    CPrivateTempDir m_folder;
};
