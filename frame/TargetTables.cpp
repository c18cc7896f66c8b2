// Target generations, target versions and model names.
#include "frame/TargetTables.h"

#include <array>
#include <string_view>

namespace
{

// Maps a controller kind code to a generation name. Kinds 0 and 2 both give "UnKnown".
struct stTargetKind
{
    int plcKind;
    std::wstring_view generation;
};

// Searched in this order.
constexpr std::array<stTargetKind, 5> kTargetKinds{{
    {2, kGenerationUnknown},
    {3, kGenerationV3},
    {4, kGenerationV4},
    {1, kGenerationLC},
    {0, kGenerationUnknown},
}};

// The match on the generation text is exact, so "v4" finds no row and gives an empty version.
struct stTargetVersion
{
    std::wstring_view generation;
    std::wstring_view version;
};

constexpr std::array<stTargetVersion, 3> kTargetVersions{{
    {kGenerationV3, L"03.50"},
    {kGenerationV4, L"04.40"},
    {kGenerationLC, L"01.40"},
}};

struct stModel
{
    std::wstring_view code;
    std::wstring_view name;
    int webFlag; // the models whose name ends in E or ES carry a web server
};

// Searched in this order.
constexpr std::array<stModel, 10> kModels{{
    {L"00", L"K30E", 1},
    {L"01", L"K20E", 1},
    {L"02", L"K20", 0},
    {L"03", L"K300E", 1},
    {L"04", L"K200E", 1},
    {L"05", L"K200", 0},
    {L"06", L"K300ES", 1},
    {L"07", L"K200ES", 1},
    {L"08", L"K200S", 0},
    {L"09", L"K100", 0},
}};

// Shown for any code not in kModels, including codes of another length such as "0" or "000".
constexpr std::wstring_view kUnknownModelName = L"***";

// Compares the whole wide string exactly, and the codes are unique. Returns a pointer into the
// static table, or null.
const stModel* FindModel(const std::wstring& modelCode)
{
    for (const stModel& model : kModels)
    {
        if (model.code == modelCode)
        {
            return &model;
        }
    }
    return nullptr;
}

} // namespace

// A kind outside the table, such as 7 or -1, also gives "UnKnown", the same text as kinds 0 and 2,
// so callers cannot tell these cases apart.
std::wstring TargetGenerationOfKind(int plcKind)
{
    for (const stTargetKind& row : kTargetKinds)
    {
        if (row.plcKind == plcKind)
        {
            return std::wstring(row.generation);
        }
    }
    return kGenerationUnknown;
}

// Kind 4 leads to "V4", which gives "04.40"; "UnKnown" has no row here and gives empty.
std::wstring TargetVersionOfGeneration(const std::wstring& generation)
{
    for (const stTargetVersion& row : kTargetVersions)
    {
        if (row.generation == generation)
        {
            return std::wstring(row.version);
        }
    }
    return {};
}

std::wstring ModelNameOfCode(const std::wstring& modelCode)
{
    const stModel* model = FindModel(modelCode);
    return std::wstring(model != nullptr ? model->name : kUnknownModelName);
}

// Code "06" (K300ES) gives 1 and "08" (K200S) gives 0. An unknown code counts as having no web
// server.
int ModelWebFlagOfCode(const std::wstring& modelCode)
{
    const stModel* model = FindModel(modelCode);
    return model != nullptr ? model->webFlag : 0;
}
