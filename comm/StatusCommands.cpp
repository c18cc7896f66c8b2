// The status reads, the mode change and the settings command.
#include "comm/CheckCodes.h"
#include "comm/ComManager.h"
#include "comm/ReplyFields.h"
#include "comm/ResultCodes.h"

namespace
{

constexpr std::string_view kStatusRTFrame = "%EE#RT00\r";
constexpr std::string_view kPlcInfoFrame = ">@EEE00#30STRD0043F1\r";
constexpr std::string_view kPlcInfoExFrame = ">@EEE00#30STRD015278\r";
constexpr std::string_view kModeChgBody = ">@EEE00#2FMODSP";
constexpr std::string_view kSHRSFrame = ">@EEE00#2DSHRS025586\r";

// Where "%" and "<" replies carry the error mark, and ">@" replies.
constexpr std::size_t kShortMarkAt = 3;
constexpr std::size_t kCrcMarkAt = 7;

// "RT" replies.
constexpr std::size_t kStatusRTLength = 25;
constexpr std::size_t kStatusRTError42Length = 13;
constexpr std::string_view kStatusRTError42 = "!42";
constexpr std::size_t kStatusRTDetailAt = 6;
constexpr std::size_t kTypeCodeAt = 6;
constexpr std::string_view kSupportedTypeCode = "00";
constexpr std::size_t kRunFlagAt = 13;

// "STRD" block 00 replies.
constexpr std::size_t kPlcInfoLength = 57;
constexpr std::size_t kPlcInfoError42Length = 29;
constexpr std::string_view kPlcInfoError42 = "!30STRD42";
constexpr std::size_t kPlcTypeAt = 18;
constexpr std::size_t kStatusAt = 20; // also the detail of error reply 42
constexpr std::string_view kStatusGood = "0000";
constexpr std::size_t kFirmVerAt = 24;
constexpr std::size_t kUnitTypeAt = 48;

// "STRD" block 01 replies.
constexpr std::size_t kPlcInfoExLength = 31;
constexpr std::size_t kSettingsAt = 16; // four pairs of digits
constexpr std::size_t kInfo5At = 24;

constexpr std::size_t kCommandAckLength = 19;
constexpr std::size_t kDetailLength = 4;

int Transact(CComManager& manager, std::string_view frame)
{
    return manager.SendRecv(frame.data(), static_cast<int>(frame.size()));
}

// The digits of the field as a decimal number, up to the first character that is not a digit.
int DecimalPair(std::string_view field)
{
    int value = 0;
    for (const char ch : field)
    {
        if (ch < '0' || ch > '9')
        {
            break;
        }
        value = value * 10 + (ch - '0');
    }
    return value;
}

// A status read's reply: a normal reply of one length, or error reply 42 of another, which tells
// the controller kind in its detail.
struct StatusReplyForm
{
    std::size_t length;
    std::size_t markAt;
    std::size_t error42Length;
    std::string_view error42Mark; // from markAt
    std::size_t error42DetailAt;
};

// Error reply 42 is taken only at its own length: read as a normal reply, its fields would come
// from the error detail and from past its end, so any other reply of that length is refused.
constexpr StatusReplyForm kStatusRTForm{kStatusRTLength, kShortMarkAt, kStatusRTError42Length,
                                        kStatusRTError42, kStatusRTDetailAt};
constexpr StatusReplyForm kPlcInfoForm{kPlcInfoLength, kCrcMarkAt, kPlcInfoError42Length, kPlcInfoError42,
                                       kStatusAt};

// kResultOk for a normal reply whose check code passed (`checked`); otherwise the read's result:
// kResultWrongReply, the check code's failure, or kResultErrorReply42 with `plcKind` updated.
int TakeStatusReply(std::string_view reply, const StatusReplyForm& form, int checked, int& plcKind)
{
    const bool error42 = reply.size() == form.error42Length &&
                         ReplyField(reply, form.markAt, form.error42Mark.size()) == form.error42Mark;
    if (!error42 && !IsNormalReplyOfLength(reply, form.length, form.markAt))
    {
        return kResultWrongReply;
    }
    if (checked != kResultOk)
    {
        return checked;
    }
    if (error42)
    {
        plcKind = PlcKindOfError42(ReplyField(reply, form.error42DetailAt, kDetailLength), plcKind);
        return kResultErrorReply42;
    }
    return kResultOk;
}

} // namespace

