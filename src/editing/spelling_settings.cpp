/*
 * Keeps the spelling choices as text entries of one section, through two helpers that fix the
 * section name and turn a missing entry into an empty string, which the readers then map to their
 * defaults.
 */
#include "editing/spelling_settings.h"

#include "editing/section_value.h"
#include "proofing/hunspell_dictionary.h"
#include "proofing/word_list.h"

#include <filesystem>

namespace zov {
namespace {

std::string ReadEntry(Settings& settings, std::string_view key)
{
    return ReadSectionValue(settings, kSpellingSection, key).value_or(std::string());
}

void WriteEntry(Settings& settings, std::string_view key, const std::string& value)
{
    WriteSectionValue(settings, kSpellingSection, key, value);
}

} // namespace

std::string ReadSpellingLanguage(Settings& settings)
{
    std::string language = ReadEntry(settings, kLanguageKey);
    // A missing entry and one stored with an empty value look the same here, and both give the
    // default.
    return language.empty() ? std::string(kDefaultLanguage) : language;
}

void WriteSpellingLanguage(Settings& settings, const std::string& language)
{
    WriteEntry(settings, kLanguageKey, language);
}

bool ReadSpellingInProblems(Settings& settings)
{
    // The value is compared exactly, unlike the key: "on" reads as off.
    return ReadEntry(settings, kInProblemsKey) == "On";
}

void WriteSpellingInProblems(Settings& settings, bool on)
{
    WriteEntry(settings, kInProblemsKey, on ? "On" : "Off");
}

std::string WordListPath(const std::string& settingsPath)
{
    // A bare "ZOV.INI" has an empty parent path, which leaves just the list's name, relative to
    // the working directory.
    return (std::filesystem::path(settingsPath).parent_path() / std::string(kWordListName))
        .string();
}

} // namespace zov
