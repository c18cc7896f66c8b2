// The commands of the simulated controller.
#include "sim/SimCommands.h"

const std::vector<stSimCommand>& SimCommands()
{
    // FindCommand takes the first entry whose family matches and whose text starts the frame's
    // text. Only the three entries with takesData true may carry more text after theirs; the
    // others must match exactly. The read and write entries already hold the area letter and the
    // first and last word, so another word range is an unknown command.
    static const std::vector<stSimCommand> commands = {
        {SimFamily::Short, "RT", false, false, "RT", "", AnswerStatusRT},
        {SimFamily::Crc, "30STRD00", false, false, "STRD00", "30STRD", AnswerStatusBlock00},
        {SimFamily::Crc, "30STRD01", false, false, "STRD01", "30STRD", AnswerStatusBlock01},
        {SimFamily::Crc, "2FMODSP", false, false, "MODSP", "2FMODSP", AnswerModeChange},
        {SimFamily::Crc, "2DSHRS02", false, false, "SHRS", "2DSHRS", AnswerSettingsCheck},
        {SimFamily::Crc, "38FWUD", true, true, "FWUD", "38FWUD", AnswerUpdateModeOpening},
        {SimFamily::Crc, "1FWEBW10", false, true, "WEBW", "1FWEBW", AnswerWebOpening},
        {SimFamily::Extended, "RCCL00001023", false, false, "RCCL", "", AnswerReadWL},
        {SimFamily::Extended, "RCCR00002047", false, false, "RCCR", "", AnswerReadWR},
        {SimFamily::Extended, "WCCL00001023", true, true, "WCCL", "", AnswerWriteWL},
        {SimFamily::Extended, "WCCR00002047", true, true, "WCCR", "", AnswerWriteWR},
    };
    return commands;
}

std::string SimCommandNames()
{
    std::string names;
    for (const stSimCommand& command : SimCommands())
    {
        // A blank goes only between names, never in front: "RT" followed by "STRD00" gives "RT
        // STRD00".
        names += (names.empty() ? "" : " ") + std::string(command.name);
    }
    return names;
}
