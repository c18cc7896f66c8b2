#pragma once
// The message boxes of the whole wizard, as the tests that run it expect them: text (with the
// arguments of a format), caption, style, the page that shows it and the user's answer.
#include "frame/ResourceIds.h"
#include "platform/res/StringResource.h"
#include "platform/ui/Backend.h"

#include <string>
#include <vector>

inline constexpr UINT kError = MB_OK | MB_ICONEXCLAMATION;
inline constexpr UINT kQuestion = MB_YESNO | MB_ICONEXCLAMATION;
inline constexpr UINT kV3Question = MB_YESNO | MB_ICONINFORMATION;
inline constexpr UINT kConfirmation = MB_OKCANCEL | MB_ICONINFORMATION;
inline constexpr UINT kRetry = MB_RETRYCANCEL | MB_ICONEXCLAMATION;
inline constexpr UINT kNotice = MB_OK | MB_ICONINFORMATION;

struct Box
{
    UINT text;
    std::vector<std::wstring> args; // for the texts that are formats
    UINT caption;
    UINT style;
    int answer;
    int page;

    std::wstring Text() const { return args.empty() ? LoadStringW(text) : LoadFormattedString(text, args); }
};

// The connection procedure's confirmation of model, current and target version.
inline Box Confirm(const wchar_t* model, const wchar_t* current, const wchar_t* target, int answer = IDOK)
{
    return {IDS_CONNECT_CONFIRM, {model, current, target}, IDS_QUESTION_CAPTION, kConfirmation, answer,
            IDD_CONNECT_DLG};
}

// One of the connection procedure's questions.
inline Box Ask(UINT text, int answer)
{
    return {text, {}, IDS_QUESTION_CAPTION, kQuestion, answer, IDD_CONNECT_DLG};
}

// A box of the version-up page.
inline Box VersionUp(UINT text, UINT caption, UINT style, int answer = IDOK)
{
    return {text, {}, caption, style, answer, IDD_VERUP_DLG};
}

inline Box NoAnswer(int answer)
{
    return VersionUp(IDS_NO_ANSWER_AFTER_RESTART, IDS_NO_ANSWER_AFTER_RESTART_CAPTION, kRetry, answer);
}

inline const Box kStart = VersionUp(IDS_VERUP_CONFIRM, IDS_QUESTION_CAPTION, kQuestion, IDYES);
inline const Box kDone = VersionUp(IDS_VERUP_DONE, IDS_VERUP_DONE_CAPTION, kNotice);
inline const Box kFailed = VersionUp(IDS_VERUP_FAILED, IDS_VERUP_FAILED_CAPTION, kError);
inline const Box kV4Confirm = Confirm(L"K200", L"4.30", L"4.40");
inline const Box kV4WebConfirm = Confirm(L"K30E", L"4.30", L"4.40");
inline const std::vector<Box> kV3Questions = {
    {IDS_V3_QUESTION, {L"3.50"}, IDS_QUESTION_CAPTION, kV3Question, IDYES, IDD_CONNECT_DLG},
    Confirm(L"K200", L"3.21", L"3.50"),
    Ask(IDS_SETTINGS_QUESTION, IDYES)};
