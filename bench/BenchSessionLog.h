#pragma once
// The session log as every run of the program keeps it, on for the tool's side of the figures. It
// goes into a state folder of the benchmark's own: $XDG_STATE_HOME points at a new private
// temporary folder, which the programs the figures start inherit, and which goes at the end.
#include "platform/sys/PrivateTempDir.h"

#include <memory>
#include <string_view>

class CBenchSessionLog
{
  public:
    // Starts the log with `details` as its first line; fails the figures when it has no file, as
    // they would leave out the log's cost.
    explicit CBenchSessionLog(std::string_view details);
    ~CBenchSessionLog();
    CBenchSessionLog(const CBenchSessionLog&) = delete;
    CBenchSessionLog& operator=(const CBenchSessionLog&) = delete;

  private:
    int m_owner; // the process that made the folder and alone removes it
    std::unique_ptr<CPrivateTempDir> m_stateHome;
};
