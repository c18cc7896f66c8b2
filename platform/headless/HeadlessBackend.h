#pragma once
// The backend for tests and automation: no display, a virtual clock, message boxes answered from
// a script and recorded. When a modal loop has nothing to do, the clock jumps to the next due
// timer, so a chain of long timers runs in no time; nothing ever sleeps.
//
// Constructing it selects it as the process's backend (no window may exist then); destroying it
// deselects it.
#include "platform/headless/MessageBoxScript.h"
#include "platform/ui/Backend.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Thrown out of a modal loop that can never end (no timer, no scripted input, nothing to do) or
// that ran past the time limit, so a test fails instead of hanging.
class HeadlessStop : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

class HeadlessBackend : public UiBackend
{
  public:
    // Virtual time that lets a box's user think; timers that run meanwhile fire inside the box.
    static constexpr std::uint64_t kDefaultThinkTimeMs = 2000;
    // Virtual time after which a modal loop gives up.
    static constexpr std::uint64_t kDefaultTimeLimitMs = 6 * 60 * 60 * 1000;
    // Pixels per 4 and per 8 dialog units, whatever the font.
    static constexpr SIZE kDialogBaseUnits{6, 13};
    // Average character size for text extents.
    static constexpr SIZE kCharacterSize{6, 13};

    HeadlessBackend();
    ~HeadlessBackend() override;
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    // Message boxes.
    void AnswerNext(int answer);
    void AnswerNext(const std::wstring& text, int answer);
    void Answer(ScriptedAnswer answer);
    std::size_t PendingAnswers() const { return m_script.Pending(); }
    const std::vector<MessageBoxRecord>& MessageBoxes() const { return m_boxes; }
    // Boxes the script did not expect, with what was wrong.
    const std::vector<std::string>& Problems() const { return m_script.Problems(); }
    // The problems so far, which then count as seen.
    std::vector<std::string> TakeProblems() { return m_script.TakeProblems(); }

    // A step for a modal loop to run the next time it has nothing to do and no box is open. Steps
    // drive a modal dialog from a test: they click, select and check, and may run the loop
    // themselves (see HeadlessDriver).
    void WhenIdle(std::function<void()> step);

    // The clock. AdvanceTo moves it forward (never back) and delivers a box answer due by then.
    void AdvanceTo(std::uint64_t ms);
    // When the next thing happens to an idle loop: the timer due at `timerDueMs` or the answer to
    // the box on top, whichever comes first (the timer when both are due together).
    std::optional<std::uint64_t> NextEvent(std::optional<std::uint64_t> timerDueMs) const;
    // Lets virtual time pass up to NextEvent, and delivers the answer if that is what comes.
    void AdvanceToNextEvent(std::optional<std::uint64_t> timerDueMs);

    const std::vector<std::wstring>& OpenedUrls() const { return m_openedUrls; }

    // UiBackend.
    std::uint64_t NowMs() override { return m_nowMs; }
    void WaitForInput(std::optional<std::uint64_t> deadlineMs) override;
    void ShowMessageBox(MessageBoxRequest& box) override;
    void CloseMessageBox(MessageBoxRequest& box) override;
    void WindowChanged(HWND window, WindowChange change) override;
    SIZE DialogBaseUnits(const std::wstring& fontName, int pointSize) override;
    SIZE TextExtent(HWND window, const std::wstring& text) override;
    void OpenUrl(const std::wstring& url) override;

  private:
    std::optional<std::uint64_t> NextAnswerDue() const;

    struct OpenBox
    {
        MessageBoxRequest* box;
        std::size_t record;
        int answer;
        std::uint64_t answerAtMs;
    };

    std::uint64_t m_nowMs = 0;
    MessageBoxScript m_script;
    std::vector<MessageBoxRecord> m_boxes;
    std::vector<OpenBox> m_openBoxes;
    std::deque<std::function<void()>> m_steps;
    std::vector<std::wstring> m_openedUrls;
};
