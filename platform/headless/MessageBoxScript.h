#pragma once
// The answers a test gives to message boxes, in order, and the record of every box shown.
#include "platform/ui/Backend.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct ScriptedAnswer
{
    std::optional<std::wstring> text; // the box's text must be exactly this; nothing: any text
    int answer = IDOK;
    std::optional<std::uint64_t> thinkMs; // nothing: the backend's think time
};

struct MessageBoxRecord
{
    std::wstring text;
    std::wstring caption;
    UINT style = 0;
    HWND owner = nullptr;    // may be gone by the time the record is read
    int ownerId = 0;         // the owner's control id
    int ownerTemplateId = 0; // the owner's dialog template id (pages: the page id)
    int answer = 0;
    bool scripted = false; // answered from the script (not by default)
    std::uint64_t shownAtMs = 0;
    std::uint64_t answeredAtMs = 0;
};

class MessageBoxScript
{
  public:
    void Add(ScriptedAnswer answer) { m_answers.push_back(std::move(answer)); }
    std::size_t Pending() const { return m_answers.size(); }

    // The answer for `box` and how long the user thinks first. A box that the script does not
    // expect (none left, other text, an answer the box does not offer) is answered as Esc would
    // and noted as a problem.
    struct Decision
    {
        int answer;
        std::uint64_t thinkMs;
        bool scripted;
    };
    Decision Decide(const MessageBoxRequest& box, std::uint64_t defaultThinkMs);

    const std::vector<std::string>& Problems() const { return m_problems; }
    std::vector<std::string> TakeProblems() { return std::exchange(m_problems, {}); }

  private:
    std::deque<ScriptedAnswer> m_answers;
    std::vector<std::string> m_problems;
};
