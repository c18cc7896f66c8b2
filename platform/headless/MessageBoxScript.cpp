/*
 * Answers each message box from the front of the scripted queue and records every mismatch as a
 * problem text. One scripted answer is used up per box, whether or not it matches.
 */
#include "platform/headless/MessageBoxScript.h"

#include "platform/res/Utf8.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>

MessageBoxScript::Decision MessageBoxScript::Decide(const MessageBoxRequest& box,
                                                    std::uint64_t defaultThinkMs)
{
    // Every mismatch returns this: the answer Esc would give, the caller's think time, and
    // scripted set to false.
    const Decision fallback{MessageBoxEscapeAnswer(box.style), defaultThinkMs, false};
    const std::string shown = "\"" + WideToUtf8(box.text) + "\"";
    if (m_answers.empty())
    {
        m_problems.push_back("message box without a scripted answer: " + shown);
        return fallback;
    }
    const ScriptedAnswer next = m_answers.front();
    m_answers.pop_front();
    // An answer with no text matches any box. A box with the wrong text still uses up the answer
    // it was checked against.
    if (next.text && *next.text != box.text)
    {
        m_problems.push_back("message box " + shown + " where the script expected \"" +
                             WideToUtf8(*next.text) + "\"");
        return fallback;
    }
    const auto offered = MessageBoxAnswers(box.style);
    if (std::find(offered.begin(), offered.end(), next.answer) == offered.end())
    {
        m_problems.push_back("scripted answer " + std::to_string(next.answer) +
                             " is not a button of message box " + shown);
        return fallback;
    }
    return Decision{next.answer, next.thinkMs.value_or(defaultThinkMs), true};
}
