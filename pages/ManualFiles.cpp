#include "pages/ManualFiles.h"

#include "platform/sys/ProgramFolder.h"

#include <array>

namespace
{

// By language index. The names are irregular and are the files' real names: English and Japanese
// say "Manual_en"/"Manual_ja" where the others say "Vup_Man" with a code, and the Japanese
// manuals of the second and third link have no suffix at all.
constexpr std::array<ManualFiles, 10> kManuals{{
    {L"Rz4Cpu_V4_Manual_en.pdf", L"HBKL-RZ4CPUETEX_Enu.pdf", L"HBKL-RZ4CPUPR-01_Enu.pdf"},
    {L"Rz4Cpu_V4_Manual_ja.pdf", L"HBKL-RZ4CPUETEX.pdf", L"HBKL-RZ4CPUPR-01.pdf"},
    {L"Rz4Cpu_V4_Vup_ManChs.pdf", L"HBKL-RZ4CPUETEX_Chs.pdf", L"HBKL-RZ4CPUPR-01_Chs.pdf"},
    {L"Rz4Cpu_V4_Vup_ManCht.pdf", L"HBKL-RZ4CPUETEX_Cht.pdf", L"HBKL-RZ4CPUPR-01_Cht.pdf"},
    {L"Rz4Cpu_V4_Vup_ManKor.pdf", L"HBKL-RZ4CPUETEX_Kor.pdf", L"HBKL-RZ4CPUPR-01_Kor.pdf"},
    {L"Rz4Cpu_V4_Vup_ManEsp.pdf", L"HBKL-RZ4CPUETEX_Esp.pdf", L"HBKL-RZ4CPUPR-01_Esp.pdf"},
    {L"Rz4Cpu_V4_Vup_ManIta.pdf", L"HBKL-RZ4CPUETEX_Ita.pdf", L"HBKL-RZ4CPUPR-01_Ita.pdf"},
    {L"Rz4Cpu_V4_Vup_ManDeu.pdf", L"HBKL-RZ4CPUETEX_Deu.pdf", L"HBKL-RZ4CPUPR-01_Deu.pdf"},
    {L"Rz4Cpu_V4_Vup_ManFra.pdf", L"HBKL-RZ4CPUETEX_Fra.pdf", L"HBKL-RZ4CPUPR-01_Fra.pdf"},
    {L"Rz4Cpu_V4_Vup_ManThi.pdf", L"HBKL-RZ4CPUETEX_Thi.pdf", L"HBKL-RZ4CPUPR-01_Thi.pdf"},
}};

} // namespace

std::optional<ManualFiles> ManualFilesOf(int language)
{
    if (language < 0 || language >= static_cast<int>(kManuals.size()))
        return std::nullopt;
    return kManuals[static_cast<std::size_t>(language)];
}

std::wstring ManualPath(std::wstring_view fileName)
{
    return GetProgramFolder() + std::wstring(fileName);
}
