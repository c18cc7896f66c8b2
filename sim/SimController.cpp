// Dispatching received frames and applying the fault knobs.
#include "sim/SimController.h"

#include "sim/SimCommands.h"

#include <utility>

namespace
{

// A command without data must be the whole text: "RT" matches only "RT", never "RTX". The first
// match in table order wins.
const stSimCommand* FindCommand(const stSimFrame& frame)
{
    for (const stSimCommand& command : SimCommands())
    {
        if (command.family == frame.family && frame.text.starts_with(command.text) &&
            (command.takesData || frame.text.size() == command.text.size()))
        {
            return &command;
        }
    }
    return nullptr;
}

} // namespace

CSimController::CSimController(stSimConfig config, CSimTranscript& transcript)
    : m_config(std::move(config)), m_transcript(transcript)
{
    // A controller configured to start in update mode begins with the switch already done.
    m_state.update.switched = m_config.update.startsInUpdateMode;
}

std::vector<stSimAction> CSimController::Receive(std::string_view bytes)
{
    std::vector<stSimAction> actions;
    // After a hang-up, incoming bytes are dropped without being buffered or counted.
    if (m_state.hungUp)
    {
        return actions;
    }
    m_splitter.Feed(bytes);
    // Drains every complete frame of this Feed. Stopping at a hang-up leaves the later frames
    // unanswered and uncounted.
    while (const auto split = m_splitter.Next())
    {
        std::vector<stSimAction> answered = HandleFrame(*split);
        actions.insert(actions.end(), answered.begin(), answered.end());
        if (m_state.hungUp)
        {
            break;
        }
    }
    return actions;
}

void CSimController::Note(std::string text)
{
    // Transcript entries carry the number of the frame being handled, or 0 before the first.
    m_transcript.Add(SimEntryKind::Note, m_state.frames, std::move(text));
}

void CSimController::Violation(std::string text)
{
    m_transcript.Add(SimEntryKind::Violation, m_state.frames, std::move(text));
}

// Also ends the exchange, so that later continuation frames of it are refused as out of order.
SimAnswer CSimController::Reject(const stSimFrame& frame, std::string_view echo, std::string_view code,
                                 std::string violation)
{
    Violation(std::move(violation));
    EndExchange();
    return SimErrorReply(frame, echo, code);
}

void CSimController::BeginExchange(stSimExchange exchange)
{
    m_state.exchange = std::move(exchange);
}

void CSimController::EndExchange()
{
    m_state.exchange.reset();
}

void CSimController::HangUpAtNextFrame()
{
    m_state.hangUpAtNextFrame = true;
}

// The handler is consumed by the next raw frame in Answer; both are set together so that the count
// and its taker match.
void CSimController::ExpectRaw(std::size_t count, SimHandler handler)
{
    m_splitter.ExpectRaw(count);
    m_state.rawHandler = handler;
}

// Names the command a frame belongs to, for faultsIn counting. A garbled frame counts as none, and
// a continuation frame counts as the running exchange when the families match.
std::string CSimController::CommandOf(const stSplitFrame& split) const
{
    if (split.raw)
    {
        return std::string(kSimImageFrames);
    }
    const stSimFrame frame = ParseSimFrame(split.bytes);
    if (!frame.problem.empty())
    {
        return {};
    }
    if (frame.command)
    {
        const stSimCommand* command = FindCommand(frame);
        return command != nullptr ? std::string(command->name) : std::string();
    }
    return m_state.exchange && m_state.exchange->family == frame.family ? m_state.exchange->name
                                                                        : std::string();
}

std::vector<stSimAction> CSimController::HandleFrame(const stSplitFrame& split)
{
    // Pre-increment numbers frames from 1, so 0 can mean "never" in the fault knobs.
    const std::size_t number = ++m_state.frames;
    const stSimFaults& faults = m_config.faults;
    m_transcript.Add(SimEntryKind::Received, number, split.bytes);
    if (faults.faultsIn.empty())
    {
        m_faultFrame = number;
    }
    else
    {
        // CommandOf parses the frame apart from Answer. For frames of other commands m_faultFrame
        // is 0.
        m_faultFrame = CommandOf(split) == faults.faultsIn ? ++m_state.framesOfFaults : 0;
    }
    // During a restart the frame is still counted and logged but otherwise ignored.
    if (SimRestarting(*this))
    {
        return {};
    }
    // std::exchange clears the one-shot flag every time it is read, whether or not the knob also
    // fires.
    if (std::exchange(m_state.hangUpAtNextFrame, false) || FaultAt(faults.hangUpAt))
    {
        Note("hangs up (fault)");
        m_state.hungUp = true;
        return {{true, {}, false}};
    }
    // The handler runs before the silent check, so a silent frame keeps its effects on the state
    // and gets only its answer dropped.
    SimAnswer answer = Answer(split);
    if (FaultAt(faults.silentAt))
    {
        Note("stays silent (fault)");
        return {};
    }
    // No answer: a garbled frame, raw bytes with no taker, or a handler that returns none.
    if (!answer)
    {
        return {};
    }
    std::string bytes = ApplyReplyFaults(std::move(*answer));
    m_transcript.Add(SimEntryKind::Sent, number, bytes);
    // The last field is true for every reply when faultsIn is empty, since number is at least 1;
    // otherwise it is true only for frames of that command.
    return {{false, std::move(bytes), m_faultFrame != 0}};
}

