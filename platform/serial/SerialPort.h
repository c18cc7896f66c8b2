#pragma once
// Serial device access for the controller link: a tty opened exclusively and without blocking,
// set to fixed line settings, written and read with deadlines. Plain C++ interface; the tty
// details stay in the platform sources.
#include <cstddef>
#include <string>

using SerialHandle = int;
// All bits set, the value a closed port holds.
inline constexpr SerialHandle kInvalidSerialHandle = -1;

enum class SerialOpenStatus
{
    Opened,
    InUse,  // another program holds the device
    Failed, // missing, not permitted, or any other failure
};

struct SerialOpenResult
{
    SerialHandle handle;
    SerialOpenStatus status;
    int error = 0; // the system's error number when the open failed
};

// Opens the device node at devicePath for reading and writing and takes it exclusively.
SerialOpenResult SerialOpen(const std::wstring& devicePath);
// Why an open failed, for the user's records: "denied" (not permitted), "missing" (no such
// device), "in use", or the system's text for any other error number.
std::string SerialOpenErrorText(int error);
// Releases the exclusive hold and closes; harmless on kInvalidSerialHandle.
void SerialClose(SerialHandle handle);

enum class SerialParity
{
    None,
    Odd,
    Even,
};

struct SerialLineSettings
{
    unsigned baudRate;
    unsigned dataBits; // 5 to 8
    SerialParity parity;
    unsigned stopBits; // 1 or 2
};

// Puts the line to the given settings and to raw byte transfer, writing the device's settings
// only when they differ. Flow control and the other fields stay as the driver reports them.
bool SerialConfigure(SerialHandle handle, const SerialLineSettings& settings);

// Discards what is queued in both directions.
bool SerialPurge(SerialHandle handle);
// Discards output that a write left queued but not yet sent.
bool SerialDiscardOutput(SerialHandle handle);

// What became of one write.
struct SerialWriteResult
{
    bool completed;          // false: the deadline passed first
    int error;               // the system's error number when the write failed, else 0
    std::size_t transferred; // bytes handed to the device
};

// Writes all bytes, waiting for room in the device's queue for up to timeoutMs in total.
SerialWriteResult SerialWrite(SerialHandle handle, const void* data, std::size_t count, int timeoutMs);

enum class SerialWaitResult
{
    Readable,
    HungUp, // the far end went away, or the line reported an error
    TimedOut,
    Failed,
};

// Waits up to timeoutMs until bytes can be read.
SerialWaitResult SerialWaitReadable(SerialHandle handle, int timeoutMs);
// Reads what is there without waiting: the number of bytes, 0 when nothing is there, -1 on failure.
std::ptrdiff_t SerialRead(SerialHandle handle, void* buffer, std::size_t capacity);

// How a reply is taken from the line.
struct SerialReplyLimits
{
    int replyLimitMs; // the whole reply, first byte included, must arrive within this time
    int quietGapMs;   // a reply without terminator ends when the line is quiet this long
    std::size_t capacity;
    char terminator; // a reply that ends with it is complete at once
    // A reply of this many bytes is complete at once, without waiting for the quiet gap; 0: the
    // length is not known. Bytes already queued behind it are still taken, so a longer reply shows.
    std::size_t expectedLength = 0;
};

// How far the assembly of a reply has come, and how it ended.
enum class ReplyStep
{
    WaitForMore,          // wait up to ReplyDecision::waitMs for the next piece
    CompleteByTerminator, // the reply ends with the terminator
    CompleteByLength,     // the reply has its expected length; bytes queued behind it come along
    CutByQuietGap,        // the line has been quiet for the gap since the last byte
    CutByCapacity,        // the buffer is full; the rest stays queued
    CutByReplyLimit,      // the time for the whole reply has passed
};

enum class SerialReplyStatus
{
    Received,
    NoReply, // nothing arrived within the reply limit
    HungUp,
    Failed,
};

struct SerialReplyResult
{
    SerialReplyStatus status;
    std::size_t length;
    // For a received reply, how it ended; otherwise WaitForMore (the line failed while waiting).
    ReplyStep ending = ReplyStep::WaitForMore;
};

// Assembles one reply into buffer (at least limits.capacity bytes): waits for the first byte,
// then keeps reading until the reply ends with the terminator or has its expected length, the
// line is quiet for the gap, the capacity is reached or the reply limit passes. Bytes beyond the
// capacity stay queued.
SerialReplyResult SerialReadReply(SerialHandle handle, char* buffer, const SerialReplyLimits& limits);
