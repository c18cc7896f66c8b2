// The serial transport of the communication manager: opening and closing the port, and the
// request/reply transaction.
#include "comm/ComManager.h"
#include "comm/ResultCodes.h"
#include "comm/TransactionLog.h"

#include <cstring>

namespace
{

// The controller's fixed line settings: 9600 bit/s, 8 data bits, odd parity, 1 stop bit.
constexpr SerialLineSettings kLineSettings{9600, 8, SerialParity::Odd, 1};
constexpr std::wstring_view kDevicePrefix = L"/dev/";
constexpr int kOpenAttempts = 10;
constexpr int kWriteLimitMs = 5000;
// The reply must arrive within eleven waits of 500 ms.
constexpr int kReplyLimitMs = 5500;
// A reply without CR whose length the caller has not named (a reply cut short, say) ends when the
// line has been quiet this long. A character takes 1.15 ms at 9600 bit/s with odd parity; a
// USB-serial adapter holds received bytes for up to one latency-timer period (16 ms by default)
// before it passes them on, and a busy host can delay the hand-over further. Only a reply that is
// already wrong ever waits out the gap (every well-formed reply ends with CR or has a named
// length), so it is generous: 100 ms, several adapter periods, so that a reply delivered in
// pieces is never cut between two of them.
constexpr int kInterCharGapMs = 100;
constexpr char kReplyEnd = '\r';

int WriteResultCode(const SerialWriteResult& written, int count)
{
    if (!written.completed)
    {
        return kResultWriteTimeout;
    }
    if (written.error != 0 || written.transferred != static_cast<std::size_t>(count))
    {
        return kResultWriteFailed;
    }
    return kResultOk;
}

int ReplyResultCode(SerialReplyStatus status)
{
    switch (status)
    {
    case SerialReplyStatus::Received:
        return kResultOk;
    case SerialReplyStatus::NoReply:
        return kResultNoReply;
    case SerialReplyStatus::HungUp:
    case SerialReplyStatus::Failed:
        break;
    }
    return kResultReadFailed;
}

} // namespace

int CComManager::OpenPort(std::wstring portName)
{
    m_strPortPath = std::wstring(kDevicePrefix) + portName;
    SerialOpenResult opened{kInvalidSerialHandle, SerialOpenStatus::Failed};
    for (int attempt = 0; attempt < kOpenAttempts && opened.status != SerialOpenStatus::Opened; ++attempt)
    {
        opened = SerialOpen(m_strPortPath);
    }
    m_hComm = opened.handle;
    const int result = OpenResultCode(opened);
    LogPortOpen(m_strPortPath, opened, result);
    return result;
}

int CComManager::OpenResultCode(const SerialOpenResult& opened)
{
    if (opened.status == SerialOpenStatus::InUse)
    {
        return kResultPortInUse;
    }
    if (opened.status == SerialOpenStatus::Failed)
    {
        return kResultPortNotOpened;
    }
    if (!SerialConfigure(m_hComm, kLineSettings))
    {
        ClosePort();
        return kResultPortConfigFailed;
    }
    return kResultOk;
}

void CComManager::ClosePort()
{
    SerialClose(m_hComm);
    m_hComm = kInvalidSerialHandle;
}

int CComManager::SendRecv(const char* data, int count, int expectedReplyLength)
{
    int result = ArmReceive();
    if (result == kResultOk)
    {
        result = WriteBytes(data, count);
    }
    if (result == kResultOk)
    {
        result = ReadReply(expectedReplyLength);
    }
    return result;
}

int CComManager::ArmReceive()
{
    return SerialPurge(m_hComm) ? kResultOk : kResultWriteFailed;
}

int CComManager::WriteBytes(const char* data, int count)
{
    if (count < 0)
    {
        return kResultWriteFailed;
    }
    const SerialWriteResult written =
        SerialWrite(m_hComm, data, static_cast<std::size_t>(count), kWriteLimitMs);
    const int result = WriteResultCode(written, count);
    LogSent({data, static_cast<std::size_t>(count)}, written, result);
    if (result != kResultOk)
    {
        // What the device has not taken yet must not reach the controller later.
        SerialDiscardOutput(m_hComm);
    }
    return result;
}

int CComManager::ReadReply(int expectedReplyLength)
{
    std::memset(m_szRecvBuf, 0, sizeof m_szRecvBuf);
    m_nRecvLen = 0;
    const std::size_t expectedLength =
        expectedReplyLength > 0 ? static_cast<std::size_t>(expectedReplyLength) : 0;
    const SerialReplyResult reply = SerialReadReply(
        m_hComm, m_szRecvBuf, {kReplyLimitMs, kInterCharGapMs, kMaxReplyLength, kReplyEnd, expectedLength});
    if (reply.status == SerialReplyStatus::Received)
    {
        m_nRecvLen = static_cast<int>(reply.length);
    }
    const int result = ReplyResultCode(reply.status);
    LogReceived({m_szRecvBuf, reply.length}, reply, result);
    return result;
}
