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

} // namespace

std::string ReadSpellingLanguage(Settings& settings)
{
    for (const SettingsEntry& entry : settings.ReadSection(std::string(kSpellingSection)))
        if (SameKey(entry.first, kLanguageKey) && !entry.second.empty())
            return entry.second;
    return std::string(kDefaultLanguage);
}

void WriteSpellingLanguage(Settings& settings, const std::string& language)
{
    std::vector<SettingsEntry> entries = settings.ReadSection(std::string(kSpellingSection));
    bool replaced = false;
    for (SettingsEntry& entry : entries)
        if (SameKey(entry.first, kLanguageKey)) {
            entry.second = language;
            replaced = true;
        }
    if (!replaced)
        entries.emplace_back(std::string(kLanguageKey), language);
    settings.WriteSection(std::string(kSpellingSection), entries);
}

std::string WordListPath(const std::string& settingsPath)
{
    return (std::filesystem::path(settingsPath).parent_path() / std::string(kWordListName))
        .string();
}

} // namespace zov
