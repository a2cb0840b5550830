/*
 * Keeps the recent files list in its settings section and reads it afresh for each change, so no
 * list is held between calls. Adding and removing both turn the path into the same absolute form
 * first, since entries are matched by their exact text.
 */
#include "editing/recent_files.h"

#include "editing/absolute_path.h"
#include "editing/settings_file.h"

#include <algorithm>

namespace zov {
namespace {

void WriteRecentFiles(Settings& settings, const std::vector<std::string>& files)
{
    std::vector<SettingsEntry> entries;
    for (std::size_t i = 0; i < files.size(); ++i)
        entries.emplace_back("File" + std::to_string(i + 1), files[i]);
    settings.WriteSection(std::string(kRecentFilesSection), entries);
}

} // namespace

std::vector<std::string> ReadRecentFiles(Settings& settings)
{
    std::vector<std::string> files;
    // The keys are ignored and the order in the section decides: File1 and File3 alone give a list
    // of two.
    for (auto& [key, value] : settings.ReadSection(std::string(kRecentFilesSection))) {
        if (files.size() == kRecentFileCount)
            break;
        if (!value.empty() && std::find(files.begin(), files.end(), value) == files.end())
            files.push_back(std::move(value));
    }
    return files;
}

void AddRecentFile(Settings& settings, std::string_view path)
{
    if (path.empty())
        return;
    const std::string entry = AbsolutePath(path, PathForm::Normal);
    if (!StorableValue(entry))
        return;
    std::vector<std::string> files = ReadRecentFiles(settings);
    std::erase(files, entry);
    files.insert(files.begin(), entry);
    // With eight other files listed the insert makes nine, and the last goes.
    if (files.size() > kRecentFileCount)
        files.resize(kRecentFileCount);
    WriteRecentFiles(settings, files);
}

void RemoveRecentFile(Settings& settings, std::string_view path)
{
    const std::string entry = AbsolutePath(path, PathForm::Normal);
    std::vector<std::string> files = ReadRecentFiles(settings);
    // Nothing is written when the path was not listed.
    if (std::erase(files, entry) != 0)
        WriteRecentFiles(settings, files);
}

} // namespace zov
