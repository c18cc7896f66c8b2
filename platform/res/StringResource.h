#pragma once
// Strings of the resource chain and their safe formatting.
#include "platform/WinDef.h"

#include <string>
#include <vector>

// String `id` from the first module of the chain that has it, decoded from UTF-8; empty when no
// module has it.
std::wstring LoadStringW(UINT id);

// Substitutes the arguments into `format`, never through printf:
//   "%s" takes the next argument (an empty text once the arguments are used up);
//   "%%" gives one "%";
//   any other "%" (such as "%d", "%1" or a "%" at the end) stays as it is.
// Arguments that no "%s" asks for are left out.
std::wstring FormatResourceString(const std::wstring& format, const std::vector<std::wstring>& args);

// LoadStringW(id) formatted with `args`.
std::wstring LoadFormattedString(UINT id, const std::vector<std::wstring>& args);
