/*
 * Turns the frame's layout into settings entries and back. Reading starts from a default layout
 * and passes each value through a check for its kind, so bad text ends as 0, an empty string,
 * false or a shorter list and does not stop the rest. Writing puts dock names and the state
 * through the same checks before it replaces the section.
 */
#include "editing/layout_settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace zov {
namespace {

std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// A whole number within the frame's bounds, 0 otherwise.
int Side(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An overflow sets the error, and the end check refuses trailing text: "800" gives 800, while
    // "800px" and "99" give 0.
    if (error != std::errc() || end != text.data() + text.size() || value < kLeastFrameSide ||
        value > kMostFrameSide)
        return 0;
    return value;
}

bool Base64(std::string_view text)
{
    // all_of is true for empty text, hence the separate test. Only the alphabet is checked, not
    // the length or where '=' stands.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '=';
    });
}

// A dock's object name: letters and digits only, so that a list of them reads back unchanged.
bool DockName(std::string_view name)
{
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c));
    });
}

std::vector<std::string> Docks(std::string_view text)
{
    std::vector<std::string> names;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        std::string_view name = text.substr(0, comma);
        while (!name.empty() && name.front() == ' ')
            name.remove_prefix(1);
        while (!name.empty() && name.back() == ' ')
            name.remove_suffix(1);
        // Empty pieces fail DockName and repeats are dropped, so "a, b,,a" gives a and b, in order
        // of first appearance.
        if (DockName(name) && std::find(names.begin(), names.end(), name) == names.end())
            names.emplace_back(name);
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    return names;
}

} // namespace

FrameLayout ReadLayout(Settings& settings)
{
    FrameLayout layout;
    // Keys match in any letter case, unknown ones are ignored, and a key that came twice would
    // keep its later value.
    for (const auto& [key, value] : settings.ReadSection(std::string(kLayoutSection))) {
        const std::string name = Lower(key);
        if (name == "width")
            layout.width = Side(value);
        else if (name == "height")
            layout.height = Side(value);
        else if (name == "maximized")
            layout.maximized = Lower(value) == "on";
        else if (name == "docks")
            layout.shownDocks = Docks(value);
        else if (name == "state")
            layout.state = Base64(value) ? value : std::string();
    }
    // A size needs both sides.
    if (layout.width == 0 || layout.height == 0)
        layout.width = layout.height = 0;
    return layout;
}

void WriteLayout(Settings& settings, const FrameLayout& layout)
{
    std::vector<SettingsEntry> entries;
    // Without both sides neither entry is written, and the missing keys read back as 0, meaning no
    // size.
    if (layout.width > 0 && layout.height > 0) {
        entries.emplace_back("Width", std::to_string(layout.width));
        entries.emplace_back("Height", std::to_string(layout.height));
    }
    entries.emplace_back("Maximized", layout.maximized ? "On" : "Off");
    std::string docks;
    for (const std::string& name : layout.shownDocks) {
        // A comma or blank inside a name would change the list when it is read back, so such a
        // name is skipped.
        if (!DockName(name))
            continue;
        if (!docks.empty())
            docks += ',';
        docks += name;
    }
    entries.emplace_back("Docks", docks);
    if (Base64(layout.state))
        entries.emplace_back("State", layout.state);
    settings.WriteSection(std::string(kLayoutSection), entries);
}

} // namespace zov
