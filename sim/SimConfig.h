#pragma once
// What the simulated controller reports and holds, and the faults it puts on the line. Tests fill
// the struct; rz4sim fills it from its flags.
#include "sim/SimUpdate.h"
#include "sim/SimWeb.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t kSimWlWords = 1024;
inline constexpr std::size_t kSimWrWords = 2048;
// The name under which the fault knobs count the steps of the image download (raw frames).
inline constexpr std::string_view kSimImageFrames = "image";

// Frame numbers count the frames received since the simulator started, from 1; 0 means "never".
// With faultsIn set they count only the frames of that command instead, and the faults touch
// nothing else.
struct stSimFaults
{
    std::string faultsIn;           // a name of SimCommandNames(), or kSimImageFrames; empty: every frame
    std::size_t pieceSize = 0;      // each reply goes out in pieces of this many bytes; 0: in one write
    int pieceGapMs = 0;             // pause between two pieces
    std::size_t corruptCheckAt = 0; // the reply to this frame carries a wrong check code
    std::size_t resizeReplyAt = 0;  // the reply to this frame is made longer or shorter ...
    int resizeBy = 0;               // ... by this many characters before its check code
    std::size_t silentAt = 0;       // this frame is handled but not answered
    std::size_t hangUpAt = 0;       // the line is hung up instead of answering this frame
    std::size_t errorReplyAt = 0;   // this frame is answered with an error reply (not an image step:
                                    // see stSimUpdateConfig::wrongAcknowledgementAt)
    std::string errorReplyTo;       // command answered with an error reply: a name of SimCommandNames()
    std::string errorCode = "40";   // error code of that reply
};

// Text fields are placed at fixed positions of the replies; a text of another width is cut or
// padded with "0" to the width of its field.
struct stSimConfig
{
    std::string plcType = "05"; // model code, block 00 of "STRD"
    std::string firmVer = "0430";
    std::string unitType = "01";
    std::string strdStatus = "0000";
    std::string rtTypeCode = "00"; // type code of the "RT" reply
    int runFlag = 0;
    std::optional<std::string> rtError42;   // detail of error reply 42 to "RT"; none: a normal reply
    std::optional<std::string> strdError42; // the same for "STRD", both blocks
    std::string info1 = "01";               // the settings of block 01 of "STRD"
    std::string info2 = "02";
    std::string info3 = "03";
    std::string info4 = "04";
    std::string info5 = "05";
    std::vector<std::uint16_t> wl; // WL0 to WL1023; missing words read as 0
    std::vector<std::uint16_t> wr; // WR0 to WR2047
    stSimFaults faults;
    stSimUpdateConfig update;
    stSimWebConfig web;
};

// A configuration with distinct words in both areas, so that a word moved or lost shows.
stSimConfig DefaultSimConfig();
