#include "editing/spelling_settings.h"

#include "proofing/hunspell_dictionary.h"
#include "proofing/word_list.h"

#include <cctype>
#include <filesystem>

namespace zov {
namespace {

bool SameKey(const std::string& a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string ReadEntry(Settings& settings, std::string_view key)
{
    for (const SettingsEntry& entry : settings.ReadSection(std::string(kSpellingSection)))
        if (SameKey(entry.first, key) && !entry.second.empty())
            return entry.second;
    return {};
}

void WriteEntry(Settings& settings, std::string_view key, const std::string& value)
{
    std::vector<SettingsEntry> entries = settings.ReadSection(std::string(kSpellingSection));
    bool replaced = false;
    for (SettingsEntry& entry : entries)
        if (SameKey(entry.first, key)) {
            entry.second = value;
            replaced = true;
        }
    if (!replaced)
        entries.emplace_back(std::string(key), value);
    settings.WriteSection(std::string(kSpellingSection), entries);
}

} // namespace

std::string ReadSpellingLanguage(Settings& settings)
{
    std::string language = ReadEntry(settings, kLanguageKey);
    return language.empty() ? std::string(kDefaultLanguage) : language;
}

void WriteSpellingLanguage(Settings& settings, const std::string& language)
{
    WriteEntry(settings, kLanguageKey, language);
}

bool ReadSpellingInProblems(Settings& settings)
{
    return ReadEntry(settings, kInProblemsKey) == "On";
}

void WriteSpellingInProblems(Settings& settings, bool on)
{
    WriteEntry(settings, kInProblemsKey, on ? "On" : "Off");
}

std::string WordListPath(const std::string& settingsPath)
{
    return (std::filesystem::path(settingsPath).parent_path() / std::string(kWordListName))
        .string();
}

} // namespace zov
