// Reading rz4sim's flags into a configuration.
#include "sim/SimOptions.h"

#include "sim/SimCommands.h"

#include <charconv>
#include <fstream>
#include <functional>

namespace
{

// Applies a flag's value; returns why the value is refused, or nothing.
using Setter = std::function<std::string(stSimOptions&, const std::string&)>;

// One row per flag, and the same table drives both parsing and the usage text. A flag with a null
// value is a switch, and its setter is called with an empty string.
struct stFlag
{
    const char* name;
    const char* value; // placeholder in the usage text; null for a flag without value
    const char* help;
    Setter set;
};

// The whole text must be read: "12x", "" and, for unsigned types, "-1" are refused. A refused
// value may already have been partly written; that is harmless because ParseSimOptions then
// returns no options at all.
template <typename Number> std::string ReadNumber(const std::string& text, Number& number)
{
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end ? "" : "not a number: " + text;
}

// Takes exactly width characters and does not check their content; the member pointer lets one
// setter shape serve every fixed-width text field.
Setter Text(std::string stSimConfig::*field, std::size_t width)
{
    return [field, width](stSimOptions& options, const std::string& value) -> std::string
    {
        if (value.size() != width)
        {
            return "expected " + std::to_string(width) + " characters: " + value;
        }
        options.config.*field = value;
        return {};
    };
}

// Like Text with width 4, but it fills an optional field, so giving the flag at all is what
// switches the matching error 42 reply on.
Setter Detail(std::optional<std::string> stSimConfig::*field)
{
    return [field](stSimOptions& options, const std::string& value) -> std::string
    {
        if (value.size() != 4)
        {
            return "expected 4 characters: " + value;
        }
        options.config.*field = value;
        return {};
    };
}

// For size_t knobs; because the type is unsigned, a negative value is refused.
Setter Count(std::size_t stSimFaults::*field)
{
    return [field](stSimOptions& options, const std::string& value)
    { return ReadNumber(value, options.config.faults.*field); };
}

// For int knobs, so --resize-by and --piece-gap-ms accept a leading minus.
Setter Integer(int stSimFaults::*field)
{
    return [field](stSimOptions& options, const std::string& value)
    { return ReadNumber(value, options.config.faults.*field); };
}

// One of the names in `names` (separated by blanks).
Setter CommandName(std::string stSimFaults::*field, std::string names)
{
    // The list is wrapped in blanks and the value is searched as " value ", so only whole names
    // match: with names "AB CD", "AB" is found and "A" is not.
    return [field, names = " " + names + " "](stSimOptions& options, const std::string& value) -> std::string
    {
        if (value.empty() || names.find(" " + value + " ") == std::string::npos)
        {
            return "unknown command name: " + value;
        }
        options.config.faults.*field = value;
        return {};
    };
}

Setter Challenge(std::optional<std::uint16_t> stSimWebConfig::*field)
{
    return [field](stSimOptions& options, const std::string& value) -> std::string
    {
        std::uint16_t word = 0;
        const char* end = value.data() + value.size();
        // Base 16 without a prefix: "0x12" stops at "x" and is refused, and lower-case digits are
        // read too. "12" parses but fails the length test.
        const auto [stop, error] = std::from_chars(value.data(), end, word, 16);
        if (value.size() != 4 || error != std::errc() || stop != end)
        {
            return "expected 4 hex digits: " + value;
        }
        options.config.web.*field = word;
        return {};
    };
}

// Up to count whitespace-separated hex words; the words not given are 0.
Setter WordsFromFile(std::vector<std::uint16_t> stSimConfig::*field, std::size_t count)
{
    return [field, count](stSimOptions& options, const std::string& path) -> std::string
    {
        // A path that cannot be opened is refused before anything is read.
        std::ifstream file(path);
        if (!file)
        {
            return "cannot read " + path;
        }
        // Words are collected in a local vector and moved in only after the whole file is read, so
        // a bad word in the middle leaves the field untouched.
        std::vector<std::uint16_t> words;
        std::string word;
        // Each word must be hex that fits 16 bits. The test on words.size() happens before
        // push_back, so the word after the count-th one is the one reported.
        while (file >> word)
        {
            std::uint16_t value = 0;
            const char* end = word.data() + word.size();
            const auto [stop, error] = std::from_chars(word.data(), end, value, 16);
            if (error != std::errc() || stop != end || words.size() == count)
            {
                return path + ": expected at most " + std::to_string(count) + " hex words, found " + word;
            }
            words.push_back(value);
        }
        // A short or empty file is padded with zero words up to count, so the field always ends
        // with exactly count entries.
        words.resize(count, 0);
        options.config.*field = std::move(words);
        return {};
    };
}

const std::vector<stFlag>& Flags()
{
    // Built once, on the first call. The order here is the order of the usage text, and FindFlag
    // takes the first entry whose name matches.
    static const std::vector<stFlag> flags = {
        {"--plc-type", "XX", "model code of the \"STRD\" reply (default 05)", Text(&stSimConfig::plcType, 2)},
        {"--firm-ver", "NNNN", "firmware version digits (default 0430)", Text(&stSimConfig::firmVer, 4)},
        {"--unit-type", "XX", "unit type (default 01)", Text(&stSimConfig::unitType, 2)},
        {"--strd-status", "NNNN", "status of the \"STRD\" reply (default 0000)",
         Text(&stSimConfig::strdStatus, 4)},
        {"--rt-type", "XX", "type code of the \"RT\" reply (default 00)", Text(&stSimConfig::rtTypeCode, 2)},
        {"--run-flag", "0|1", "run flag of the \"RT\" reply (default 0)",
         [](stSimOptions& options, const std::string& value) -> std::string
         {
             // Only the exact texts "0" and "1" pass; "01" or "true" are refused.
             if (value != "0" && value != "1")
             {
                 return "expected 0 or 1: " + value;
             }
             options.config.runFlag = value == "1" ? 1 : 0;
             return {};
         }},
        {"--rt-error42", "DDDD", "answer \"RT\" with error 42 and this detail",
         Detail(&stSimConfig::rtError42)},
        {"--strd-error42", "DDDD", "answer \"STRD\" with error 42 and this detail",
         Detail(&stSimConfig::strdError42)},
        {"--info1", "XX", "first setting of \"STRD\" block 01 (default 01)", Text(&stSimConfig::info1, 2)},
        {"--info2", "XX", "second setting (default 02)", Text(&stSimConfig::info2, 2)},
        {"--info3", "XX", "third setting (default 03)", Text(&stSimConfig::info3, 2)},
        {"--info4", "XX", "fourth setting (default 04)", Text(&stSimConfig::info4, 2)},
        {"--info5", "XX", "fifth field (default 05)", Text(&stSimConfig::info5, 2)},
        {"--wl-file", "PATH", "WL0-WL1023 from a file of hex words (default: a pattern)",
         WordsFromFile(&stSimConfig::wl, kSimWlWords)},
        {"--wr-file", "PATH", "WR0-WR2047 from a file of hex words (default: a pattern)",
         WordsFromFile(&stSimConfig::wr, kSimWrWords)},
        {"--faults-in", "NAME", "count the frames of the fault flags in this command only (or image)",
         CommandName(&stSimFaults::faultsIn, SimCommandNames() + " " + std::string(kSimImageFrames))},
        {"--piece-size", "N", "send every reply in pieces of N bytes", Count(&stSimFaults::pieceSize)},
        {"--piece-gap-ms", "M", "pause M ms between two pieces", Integer(&stSimFaults::pieceGapMs)},
        {"--corrupt-check-at", "K", "wrong check code in the reply to frame K",
         Count(&stSimFaults::corruptCheckAt)},
        {"--resize-reply-at", "K", "reply to frame K made longer or shorter (see --resize-by)",
         Count(&stSimFaults::resizeReplyAt)},
        {"--resize-by", "D", "characters added (D > 0) or removed (D < 0) before the check code",
         Integer(&stSimFaults::resizeBy)},
        {"--silent-at", "K", "no reply to frame K", Count(&stSimFaults::silentAt)},
        {"--hang-up-at", "K", "hang up the line instead of answering frame K", Count(&stSimFaults::hangUpAt)},
        {"--error-reply-at", "K", "answer frame K with an error reply", Count(&stSimFaults::errorReplyAt)},
        {"--error-reply-to", "NAME", "answer this command with an error reply",
         CommandName(&stSimFaults::errorReplyTo, SimCommandNames())},
        {"--error-code", "XX", "error code of that reply (default 40)",
         [](stSimOptions& options, const std::string& value) -> std::string
         {
             if (value.size() != 2)
             {
                 // Any two characters are accepted; the error code is not checked for digits.
                 return "expected 2 characters: " + value;
             }
             options.config.faults.errorCode = value;
             return {};
         }},
        {"--generation", "G",
         "generation the update-mode frames are counted by: V2 V3 V4 LC or other (default V4)",
         [](stSimOptions& options, const std::string& value) -> std::string
         {
             // Any text is accepted here; it is not checked against the listed generations.
             options.config.update.generation = value;
             return {};
         }},
        {"--target-version", "NN.NN", "version the update-mode frames must name (default 04.40)",
         [](stSimOptions& options, const std::string& value) -> std::string
         {
             // Taken as given; the NN.NN format shown in the usage is not checked.
             options.config.update.targetVersion = value;
             return {};
         }},
        {"--force-r", "R", "choose the reply to the opening update-mode frame so that R is this (0-255)",
         [](stSimOptions& options, const std::string& value) -> std::string
         {
             unsigned r = 0;
             const std::string error = ReadNumber(value, r);
             // The range test runs only when the number was read. On a read error r is still
             // stored, but the returned error makes ParseSimOptions drop the options.
             if (error.empty() && r > 255)
             {
                 return "expected 0 to 255: " + value;
             }
             options.config.update.forcedR = r;
             return error;
         }},
        {"--new-version", "NNNN", "firmware version reported after the image (default 0440)",
         [](stSimOptions& options, const std::string& value) -> std::string
         {
             // Needs 4 characters like the Text fields, but writes into the update settings.
             if (value.size() != 4)
             {
                 return "expected 4 characters: " + value;
             }
             options.config.update.newFirmVer = value;
             return {};
         }},
        {"--in-update-mode", "DDDD",
         "start in update mode: status reads get error 42 with this detail, the image needs no switch",
         [](stSimOptions& options, const std::string& value) -> std::string
         {
             if (value.size() != 4)
             {
                 return "expected 4 characters: " + value;
             }
             // Both fields are set together, so update mode started from this flag always has a
             // 4-character detail.
             options.config.update.startsInUpdateMode = true;
             options.config.update.updateModeDetail = value;
             return {};
         }},
        {"--hang-up-at-image-step", "K",
         "hang up when download step K arrives (1: the header, 2: the first block)",
         [](stSimOptions& options, const std::string& value)
         { return ReadNumber(value, options.config.update.hangUpAtImageStep); }},
        {"--busy-reads", "N", "error replies to the first N status reads after the restart",
         [](stSimOptions& options, const std::string& value)
         { return ReadNumber(value, options.config.update.busyReadsAfterRestart); }},
        {"--restart-ms", "M", "silence after the image before the new version is reported (default 5000)",
         [](stSimOptions& options, const std::string& value)
         { return ReadNumber(value, options.config.update.restartSilenceMs); }},
        {"--web-challenge1", "XXXX",
         "challenge word of the reply to web frame A, 4 hex digits (default: random)",
         Challenge(&stSimWebConfig::challenge1)},
        {"--web-challenge2", "XXXX", "challenge word of the reply to web frame B (default: random)",
         Challenge(&stSimWebConfig::challenge2)},
        {"--web-lower-case", nullptr, "write the challenge digits in lower case",
         [](stSimOptions& options, const std::string&) -> std::string
         {
             options.config.web.lowerCase = true;
             return {};
         }},
        {"--web-key-base", "HEX32",
         "key base the answer in web frame C must be made with (default: the build's)",
         [](stSimOptions& options, const std::string& value) -> std::string
         {
             // An empty optional from ParseSimKeyBase is the only refusal; the parsed key base is
             // stored as is.
             const std::optional<SimKeyBase> keyBase = ParseSimKeyBase(value);
             if (!keyBase)
             {
                 return "expected 32 hex digits: " + value;
             }
             options.config.web.keyBase = *keyBase;
             return {};
         }},
        {"--web-error-at", "K", "error reply to web frame K (1: A, 2: B, 3: C, 4: the first data frame)",
         [](stSimOptions& options, const std::string& value)
         { return ReadNumber(value, options.config.web.errorReplyAt); }},
        {"--web-hang-up-at", "K", "hang up when web frame K arrives (2: B, 3: C, 4: the first data frame)",
         [](stSimOptions& options, const std::string& value)
         { return ReadNumber(value, options.config.web.hangUpAt); }},
        {"--fd", "N", "serve this pseudo-terminal master descriptor instead of making a pair",
         [](stSimOptions& options, const std::string& value) -> std::string
         {
             // Stored whatever the outcome of the read; a returned error discards the options
             // anyway.
             int fd = -1;
             const std::string error = ReadNumber(value, fd);
             options.fd = fd;
             return error;
         }},
        {"--transcript", nullptr, "print every frame, reply, violation and note on standard error",
         [](stSimOptions& options, const std::string&) -> std::string
         {
             options.transcript = true;
             return {};
         }},
        {"--help", nullptr, "show this text",
         [](stSimOptions& options, const std::string&) -> std::string
         {
             // Parsing goes on after --help, so a later bad flag still makes the whole call fail.
             options.help = true;
             return {};
         }},
    };
    return flags;
}

const stFlag* FindFlag(const std::string& name)
{
    for (const stFlag& flag : Flags())
    {
        // Exact comparison: no prefix or abbreviation of a flag name is accepted.
        if (name == flag.name)
        {
            return &flag;
        }
    }
    return nullptr;
}

} // namespace

