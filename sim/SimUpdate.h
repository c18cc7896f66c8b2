#pragma once
// The firmware update as the simulated controller takes it: the switch into update mode, the image
// download with one acknowledgement byte per step, and the restart that follows.
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct stSimUpdateConfig
{
    // The generation the controller counts the frames of the switch by: the one the tool works out
    // from its firmware version and kind ("V2", "V3", "V4", "LC"; any other counts as unknown).
    std::string generation = "V4";
    // The version the identification text of the switch must carry.
    std::string targetVersion = "04.40";
    // Reply bytes 8 to 10 of the opening frame's reply are chosen so that R, from which the frame
    // count follows, is this value (0 to 255); none: they are "000".
    std::optional<unsigned> forcedR;
    // The reply to this frame of the switch (1: the opening frame) carries "!" at byte 7 and keeps
    // its length.
    std::size_t errorMarkAt = 0;
    // The controller is in update mode from the start, as one whose last update stopped before
    // its image was complete: it answers the status reads with error reply 42 and this detail and
    // takes the image after any of them, without a switch.
    bool startsInUpdateMode = false;
    std::string updateModeDetail = "0001";
    unsigned char acknowledgement = 0xFE;
    // This step of the download (1: the header, 2: the first block, ...) is acknowledged with
    // wrongAcknowledgement; the controller then takes nothing more of the image.
    std::size_t wrongAcknowledgementAt = 0;
    unsigned char wrongAcknowledgement = 0xFC;
    // The line is hung up when this step of the download arrives (1: the header, 2: the first
    // block, ...), as when the controller's cable is pulled halfway.
    std::size_t hangUpAtImageStep = 0;
    // After the last block the controller restarts: it answers nothing for this long, then reports
    // newFirmVer.
    int restartSilenceMs = 5000;
    // Instead its port goes away: the line is hung up when the next frame arrives.
    bool restartHangsUp = false;
    std::string newFirmVer = "0440";
    // Once restarted, the controller answers this many status reads ("STRD" block 00) with an
    // error reply before it answers normally, as one still busy starting up.
    std::size_t busyReadsAfterRestart = 0;
};

struct stSimUpdateState
{
    unsigned r = 0;                   // from the opening frame's reply and filler
    int frameCount = 0;               // N, the frames that follow the opening frame
    int nextNumber = 0;               // number the next frame of the switch must carry
    std::vector<std::string> numbers; // sequence numbers of the frames after the opening one
    bool switched = false;            // in update mode: the image may come
    std::string image;                // header and body, as received
    std::size_t bodySize = 0;         // as the header gives it
    std::size_t blocksExpected = 0;
    std::size_t blocksReceived = 0;
    bool paddingZero = true; // the last block's bytes past the image are zeros
    std::optional<std::chrono::steady_clock::time_point> restartEnds;
    bool restarted = false;
    std::size_t busyReads = 0; // status reads answered with an error reply since the restart
};
