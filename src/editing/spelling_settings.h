#pragma once

// What the editor keeps between runs for spelling: the language, in ZOV.INI's section
// [Spelling], and the personal word list, beside ZOV.INI.

#include "editing/platform.h"

#include <string>
#include <string_view>

namespace zov {

inline constexpr std::string_view kSpellingSection = "Spelling";
inline constexpr std::string_view kLanguageKey = "Language";

// The language chosen in the editor; kDefaultLanguage until one is.
std::string ReadSpellingLanguage(Settings& settings);
// Keeps the choice; the section's other entries stay as they are.
void WriteSpellingLanguage(Settings& settings, const std::string& language);

// The personal word list of the settings file at `settingsPath`: in the same folder.
std::string WordListPath(const std::string& settingsPath);

} // namespace zov