// Walks args once, left to right. A later flag overwrites an earlier one on the same field, and
// the first refused flag ends the walk with no options and a message naming that flag.
stSimOptionsResult ParseSimOptions(const std::vector<std::string>& args, const stSimConfig& base)
{
    stSimOptions options;
    options.config = base;
    for (std::size_t i = 0; i < args.size(); ++i)
    {
        // Splits at the first "=": "--fd=3" gives name "--fd" and value "3". With no "=", equals
        // is npos and the name is the whole argument.
        const std::size_t equals = args[i].find('=');
        const std::string name = args[i].substr(0, equals);
        const stFlag* flag = FindFlag(name);
        if (flag == nullptr)
        {
            return {std::nullopt, "unknown flag: " + name};
        }
        std::string value;
        // There are three ways out: the text after "=", the next argument, or an error. The next
        // argument is taken whatever it looks like, so "--fd --transcript" reads "--transcript" as
        // the number and fails. A switch without "=" falls through with an empty value.
        if (flag->value != nullptr && equals != std::string::npos)
        {
            value = args[i].substr(equals + 1);
        }
        else if (flag->value != nullptr && i + 1 < args.size())
        {
            // ++i consumes the value so the loop does not read it again as a flag.
            value = args[++i];
        }
        else if (flag->value != nullptr || equals != std::string::npos)
        {
            return {std::nullopt,
                    flag->value != nullptr ? name + " needs a value" : name + " takes no value"};
        }
        // An empty string from the setter means the value was accepted.
        const std::string error = flag->set(options, value);
        if (!error.empty())
        {
            return {std::nullopt, name + ": " + error};
        }
    }
    // The returned options start from base, so every field that no flag named keeps base's value.
    return {options, {}};
}