int CComManager::ReadStatusRT(stPlcStatus& status)
{
    const int sent = Transact(*this, kStatusRTFrame);
    return sent != kResultOk ? sent : TakeStatusRTReply(status);
}

int CComManager::TakeStatusRTReply(stPlcStatus& status)
{
    const std::string_view reply = ReplyText();
    if (const int taken = TakeStatusReply(reply, kStatusRTForm, CheckBcc(), m_nPlcKind); taken != kResultOk)
    {
        return taken;
    }
    if (ReplyField(reply, kTypeCodeAt, kSupportedTypeCode.size()) != kSupportedTypeCode)
    {
        return kResultUnsupportedPlc;
    }
    status.RunFlag = ReplyField(reply, kRunFlagAt, 1) == "1" ? 1 : 0;
    return kResultOk;
}

int CComManager::ReadPlcInfo(stPlcStatus& status)
{
    const int sent = Transact(*this, kPlcInfoFrame);
    return sent != kResultOk ? sent : TakePlcInfoReply(status);
}

int CComManager::TakePlcInfoReply(stPlcStatus& status)
{
    const std::string_view reply = ReplyText();
    if (const int taken = TakeStatusReply(reply, kPlcInfoForm, CheckCrc(), m_nPlcKind); taken != kResultOk)
    {
        return taken;
    }
    status.PlcType = WidenField(ReplyField(reply, kPlcTypeAt, 2));
    status.FirmVer = WidenField(ReplyField(reply, kFirmVerAt, 4));
    status.UnitType = WidenField(ReplyField(reply, kUnitTypeAt, 2));
    m_nPlcKind = PlcKindOf(status.UnitType, status.PlcType);
    return ReplyField(reply, kStatusAt, kDetailLength) == kStatusGood ? kResultOk : kResultUnsupportedPlc;
}

int CComManager::ReadPlcInfoEx(stPlcInfoEx& info)
{
    const int sent = Transact(*this, kPlcInfoExFrame);
    return sent != kResultOk ? sent : TakePlcInfoExReply(info);
}

int CComManager::TakePlcInfoExReply(stPlcInfoEx& info) const
{
    const std::string_view reply = ReplyText();
    if (!IsNormalReplyOfLength(reply, kPlcInfoExLength, kCrcMarkAt))
    {
        return kResultWrongReply;
    }
    if (const int check = CheckCrc(); check != kResultOk)
    {
        return check;
    }
    int* const settings[] = {&info.nInfo1, &info.nInfo2, &info.nInfo3, &info.nInfo4};
    for (std::size_t i = 0; i < std::size(settings); ++i)
    {
        *settings[i] = DecimalPair(ReplyField(reply, kSettingsAt + 2 * i, 2));
    }
    info.strInfo5 = WidenField(ReplyField(reply, kInfo5At, 2));
    return kResultOk;
}

int CComManager::SendModeChg()
{
    const stCheckText check = MakeCrc(kModeChgBody);
    const std::string frame = std::string(kModeChgBody.substr(0, check.coveredLength)) + check.checkText;
    const int sent = Transact(*this, frame);
    return sent != kResultOk ? sent : TakeCommandAck();
}

int CComManager::SendSHRS()
{
    const int sent = Transact(*this, kSHRSFrame);
    return sent != kResultOk ? sent : TakeCommandAck();
}

int CComManager::TakeCommandAck() const
{
    return IsNormalReplyOfLength(ReplyText(), kCommandAckLength, kCrcMarkAt) ? CheckCrc() : kResultWrongReply;
}
