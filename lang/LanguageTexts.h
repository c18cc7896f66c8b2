#pragma once
// Everything a language library says, apart from the layout: the texts of the dialog templates
// and the string table. One instance per language (texts/*.cpp); the layout is shared.
#include <array>
#include <string>
#include <utility>
#include <vector>

struct FrameTexts
{
    std::wstring caption;
    std::array<std::wstring, 5> stepNames; // controls 8000 to 8004, one per page
    std::wstring back, next, cancel, top, ok;
};

struct PreparationTexts
{
    std::wstring intro;
    std::wstring v4Label, lcLabel; // labels in front of the version lines 8013 and 8038
    std::wstring manualsIntro;
    std::wstring manualLink, ethernetManualLink, programmingManualLink; // 8014, 8033, 8036
    std::wstring checklist;
    std::wstring prepared; // check box 8040
};

struct ConnectionTexts
{
    std::wstring selectPort;      // 8019
    std::wstring optionsIntro;    // 8021
    std::wstring checkModeOption; // radio button 8017
    std::wstring skipModeOption;  // radio button 8018
    std::wstring nextHint;        // 8022
    std::wstring connecting;      // 8023
};

struct ModeCheckTexts
{
    std::wstring title;
    std::wstring instructions;
    std::wstring confirmed; // check box 8025
};

struct VersionUpTexts
{
    std::wstring modelLabel; // in front of the model name 8039
};

struct FinishTexts
{
    std::wstring title;
    std::wstring modelLabel; // in front of the model name 8039
    std::wstring closingHint;
};

struct LanguageTexts
{
    std::wstring fontName;
    int fontPointSize = 9;
    // Width of the frame's buttons in dialog units; a language whose button texts are longer than
    // the shared width allows takes more.
    int frameButtonWidth = 56;
    FrameTexts frame;
    PreparationTexts preparation;
    ConnectionTexts connection;
    ModeCheckTexts modeCheck;
    VersionUpTexts versionUp;
    FinishTexts finish;
    std::vector<std::pair<unsigned, std::wstring>> strings; // string table: id, text
};

const LanguageTexts& EnglishTexts();
const LanguageTexts& JapaneseTexts();
const LanguageTexts& ChineseSimplifiedTexts();
const LanguageTexts& ChineseTraditionalTexts();
const LanguageTexts& KoreanTexts();
const LanguageTexts& SpanishTexts();
const LanguageTexts& ItalianTexts();
const LanguageTexts& GermanTexts();
const LanguageTexts& FrenchTexts();
const LanguageTexts& ThaiTexts();