SimAnswer CSimController::Answer(const stSplitFrame& split)
{
    if (split.raw)
    {
        // Cleared before the call, so a handler that wants more raw bytes must call ExpectRaw
        // again.
        const SimHandler handler = m_state.rawHandler;
        m_state.rawHandler = nullptr;
        const stSimFrame frame{SimFamily::Raw, split.bytes, {}, false, split.bytes, false, {}};
        if (handler == nullptr)
        {
            Violation("binary data with no command to take it");
            return std::nullopt;
        }
        return handler(*this, frame);
    }
    const stSimFrame frame = ParseSimFrame(split.bytes);
    if (!frame.problem.empty())
    {
        // A garbled frame or one for another station gets no answer.
        Violation(frame.problem);
        return std::nullopt;
    }
    return frame.command ? AnswerCommand(frame) : AnswerContinuation(frame);
}

SimAnswer CSimController::AnswerCommand(const stSimFrame& frame)
{
    const stSimCommand* command = FindCommand(frame);
    if (command == nullptr)
    {
        // The echo is the first two characters of the text.
        return Reject(frame, frame.text.substr(0, 2), kSimErrorUnknownCommand,
                      "unknown command \"" + frame.text + "\"");
    }
    // A new command drops any exchange in progress and notes which one it abandoned.
    if (m_state.exchange)
    {
        Note("\"" + std::string(command->name) + "\" abandons \"" + m_state.exchange->name + "\"");
        EndExchange();
    }
    // In the Crc family a command's first frame must be numbered "00".
    if (frame.family == SimFamily::Crc && frame.sequence != "00")
    {
        return Reject(frame, command->echo, kSimErrorOutOfOrder,
                      "first frame of \"" + std::string(command->name) + "\" numbered " + frame.sequence);
    }
    if (frame.continues && !command->multiFrame)
    {
        return Reject(frame, command->echo, kSimErrorOutOfOrder,
                      "\"" + std::string(command->name) + "\" is a single frame but continues");
    }
    // Checked after the framing checks, so an out-of-order frame still gets its own error. The
    // handler is not called, so no exchange begins.
    if (command->name == m_config.faults.errorReplyTo || FaultAt(m_config.faults.errorReplyAt))
    {
        Note("error reply (fault)");
        return SimErrorReply(frame, command->echo, m_config.faults.errorCode);
    }
    return command->handler(*this, frame);
}

SimAnswer CSimController::AnswerContinuation(const stSimFrame& frame)
{
    if (!m_state.exchange || m_state.exchange->family != frame.family)
    {
        return Reject(frame, {}, kSimErrorOutOfOrder, "continuation frame with no command in progress");
    }
    // A copy, because EndExchange below resets the exchange before its echo is used, and next may
    // replace it.
    const stSimExchange exchange = *m_state.exchange;
    if (exchange.name == m_config.faults.errorReplyTo || FaultAt(m_config.faults.errorReplyAt))
    {
        Note("error reply (fault)");
        EndExchange();
        return SimErrorReply(frame, exchange.echo, m_config.faults.errorCode);
    }
    return exchange.next(*this, frame);
}

std::string CSimController::ApplyReplyFaults(stSimReply reply)
{
    const stSimFaults& faults = m_config.faults;
    // Resizing comes before corruption, so one reply can get both. With a corrupted check code the
    // reply is returned from CorruptSimCheckCode instead of EncodeSimReply.
    if (FaultAt(faults.resizeReplyAt))
    {
        Note("reply resized by " + std::to_string(faults.resizeBy) + " (fault)");
        ResizeSimReply(reply, faults.resizeBy);
    }
    if (FaultAt(faults.corruptCheckAt))
    {
        Note("check code corrupted (fault)");
        return CorruptSimCheckCode(reply);
    }
    return EncodeSimReply(reply);
}
