#pragma once
// The language resource libraries by index: the file each index stands for, in the order in which
// the launcher looks for them, the message the frame shows when that file cannot be loaded, and the
// code by which a user names the language (the language of a locale name, with the territory where
// it tells two libraries apart).

struct LanguageFile
{
    const wchar_t* fileName;
    const wchar_t* loadFailedMessage;
    const char* code;
};

inline constexpr LanguageFile kLanguageFiles[] = {
    {L"Rz4Cpu_V4_en.dll", L"RZ4Cpu_V4_VupEnu Resource file cannot be read.", "en"},
    {L"Rz4Cpu_V4_ja.dll", L"RZ4Cpu_V4_VupJpn Resource file cannot be read.", "ja"},
    {L"RZ4Cpu_V4_VupChs.dll", L"RZ4Cpu_V4_VupChs Resource file cannot be read.", "zh_CN"},
    {L"RZ4Cpu_V4_VupCht.dll", L"RZ4Cpu_V4_VupCht Resource file cannot be read.", "zh_TW"},
    {L"RZ4Cpu_V4_VupKor.dll", L"RZ4Cpu_V4_VupKor Resource file cannot be read.", "ko"},
    {L"RZ4Cpu_V4_VupEsp.dll", L"RZ4Cpu_V4_VupEsp Resource file cannot be read.", "es"},
    {L"RZ4Cpu_V4_VupIta.dll", L"RZ4Cpu_V4_VupIta Resource file cannot be read.", "it"},
    {L"RZ4Cpu_V4_VupDeu.dll", L"RZ4Cpu_V4_VupDeu Resource file cannot be read.", "de"},
    {L"RZ4Cpu_V4_VupFra.dll", L"RZ4Cpu_V4_VupFra Resource file cannot be read.", "fr"},
    {L"RZ4Cpu_V4_VupThi.dll", L"RZ4Cpu_V4_VupThi Resource file cannot be read.", "th"},
};

inline constexpr int kLanguageCount = static_cast<int>(sizeof kLanguageFiles / sizeof kLanguageFiles[0]);

// The index that means "no language library": none of the files is there.
inline constexpr int kNoLanguage = kLanguageCount;

// The frame's message for an index that names no language library.
inline constexpr const wchar_t* kNoLanguageMessage = L"RZ4Cpu_V4_Vup Language Resource file cannot be read.";

// The file of `index`, or null for an index outside the table.
inline constexpr const LanguageFile* FindLanguageFile(int index)
{
    return index >= 0 && index < kLanguageCount ? &kLanguageFiles[index] : nullptr;
}
