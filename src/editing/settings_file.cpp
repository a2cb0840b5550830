#include "editing/settings_file.h"

#include "source/source_error.h"
#include "source/whole_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <optional>
#include <thread>
#include <vector>

namespace zov {
namespace {

constexpr std::string_view kSection = "ZOVCompiler";

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// "[Name]" gives Name; anything else gives nothing.
bool SectionName(std::string_view line, std::string_view& name)
{
    line = Trim(line);
    if (line.size() < 2 || line.front() != '[' || line.back() != ']')
        return false;
    name = Trim(line.substr(1, line.size() - 2));
    return true;
}

// "key=value" within a section; comments (";", "#") are no entries.
bool Entry(std::string_view line, std::string_view& key, std::string_view& value)
{
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#')
        return false;
    const std::size_t equals = trimmed.find('=');
    if (equals == std::string_view::npos)
        return false;
    key = Trim(trimmed.substr(0, equals));
    value = Trim(trimmed.substr(equals + 1));
    return true;
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    return lower;
}

enum class FileState
{
    Missing,
    Read,
    Unusable // there, but unreadable or no regular file: never to be replaced
};

FileState ReadLines(const std::string& path, std::vector<std::string>& lines)
{
    try {
        // Without waiting: a FIFO or a device in its place is no settings file.
        const std::optional<FileBytes> bytes = ReadWholeFileIfThere(path);
        if (!bytes)
            return FileState::Missing;
        lines = SettingsLines(bytes->view());
        return FileState::Read;
    } catch (const SourceError&) {
        return FileState::Unusable;
    } catch (const std::bad_alloc&) {
        return FileState::Unusable;
    }
}

// A new section goes at the end, after a blank line.
void AppendSectionHeader(std::vector<std::string>& lines, std::string_view section)
{
    if (!lines.empty() && !Trim(lines.back()).empty())
        lines.emplace_back();
    lines.push_back("[" + std::string(section) + "]");
}

bool Blank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

bool StorableKey(std::string_view key)
{
    return StorableValue(key) && key.find('=') == std::string_view::npos &&
           (key.empty() || (key.front() != ';' && key.front() != '#' && key.front() != '['));
}

bool StorableValue(std::string_view value)
{
    return value.find_first_of("\r\n") == std::string_view::npos &&
           (value.empty() || (!Blank(value.front()) && !Blank(value.back())));
}

std::string SettingsFile::DefaultPath()
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path folder;
    if (config && *config) {
        folder = config;
    } else {
        const char* home = std::getenv("HOME");
        folder = std::filesystem::path(home ? home : ".") / ".config";
    }
    return (folder / "ZOV.INI").string();
}

std::vector<std::string> SettingsLines(std::string_view text)
{
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::optional<std::string> FindSetting(const std::vector<std::string>& lines, std::string_view key)
{
    bool inSection = false;
    for (const std::string& line : lines) {
        std::string_view name, entryKey, value;
        if (SectionName(line, name))
            inSection = SameIgnoringCase(name, kSection);
        else if (inSection && Entry(line, entryKey, value) && SameIgnoringCase(entryKey, key))
            return std::string(value);
    }
    return std::nullopt;
}

void SetSetting(std::vector<std::string>& lines, std::string_view key, std::string_view value)
{
    const std::string entry = std::string(key) + "=" + std::string(value);
    bool inSection = false;
    bool written = false;
    std::size_t sectionEnd = lines.size(); // where a new key of the section goes
    bool sectionSeen = false;
    for (std::size_t i = 0; i < lines.size() && !written; ++i) {
        std::string_view name, entryKey, entryValue;
        if (SectionName(lines[i], name)) {
            if (inSection)
                break;
            inSection = SameIgnoringCase(name, kSection);
            if (inSection) {
                sectionSeen = true;
                sectionEnd = i + 1;
            }
        } else if (inSection) {
            if (Entry(lines[i], entryKey, entryValue) && SameIgnoringCase(entryKey, key)) {
                lines[i] = entry;
                written = true;
            } else if (!Trim(lines[i]).empty()) {
                sectionEnd = i + 1;
            }
        }
    }
    if (!written) {
        if (!sectionSeen) {
            AppendSectionHeader(lines, kSection);
            sectionEnd = lines.size();
        }
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(sectionEnd), entry);
    }
}

std::vector<SettingsEntry> SectionEntries(const std::vector<std::string>& lines,
                                          std::string_view section)
{
    std::vector<SettingsEntry> entries;
    bool inSection = false;
    for (const std::string& line : lines) {
        std::string_view name, key, value;
        if (SectionName(line, name))
            inSection = SameIgnoringCase(name, section);
        else if (inSection && Entry(line, key, value))
            entries.emplace_back(key, value);
    }
    return entries;
}

// The section's entries make way for the new ones, which stand where its first entry stood; its
// other lines (comments, blanks) stay. A section named twice keeps only the first one's entries.
void ReplaceSection(std::vector<std::string>& lines, std::string_view section,
                    const std::vector<SettingsEntry>& entries)
{
    std::vector<std::string> kept;
    kept.reserve(lines.size() + entries.size());
    std::optional<std::size_t> place; // where the entries go in `kept`
    bool inSection = false;
    bool inFirst = false;     // in the first section of that name
    bool entryPlaced = false; // at the first entry of that section
    for (std::string& line : lines) {
        std::string_view name, key, value;
        if (SectionName(line, name)) {
            inSection = SameIgnoringCase(name, section);
            inFirst = inSection && !place;
            kept.push_back(std::move(line));
            if (inFirst)
                place = kept.size();
        } else if (inSection && Entry(line, key, value)) {
            if (inFirst && !entryPlaced) {
                place = kept.size();
                entryPlaced = true;
            }
        } else {
            kept.push_back(std::move(line));
        }
    }
    if (!place) {
        if (entries.empty()) {
            lines = std::move(kept); // nothing to keep, nothing to add
            return;
        }
        AppendSectionHeader(kept, section);
        place = kept.size();
    }
    std::vector<std::string> written;
    written.reserve(entries.size());
    for (const auto& [key, value] : entries)
        written.push_back(key + "=" + value);
    kept.insert(kept.begin() + static_cast<std::ptrdiff_t>(*place), written.begin(), written.end());
    lines = std::move(kept);
}

// Other editors change the file too: each change reads it anew and writes it back while it holds
// an advisory lock (flock) on a lock file beside it, so that no change is lost between the read
// and the write. A lock that cannot be had (a folder that cannot be written, a lock file that is
// no regular file, an editor that holds it for more than a few seconds) does not stop the change.
class SettingsFile::Lock
{
public:
    explicit Lock(const std::string& settingsPath)
    {
        const std::string path = settingsPath + ".lock";
        const auto open = [&] {
            return ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                          0600);
        };
        fd_ = open();
        if (fd_ < 0 && errno == ENOENT) {
            std::error_code ignored;
            std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
            fd_ = open();
        }
        struct stat status
        {
        };
        if (fd_ >= 0 && (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode))) {
            ::close(fd_);
            fd_ = -1;
        }
        if (fd_ < 0)
            return;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) ||
                std::chrono::steady_clock::now() > giveUp) {
                ::close(fd_);
                fd_ = -1;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    ~Lock()
    {
        if (fd_ >= 0)
            ::close(fd_); // the lock ends with it; the file stays for the next change
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    int fd_ = -1;
};

std::string SettingsFile::Read(const std::string& key, const std::string& fallback)
{
    if (auto kept = session_.find(Lower(key)); kept != session_.end())
        return kept->second;
    // Changes replace the file whole: a read needs no lock.
    std::vector<std::string> lines;
    ReadLines(path_, lines);
    return FindSetting(lines, key).value_or(fallback);
}

void SettingsFile::Write(const std::string& key, const std::string& value)
{
    if (!StorableKey(key) || !StorableValue(value)) {
        session_[Lower(key)] = value;
        return;
    }
    const Lock lock(path_);
    std::vector<std::string> lines;
    const FileState state = ReadLines(path_, lines);
    if (state == FileState::Unusable) {
        session_[Lower(key)] = value;
        return;
    }
    SetSetting(lines, key, value);
    if (Store(lines, state == FileState::Missing))
        session_.erase(Lower(key));
    else
        session_[Lower(key)] = value; // the file stays as it was
}

std::vector<SettingsEntry> SettingsFile::ReadSection(const std::string& section)
{
    if (auto kept = sessionSections_.find(Lower(section)); kept != sessionSections_.end())
        return kept->second;
    std::vector<std::string> lines;
    ReadLines(path_, lines);
    return SectionEntries(lines, section);
}

void SettingsFile::WriteSection(const std::string& section,
                                const std::vector<SettingsEntry>& entries)
{
    const bool storable = std::ranges::all_of(entries, [](const SettingsEntry& entry) {
        return StorableKey(entry.first) && StorableValue(entry.second);
    });
    if (!storable) {
        sessionSections_[Lower(section)] = entries;
        return;
    }
    const Lock lock(path_);
    std::vector<std::string> lines;
    const FileState state = ReadLines(path_, lines);
    if (state == FileState::Unusable) {
        sessionSections_[Lower(section)] = entries;
        return;
    }
    std::vector<std::string> changed = lines;
    ReplaceSection(changed, section, entries);
    if (changed == lines || Store(changed, state == FileState::Missing))
        sessionSections_.erase(Lower(section));
    else
        sessionSections_[Lower(section)] = entries; // the file stays as it was
}

bool SettingsFile::Store(const std::vector<std::string>& lines, bool missing)
{
    if (missing) {
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
    }
    try {
        WriteFileSafely(
            path_,
            [&lines](std::ostream& out) {
                for (const std::string& line : lines)
                    out << line << '\n';
            },
            options_);
        return true;
    } catch (const SourceError&) {
        return false;
    }
}

} // namespace zov
