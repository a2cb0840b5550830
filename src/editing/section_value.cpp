/*
 * Looks up or changes a single entry through an interface that hands out and takes back a section
 * whole, so a change reads all entries, alters the matching ones in memory and writes the full
 * list.
 */
#include "editing/section_value.h"

#include <cctype>

namespace zov {
namespace {

bool SameKey(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    // std::tolower is undefined for negative values other than EOF, so each char goes through
    // unsigned char first.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

std::optional<std::string> ReadSectionValue(Settings& settings, std::string_view section,
                                            std::string_view key)
{
    for (const SettingsEntry& entry : settings.ReadSection(std::string(section)))
        if (SameKey(entry.first, key))
            return entry.second;
    return std::nullopt;
}

void WriteSectionValue(Settings& settings, std::string_view section, std::string_view key,
                       std::string_view value)
{
    std::vector<SettingsEntry> entries = settings.ReadSection(std::string(section));
    bool replaced = false;
    for (SettingsEntry& entry : entries)
        if (SameKey(entry.first, key)) {
            entry.second = value;
            replaced = true;
        }
    if (!replaced)
        entries.emplace_back(std::string(key), std::string(value));
    // The list becomes the section's whole contents: an entry left out of it would be dropped, so
    // the untouched ones go back too.
    settings.WriteSection(std::string(section), entries);
}

} // namespace zov
