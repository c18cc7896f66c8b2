#pragma once
// The constant tables that turn what the controller reports about itself into the firmware
// generation it takes, the version that generation is brought to, and its model name.
#include <string>

// Generation names.
inline constexpr const wchar_t* kGenerationV3 = L"V3";
inline constexpr const wchar_t* kGenerationV4 = L"V4";
inline constexpr const wchar_t* kGenerationLC = L"LC";
inline constexpr const wchar_t* kGenerationUnknown = L"UnKnown";

// The generation that the controller kind code (0 to 4) takes: "V3", "V4", "LC" or "UnKnown".
std::wstring TargetGenerationOfKind(int plcKind);

// The version the generation is brought to: "03.50", "04.40", "01.40", or empty for any other text.
std::wstring TargetVersionOfGeneration(const std::wstring& generation);

// The model name for the two-character model code, or "***" for a code that is not in the table.
std::wstring ModelNameOfCode(const std::wstring& modelCode);

// 1 when the model carries a web server and is sent the web content after its firmware; 0 for a
// model without one and for a code that is not in the table.
int ModelWebFlagOfCode(const std::wstring& modelCode);
