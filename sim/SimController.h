#pragma once
// The simulated controller without the line: bytes in, replies out. It cuts the bytes into frames,
// checks each frame, hands it to its command's handler, applies the fault knobs to the reply and
// writes everything into the transcript.
#include "sim/FrameSplitter.h"
#include "sim/SimConfig.h"
#include "sim/SimState.h"
#include "sim/SimTranscript.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What to do on the line, in order.
struct stSimAction
{
    bool hangUp;       // close the line; nothing follows
    std::string bytes; // otherwise: send these
    bool inPieces;     // the piece knobs apply to these bytes
};

class CSimController
{
  public:
    CSimController(stSimConfig config, CSimTranscript& transcript);

    // Takes bytes from the line and answers every frame that is complete.
    std::vector<stSimAction> Receive(std::string_view bytes);

    stSimConfig& Config() { return m_config; }
    const stSimConfig& Config() const { return m_config; }
    stSimState& State() { return m_state; }
    const stSimState& State() const { return m_state; }

    // For the handlers.
    void Note(std::string text);
    void Violation(std::string text);
    // Records the violation, ends any exchange and gives the error reply for it.
    SimAnswer Reject(const stSimFrame& frame, std::string_view echo, std::string_view code,
                     std::string violation);
    void BeginExchange(stSimExchange exchange);
    void EndExchange();
    // The next count bytes are one raw frame for handler.
    void ExpectRaw(std::size_t count, SimHandler handler);
    // The line is hung up when the next frame arrives.
    void HangUpAtNextFrame();

  private:
    std::vector<stSimAction> HandleFrame(const stSplitFrame& split);
    // The command a frame belongs to (kSimImageFrames for a raw one); empty when none.
    std::string CommandOf(const stSplitFrame& split) const;
    // Whether a frame-numbered fault knob points at the frame being handled.
    bool FaultAt(std::size_t knob) const { return knob != 0 && knob == m_faultFrame; }
    SimAnswer Answer(const stSplitFrame& split);
    SimAnswer AnswerCommand(const stSimFrame& frame);
    SimAnswer AnswerContinuation(const stSimFrame& frame);
    std::string ApplyReplyFaults(stSimReply reply);

    stSimConfig m_config;
    CSimTranscript& m_transcript;
    CFrameSplitter m_splitter;
    stSimState m_state;
    std::size_t m_faultFrame = 0; // the frame being handled, as the fault knobs count; 0: none
};
