#pragma once

#include "editing/platform.h"
#include "source/safe_file.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zov {

// Whether a line "key=value" gives the key and the value back as they are: a key holds no "=",
// line break or blank at either end and does not begin with ";", "#" or "["; a value holds no
// line break or blank at either end. An entry that would not is kept for the session only.
bool StorableKey(std::string_view key);
bool StorableValue(std::string_view value);

// The text of a settings file and the changes the editor makes to it, line by line (a line keeps
// a CR before its LF). A value stands in its section as "key=value"; sections and keys match in
// any letter case, blanks around them and around the value do not count, and lines beginning
// with ";" or "#" are comments.
std::vector<std::string> SettingsLines(std::string_view text);
// The value of a key of [ZOVCompiler]; nothing when it is not there.
std::optional<std::string> FindSetting(const std::vector<std::string>& lines, std::string_view key);
// The key gets the value in the first [ZOVCompiler] section, which is added when there is none.
void SetSetting(std::vector<std::string>& lines, std::string_view key, std::string_view value);
// The entries of a section (of each section of that name, in order).
std::vector<SettingsEntry> SectionEntries(const std::vector<std::string>& lines,
                                          std::string_view section);
// The entries of the section become `entries`: they stand where its first entry stood, its other
// lines stay, and a section named twice keeps only the first one's entries.
void ReplaceSection(std::vector<std::string>& lines, std::string_view section,
                    const std::vector<SettingsEntry>& entries);

// The settings file ZOV.INI: a plain INI file that a person can edit. The editor owns the keys of
// its section [ZOVCompiler] and the entries of the sections it writes whole (WriteSection);
// every other line is kept as it is. Values are read and written whole (a saved path may be
// long), each written the moment it changes, as a SafeFile; a symbolic link is written through.
// A change reads the file anew under an advisory lock on ZOV.INI.lock beside it, so that editors
// running side by side keep each other's changes.
//
// A file that exists but cannot be read, is no regular file or may not be written is never
// replaced: a change that cannot be stored stays for the session (Read gives it back) and
// nothing is left on disk. Such failures are not reported.
class SettingsFile : public Settings
{
public:
    explicit SettingsFile(std::string path, SafeFileOptions options = {})
        : path_(std::move(path)), options_(options)
    {
    }

    // ZOV.INI in $XDG_CONFIG_HOME, or in ~/.config when that is not set.
    static std::string DefaultPath();

    std::string Read(const std::string& key, const std::string& fallback) override;
    void Write(const std::string& key, const std::string& value) override;
    std::vector<SettingsEntry> ReadSection(const std::string& section) override;
    void WriteSection(const std::string& section,
                      const std::vector<SettingsEntry>& entries) override;
    const std::string& path() const { return path_; }

private:
    class Lock;

    // The lines as the new file (its folder made first when it is missing); false when it could
    // not be written.
    bool Store(const std::vector<std::string>& lines, bool missing);

    std::string path_;
    SafeFileOptions options_;
    std::map<std::string, std::string> session_;                        // by key in lower case
    std::map<std::string, std::vector<SettingsEntry>> sessionSections_; // by name in lower case
};

} // namespace zov
