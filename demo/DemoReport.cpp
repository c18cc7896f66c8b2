/*
 * Checks what the simulated controller received against the payloads embedded in this binary. The
 * image, the web archive and the written-back words each produce a Line holding a text and its own
 * verdict. ReportOutcome prints the frame count, every line and every protocol violation from the
 * transcript. It returns true only when all three lines are good and there are no violations.
 */
#include "demo/DemoReport.h"

#include "payload/PayloadIds.h"
#include "payload/PayloadResources.h"
#include "platform/res/Module.h"

#include <algorithm>
#include <vector>

namespace
{

// A missing resource gives an empty view, which CompareBytes reports as DIFFERS when something was
// received.
std::string_view EmbeddedPayload(WORD id)
{
    const HMODULE own = RegisterPayloadResources();
    const HRSRC resource = FindResourceW(own, MAKEINTRESOURCEW(id), kPayloadResourceType);
    if (resource == nullptr)
        return {};
    return {static_cast<const char*>(LockResource(LoadResource(own, resource))),
            SizeofResource(own, resource)};
}

// "byte-exact" and the other verdicts, with the line's own check.
struct Line
{
    std::string text;
    bool good;
};

// A good image needs a byte-exact verdict, zero padding and a controller restart. The verdict is
// recognised by the prefix CompareBytes writes.
Line Image(const stSimState& state, WORD id)
{
    const std::string verdict = CompareBytes(state.update.image, EmbeddedPayload(id));
    const bool exact = verdict.rfind("byte-exact", 0) == 0;
    return {verdict + (state.update.restarted ? ", controller restarted" : ", no restart"),
            exact && state.update.paddingZero && state.update.restarted};
}

// When no archive is expected, the line is good only if none arrived.
Line WebArchive(const stSimState& state, bool expected)
{
    if (!expected)
        return {state.web.archive.empty() ? "none, none expected" : "received, none expected",
                state.web.archive.empty()};
    const std::string verdict = CompareBytes(state.web.archive, EmbeddedPayload(kPayloadIdWebArchive));
    return {verdict + (state.web.complete ? "" : ", incomplete"),
            verdict.rfind("byte-exact", 0) == 0 && state.web.complete};
}

Line Words(const stSimState& state, bool expected)
{
    // The one passing sequence: WL with 1024 words, then WR with 2048 words, none differing.
    // Vector equality also requires this order and exactly these two writes.
    const std::vector<stSimWordWrite> unchanged = {{'L', 1024, 0}, {'R', 2048, 0}};
    if (!expected)
        return {state.memory.writes.empty() ? "none written, none expected" : "written, none expected",
                state.memory.writes.empty()};
    if (state.memory.writes == unchanged)
        return {"WL and WR written back equal", true};
    // For example, a wrong write adds " WL 1024 words, 3 differing;".
    std::string text = state.memory.writes.empty() ? "none written back" : "NOT equal:";
    for (const stSimWordWrite& write : state.memory.writes)
        text += std::string(" W") + write.area + " " + std::to_string(write.words) + " words, " +
                std::to_string(write.wordsDiffering) + " differing;";
    return {text, false};
}

} // namespace

// An empty receipt is reported as not received, even when the expected bytes are empty too.
std::string CompareBytes(std::string_view received, std::string_view expected)
{
    if (received.empty())
        return "NOT received";
    if (received == expected)
        return "byte-exact (" + std::to_string(received.size()) + " bytes)";
    // The index is the first unequal byte or where the shorter string ends. For example, 100
    // received bytes that match the first 100 of 200 give "first difference at byte 100".
    const auto [first, unused] =
        std::mismatch(received.begin(), received.end(), expected.begin(), expected.end());
    return "DIFFERS: " + std::to_string(received.size()) + " of " + std::to_string(expected.size()) +
           " bytes received, first difference at byte " + std::to_string(first - received.begin());
}

bool ReportOutcome(std::ostream& out, const stSimState& state, const CSimTranscript& transcript,
                   const stDemoExpectation& expected)
{
    const std::vector<std::string> violations = transcript.Texts(SimEntryKind::Violation);
    const Line lines[] = {Image(state, expected.imageId), WebArchive(state, expected.webArchive),
                          Words(state, expected.wordsRestored)};
    const char* names[] = {"image", "web archive", "words restored"};
    out << "rz4demo: frames received: " << state.frames << "\n";
    // Every line is printed even after one fails; good only accumulates the verdicts.
    bool good = violations.empty();
    for (std::size_t i = 0; i < std::size(lines); ++i)
    {
        out << "rz4demo: " << names[i] << ": " << lines[i].text << "\n";
        good = good && lines[i].good;
    }
    out << "rz4demo: protocol violations: " << violations.size() << "\n";
    for (const std::string& violation : violations)
        out << "rz4demo:   " << violation << "\n";
    return good;
}
