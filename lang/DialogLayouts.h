#pragma once
// The dialog layouts, shared by every language: positions and kinds are fixed here, texts come
// from the language. Sizes are chosen so that the longest text of each language fits.
#include "lang/LanguageTexts.h"
#include "platform/res/DialogTemplate.h"

#include <utility>
#include <vector>

// The six templates (frame 8500 and pages 8501..8505) with their ids, in id order.
std::vector<std::pair<int, DialogTemplate>> BuildDialogTemplates(const LanguageTexts& texts);
