// The small texts the editor reads back from files of its own: the first line of the hunk
// clipboard, the settings file and the heading of a recovery copy. Any bytes must never crash,
// leak or hang, and what the editor writes must read back as it was written.
//
// The first byte chooses the reader; the rest is its text. For the settings file the text begins
// with three lines, a key, a value and a section name, that the changes are made with.

#include "editing/clipboard.h"
#include "editing/recovery_heading.h"
#include "editing/settings_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void Fail(const char* what, std::string_view input)
{
    std::fprintf(stderr, "%s\n--- input\n%.*s\n", what, static_cast<int>(input.size()),
                 input.data());
    std::abort();
}

void ClipboardLine(std::string_view text)
{
    const auto positions = zov::CopiedFrom(text);
    if (!positions)
        return;
    // The line as Copy writes it gives the same positions back.
    std::string line = "; copied from";
    for (std::size_t position : *positions)
        line += " " + std::to_string(position);
    if (zov::CopiedFrom(line + "\r\n[SUBJ] x\r\n") != positions)
        Fail("the clipboard's first line does not read back", text);
}

std::string_view TakeLine(std::string_view& text)
{
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return line;
}

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// A section name that a header line gives back as it is.
bool StorableSection(std::string_view name)
{
    return !name.empty() && zov::StorableValue(name) && name.front() != '[' && name.back() != ']';
}

void SettingsText(std::string_view input)
{
    std::string_view text = input;
    const std::string key(TakeLine(text));
    const std::string value(TakeLine(text));
    const std::string section(TakeLine(text));
    const std::vector<std::string> lines = zov::SettingsLines(text);
    (void)zov::FindSetting(lines, key);
    const std::vector<zov::SettingsEntry> entries = zov::SectionEntries(lines, section);
    const bool ownSection = SameIgnoringCase(section, "ZOVCompiler");

    if (zov::StorableKey(key) && zov::StorableValue(value)) {
        std::vector<std::string> changed = lines;
        zov::SetSetting(changed, key, value);
        if (zov::FindSetting(changed, key) != value)
            Fail("a value written is not read back", input);
        if (!ownSection && zov::SectionEntries(changed, section) != entries)
            Fail("a value written changed another section", input);
    }

    if (StorableSection(section) && zov::StorableKey(key) && zov::StorableValue(value)) {
        const std::vector<zov::SettingsEntry> written{{key, value}, {key + "2", value}};
        std::vector<std::string> changed = lines;
        zov::ReplaceSection(changed, section, written);
        if (zov::SectionEntries(changed, section) != written)
            Fail("a section written is not read back", input);
        if (!ownSection && zov::FindSetting(changed, "Font") != zov::FindSetting(lines, "Font"))
            Fail("a section written changed a setting", input);
    }
}

void RecoveryHeading(std::string_view input)
{
    std::size_t start = 0;
    if (const auto note = zov::ReadRecoveryHeading(input, &start); note && start > input.size())
        Fail("the outline begins past the end of the copy", input);
    (void)zov::HoldsOutline(input);

    // Three names cut from the bytes, written and read back.
    std::string_view rest = input;
    zov::RecoveryNote note;
    note.fileName = std::string(TakeLine(rest));
    note.outputName = std::string(TakeLine(rest));
    note.headerName = std::string(rest);
    const std::string heading = zov::RecoveryHeading(note);
    std::size_t outline = 0;
    if (zov::ReadRecoveryHeading(heading + "[SUBJ] x\r\n", &outline) != note ||
        outline != heading.size())
        Fail("a recovery copy's heading does not read back", input);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
    case 0:
        ClipboardLine(text);
        break;
    case 1:
        SettingsText(text);
        break;
    default:
        RecoveryHeading(text);
        break;
    }
    return 0;
}
