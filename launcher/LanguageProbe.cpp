/*
 * Finds which language library exists in a folder. ChooseLanguage tries the preferred index first,
 * then falls back to ProbeLanguage, which returns the first table entry whose file exists.
 */
#include "launcher/LanguageProbe.h"

#include "frame/LanguageFiles.h"
#include "platform/sys/ProgramFolder.h"

int ProbeLanguage(const std::wstring& folder)
{
    for (int index = 0; index < kLanguageCount; ++index)
    {
        const std::wstring path = folder + kLanguageFiles[index].fileName;
        if (PathFileExistsW(path.c_str()))
            return index;
    }
    return kNoLanguage;
}

int ChooseLanguage(const std::wstring& folder, std::optional<int> preferred)
{
    // An index that FindLanguageFile does not resolve leaves file null, so the probe decides.
    const LanguageFile* file = preferred ? FindLanguageFile(*preferred) : nullptr;
    if (file != nullptr && PathFileExistsW((folder + file->fileName).c_str()))
        return *preferred;
    return ProbeLanguage(folder);
}
