#pragma once

// What the editor keeps between runs for spelling: the language and whether the problems list
// shows the misspelt words, in ZOV.INI's section [Spelling], and the personal word list, beside
// ZOV.INI.

#include "editing/platform.h"

#include <string>
#include <string_view>

namespace zov {

inline constexpr std::string_view kSpellingSection = "Spelling";
inline constexpr std::string_view kLanguageKey = "Language";
inline constexpr std::string_view kInProblemsKey = "Problems";

// The language chosen in the editor; kDefaultLanguage until one is.
std::string ReadSpellingLanguage(Settings& settings);
// Keeps the choice; the section's other entries stay as they are.
void WriteSpellingLanguage(Settings& settings, const std::string& language);

// Whether the problems list shows the misspelt words: only when the stored value is "On".
bool ReadSpellingInProblems(Settings& settings);
void WriteSpellingInProblems(Settings& settings, bool on);

// The personal word list of the settings file at `settingsPath`: in the same folder.
std::string WordListPath(const std::string& settingsPath);

} // namespace zov
