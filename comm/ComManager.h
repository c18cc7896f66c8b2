#pragma once
// CComManager: the wizard's one link to the controller. It opens the serial port for each step of
// work, runs request/reply transactions on it and checks the replies; the controller commands
// built on SendRecv are members as well.
#include "comm/PlcStatus.h"
#include "platform/serial/SerialPort.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

class CComManager
{
  public:
    static constexpr std::size_t kRecvBufSize = 4096;
    // One byte of the buffer is kept for the terminating zero.
    static constexpr std::size_t kMaxReplyLength = kRecvBufSize - 1;
    // A reply whose length the caller does not know in advance: it ends with CR or a quiet line.
    static constexpr int kReplyLengthUnknown = 0;

    CComManager();
    // Copying takes every member as it stands, the port handle and the whole reply buffer included;
    // the frame resets its instance by assigning a freshly constructed one.
    CComManager(const CComManager&) = default;
    CComManager& operator=(const CComManager&) = default;
    // Leaves the port alone: callers close it after every step.
    ~CComManager() = default;

    // Port. OpenPort opens "/dev/" + portName (e.g. "ttyUSB0") at the fixed line settings:
    // kResultOk, kResultPortNotOpened, kResultPortConfigFailed or kResultPortInUse.
    int OpenPort(std::wstring portName);
    void ClosePort();

    // One transaction: ArmReceive, WriteBytes, ReadReply. On kResultOk the reply is in m_szRecvBuf
    // and m_nRecvLen; otherwise kResultWriteFailed, kResultReadFailed, kResultWriteTimeout or
    // kResultNoReply, and the port stays open. A caller that knows how long a complete reply is
    // (one acknowledgement byte, say) names it, so that the reply is taken as soon as it is there.
    int SendRecv(const char* data, int count, int expectedReplyLength = kReplyLengthUnknown);
    // Discards whatever is queued, so that the next reply read is the answer to the next write.
    int ArmReceive();
    // Sends the bytes as they are: kResultOk, kResultWriteFailed or kResultWriteTimeout.
    int WriteBytes(const char* data, int count);
    // Clears the reply buffer and reads one reply: kResultOk, kResultReadFailed or kResultNoReply.
    int ReadReply(int expectedReplyLength = kReplyLengthUnknown);

    // Check code of the reply in m_szRecvBuf: kResultOk or kResultCrcMismatch / kResultBccMismatch.
    int CheckCrc() const;
    int CheckBcc() const;

    // Status, mode and memory commands, on an open port. Each sends its fixed frame or frames and
    // returns the first failure: the transaction's code, kResultWrongReply for a reply of the wrong
    // length or an error reply where none is expected, the check code's result, then what the
    // fields say.
    // "RT": kResultOk (RunFlag set), kResultErrorReply42 (kind from its detail) or
    // kResultUnsupportedPlc (type code not "00").
    int ReadStatusRT(stPlcStatus& status);
    // "STRD" block 00: kResultOk (PlcType, FirmVer, UnitType and m_nPlcKind set),
    // kResultErrorReply42, or kResultUnsupportedPlc for a status other than "0000" (fields set).
    int ReadPlcInfo(stPlcStatus& status);
    // "STRD" block 01: the four settings and strInfo5.
    int ReadPlcInfoEx(stPlcInfoEx& info);
    int SendModeChg();
    int SendSHRS();
    // Saves WL0-WL1023 and WR0-WR2047 as hex text in m_strBkupWL and m_strBkupWR; an area that was
    // not read whole is left empty (a failure while reading WR empties both).
    int BackupWLWR();
    // Writes the saved areas back, WL first; both strings are empty afterwards, whatever happened.
    int RestoreWLWR();

    // The checks and fields of the replies to the commands above, taken from m_szRecvBuf; the
    // commands call them right after their transaction.
    int TakeStatusRTReply(stPlcStatus& status);
    int TakePlcInfoReply(stPlcStatus& status);
    int TakePlcInfoExReply(stPlcInfoEx& info) const;
    // The 19-byte acknowledgement of "MODSP" and "SHRS".
    int TakeCommandAck() const;
    // One reply frame of a word-area read: dataCount characters from dataAt are appended to area.
    int TakeWordAreaFrame(std::size_t length, std::size_t dataAt, std::size_t dataCount,
                          std::string& area) const;
    // The acknowledgement of one frame of a word-area write.
    int TakeWriteAck(std::size_t length) const;

    // Firmware update (transfer/). EnterFWUpdateMode switches the controller into update mode for
    // the target version, with the frame count worked out for its current generation;
    // SendBinaryImage then sends the image: header, then 65,536-byte blocks. Both leave the port
    // open and return kResultOk or the code of the first failure.
    int EnterFWUpdateMode(std::wstring generation, std::wstring targetVersion);
    int SendBinaryImage(std::uint32_t length, const unsigned char* image);

    // Web content (transfer/), after WriteROMFile, on an open port; called once per block with
    // wBlock = 1, 2, 3, ... Block 1 opens the work file, counts the blocks and answers the
    // controller's two challenges; every block then sends the next 4,000 characters of the text.
    // nPercent is wBlock x 100 / block count, and 100 once the work file is closed and removed
    // (after the last block, or after any failure). kResultOk, kResultWriteFailed (no work file or
    // no text for the block), kResultWrongReply, kResultCrcMismatch or the transaction's code.
    int SendWebBlock(std::uint16_t wBlock, int& nPercent);
    // A reply of the web exchange: at least minimumLength bytes, no "!" at character 7, a matching
    // CRC.
    int TakeWebReply(int minimumLength) const;

    std::wstring m_strPortPath;
    SerialHandle m_hComm;
    char m_szRecvBuf[kRecvBufSize];
    int m_nRecvLen;
    std::string m_strBkupWL;
    std::string m_strBkupWR;
    int m_nPlcKind;
    std::FILE* m_pRomFile;
    std::uint16_t m_wWebBlockCount;

  private:
    // The result of an open attempt; an opened port is set to the line settings here.
    int OpenResultCode(const SerialOpenResult& opened);
    // The reply as received; m_nRecvLen is taken only as far as the buffer goes.
    std::string_view ReplyText() const;
    // Frames A, B and C of block 1.
    int OpenWebExchange();
    // One ">@" frame of the web exchange and the checks of its reply.
    int ExchangeWebFrame(std::string body, bool continues, int minimumReplyLength);
    void CloseRomFile();
};
