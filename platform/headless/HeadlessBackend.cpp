/*
 * Implements the headless UiBackend around a virtual clock, a queue of idle steps and a stack of
 * open message boxes. ShowMessageBox records each box and asks the MessageBoxScript for its answer
 * and think time, pushing the box with the time its answer falls due; AdvanceTo delivers that
 * answer to the top box once the clock reaches it, and CloseMessageBox drops the box from the
 * stack. WaitForInput runs the next idle step when no box is open; otherwise it jumps the clock to
 * the next timer or answer, throwing HeadlessStop when nothing can come or the time limit is
 * passed.
 */
#include "platform/headless/HeadlessBackend.h"

#include "platform/ui/WindowTree.h"

#include <algorithm>

namespace
{
// Walks up the parent chain from `window` itself to the nearest dialog; null when the chain leaves
// live windows first.
HWND DialogAround(HWND window)
{
    while (IsWindow(window) && window->kind != WindowKind::Dialog)
        window = window->parent;
    return IsWindow(window) ? window : nullptr;
}
} // namespace

HeadlessBackend::HeadlessBackend()
{
    if (!SelectUiBackend(this))
        throw std::logic_error("the window backend cannot change while windows exist");
}

HeadlessBackend::~HeadlessBackend()
{
    // Windows that a test left behind go with their backend; their C++ objects are detached.
    for (HWND window : TopLevelWindows())
        DestroyWindowTree(window);
    SelectUiBackend(nullptr);
}

void HeadlessBackend::AnswerNext(int answer)
{
    Answer(ScriptedAnswer{std::nullopt, answer, std::nullopt});
}

void HeadlessBackend::AnswerNext(const std::wstring& text, int answer)
{
    Answer(ScriptedAnswer{text, answer, std::nullopt});
}

void HeadlessBackend::Answer(ScriptedAnswer answer)
{
    m_script.Add(std::move(answer));
}

void HeadlessBackend::WhenIdle(std::function<void()> step)
{
    m_steps.push_back(std::move(step));
}

void HeadlessBackend::AdvanceTo(std::uint64_t ms)
{
    // max keeps the clock from going back when an earlier time is asked for.
    m_nowMs = std::max(m_nowMs, ms);
    // Only the box on top can be answered; the ones below wait until it is gone.
    if (m_openBoxes.empty())
        return;
    OpenBox& top = m_openBoxes.back();
    // An answer of 0 means the box is still unanswered, so the answer is delivered only once and
    // its time is recorded in the box's entry.
    if (top.box->answer == 0 && top.answerAtMs <= m_nowMs)
    {
        top.box->answer = top.answer;
        m_boxes[top.record].answeredAtMs = m_nowMs;
    }
}

std::optional<std::uint64_t> HeadlessBackend::NextAnswerDue() const
{
    if (m_openBoxes.empty() || m_openBoxes.back().box->answer != 0)
        return std::nullopt;
    // An overdue answer is reported as due now, never in the past.
    return std::max(m_openBoxes.back().answerAtMs, m_nowMs);
}

std::optional<std::uint64_t> HeadlessBackend::NextEvent(std::optional<std::uint64_t> timerDueMs) const
{
    const auto answer = NextAnswerDue();
    // The timer wins ties: timer 5000 and answer 5000 give 5000 for the timer, while timer 3000
    // and answer 2000 give 2000 for the answer.
    if (timerDueMs && (!answer || *timerDueMs <= *answer))
        return std::max(*timerDueMs, m_nowMs);
    return answer;
}

void HeadlessBackend::AdvanceToNextEvent(std::optional<std::uint64_t> timerDueMs)
{
    const auto answer = NextAnswerDue();
    // Same choice as NextEvent; the timer branch only moves the clock for the loop to fire the
    // timer, while the answer branch goes through AdvanceTo to deliver it.
    if (timerDueMs && (!answer || *timerDueMs <= *answer))
        m_nowMs = std::max(*timerDueMs, m_nowMs);
    else if (answer)
        AdvanceTo(*answer);
}

void HeadlessBackend::WaitForInput(std::optional<std::uint64_t> deadlineMs)
{
    if (m_openBoxes.empty() && !m_steps.empty())
    {
        // The step is taken off the queue before it runs, so a step that queues more steps or runs
        // the loop itself sees a consistent queue; running a step moves no time.
        auto step = std::move(m_steps.front());
        m_steps.pop_front();
        step();
        return;
    }
    const auto next = NextEvent(deadlineMs);
    if (!next)
        throw HeadlessStop("a modal loop waits for input that will never come: no timer runs, no step or box "
                           "answer is scripted");
    // The limit is checked against absolute virtual time, which starts at 0, not against time
    // spent in this loop.
    if (*next > kDefaultTimeLimitMs)
        throw HeadlessStop("a modal loop ran past the virtual time limit of " +
                           std::to_string(kDefaultTimeLimitMs) + " ms");
    AdvanceToNextEvent(deadlineMs);
}

void HeadlessBackend::ShowMessageBox(MessageBoxRequest& box)
{
    MessageBoxRecord record;
    record.text = box.text;
    record.caption = box.caption;
    record.style = box.style;
    record.owner = box.owner;
    // An owner that is not live records id 0, and an owner outside any dialog records template 0.
    record.ownerId = IsWindow(box.owner) ? box.owner->id : 0;
    const HWND dialog = DialogAround(box.owner);
    record.ownerTemplateId = dialog ? dialog->templateId : 0;
    record.shownAtMs = m_nowMs;
    const auto decision = m_script.Decide(box, kDefaultThinkTimeMs);
    record.answer = decision.answer;
    record.scripted = decision.scripted;
    m_boxes.push_back(record);
    // The record index stays valid because the record list only grows; the request's address is
    // held until CloseMessageBox removes it.
    m_openBoxes.push_back(OpenBox{&box, m_boxes.size() - 1, decision.answer, m_nowMs + decision.thinkMs});
}

void HeadlessBackend::CloseMessageBox(MessageBoxRequest& box)
{
    // Removed by address wherever it sits in the stack; its record stays in the list.
    std::erase_if(m_openBoxes, [&box](const OpenBox& open) { return open.box == &box; });
}

void HeadlessBackend::WindowChanged(HWND, WindowChange) {}

SIZE HeadlessBackend::DialogBaseUnits(const std::wstring&, int)
{
    return kDialogBaseUnits;
}

SIZE HeadlessBackend::TextExtent(HWND, const std::wstring& text)
{
    // Width is the character count times 6: "Next" measures 24 by 13.
    return SIZE{static_cast<LONG>(text.size()) * kCharacterSize.cx, kCharacterSize.cy};
}

void HeadlessBackend::OpenUrl(const std::wstring& url)
{
    // Only recorded for the test to read; nothing is opened.
    m_openedUrls.push_back(url);
}
