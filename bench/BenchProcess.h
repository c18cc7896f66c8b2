#pragma once
// What the figures need of the operating system: processors to pin the two ends of the line to,
// the peak resident size of a process, work done in a child process of its own, and a program
// started afresh and timed until it reports.
#include <functional>
#include <optional>
#include <string>

// Two different processors this process may run on: one for the tool's thread, one for the
// simulator's. None when the process may run on fewer than two.
struct stCorePair
{
    int tool;
    int simulator;
};
std::optional<stCorePair> TwoCores();
// Keeps the calling thread (and the threads it starts from now on) on one processor.
bool PinThisThread(int processor);

// Processor time the calling thread has used, in seconds.
double ThreadProcessorSeconds();

// Sets the process's peak resident size back to what is resident now, so that what was touched
// before (in the parent of a forked child, say) does not count.
void ResetPeakResident();
// The process's peak resident size in KiB; -1 when it cannot be read.
long PeakResidentKiB();

// Runs `work` in a forked child and hands back the number it returned; none when the child failed
// or did not end normally.
std::optional<double> InChildProcess(const std::function<std::optional<double>()>& work);

// Starts `work` in a forked child, whose exit status is what it returns; -1 when no child starts.
int StartChildProcess(const std::function<int()>& work);
// Waits for the child and tells whether it ended by itself with status 0.
bool ChildEndedWell(int child);

// Starts `program` (with no arguments) and returns the seconds from just before the start until the
// program writes its first line to standard output; the program is then ended. None when it did
// not start, wrote nothing within `limitMs`, or ended first.
std::optional<double> SecondsToFirstLine(const std::string& program, int limitMs);