std::string SimUsage()
{
    // The command names listed come from the same SimCommandNames call that the --error-reply-to
    // setter checks against.
    std::string usage = "usage: rz4sim [flags]\n"
                        "Plays the controller on a pseudo-terminal: prints the terminal's path (the port\n"
                        "to open is its name without \"/dev/\"), then answers until interrupted. Every\n"
                        "frame received is checked; the exit status is 1 when any broke the protocol.\n"
                        "Frames are numbered from 1 in the order received.\n"
                        "Web content: the replies to frames A and B are 17 bytes with the challenge's\n"
                        "4 hex digits at characters 7 to 10; frame C and the data frames get a 13-byte\n"
                        "acknowledgement. A wrong answer in frame C gets an error reply.\n"
                        "Command names for --error-reply-to: " +
                        SimCommandNames() + "\n\n";
    for (const stFlag& flag : Flags())
    {
        std::string left =
            std::string("  ") + flag.name + (flag.value != nullptr ? std::string(" ") + flag.value : "");
        // Pads the name column to 28 characters but always leaves at least one blank: "  --wl-file
        // PATH" (16 characters) gets 12 blanks, and "  --hang-up-at-image-step K" (27) gets one.
        left.resize(std::max<std::size_t>(left.size() + 1, 28), ' ');
        usage += left + flag.help + "\n";
    }
    return usage;
}
