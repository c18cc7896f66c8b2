// Arbitrary bytes as the reply to every status, mode and memory command: each must answer with
// one of its result codes, fill only fields of their fixed widths and never read past the reply.
#include "comm/ResultCodes.h"
#include "fuzz/FuzzSupport.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace
{

bool OneOf(int result, std::initializer_list<int> allowed)
{
    return std::find(allowed.begin(), allowed.end(), result) != allowed.end();
}

// The reply frames of the word-area reads: length, first data character, data characters.
struct stAreaFrame
{
    std::size_t length;
    std::size_t dataAt;
    std::size_t dataCount;
};

constexpr stAreaFrame kAreaFrames[] = {{2046, 6, 2036}, {2047, 3, 2040}, {26, 3, 20}, {42, 3, 36}};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto manager = ManagerHoldingReply(data, size);

    stPlcStatus status;
    const int rt = manager->TakeStatusRTReply(status);
    Require(OneOf(
        rt, {kResultOk, kResultErrorReply42, kResultUnsupportedPlc, kResultWrongReply, kResultBccMismatch}));
    Require(status.RunFlag == 0 || status.RunFlag == 1);

    const int info = manager->TakePlcInfoReply(status);
    Require(OneOf(info, {kResultOk, kResultErrorReply42, kResultUnsupportedPlc, kResultWrongReply,
                         kResultCrcMismatch}));
    Require(status.PlcType.size() <= 2 && status.FirmVer.size() <= 4 && status.UnitType.size() <= 2);
    Require(manager->m_nPlcKind >= 0 && manager->m_nPlcKind <= 4);

    stPlcInfoEx infoEx;
    Require(OneOf(manager->TakePlcInfoExReply(infoEx), {kResultOk, kResultWrongReply, kResultCrcMismatch}));
    Require(infoEx.nInfo1 >= 0 && infoEx.nInfo1 <= 99 && infoEx.strInfo5.size() <= 2);

    Require(OneOf(manager->TakeCommandAck(), {kResultOk, kResultWrongReply, kResultCrcMismatch}));
    for (const stAreaFrame& frame : kAreaFrames)
    {
        std::string area;
        const int result = manager->TakeWordAreaFrame(frame.length, frame.dataAt, frame.dataCount, area);
        Require(OneOf(result, {kResultOk, kResultWrongReply, kResultBccMismatch}));
        Require(area.size() == (result == kResultOk ? frame.dataCount : 0));
    }
    for (const std::size_t ackLength : {7U, 9U})
    {
        Require(OneOf(manager->TakeWriteAck(ackLength), {kResultOk, kResultWrongReply, kResultBccMismatch}));
    }
    return 0;
}
