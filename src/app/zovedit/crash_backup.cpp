#include "crash_backup.h"

#include "model/document.h"
#include "source/save.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace zov::app {

std::string BackupPath()
{
    const char* home = std::getenv("HOME");
    return (std::filesystem::path(home && *home ? home : ".") / "BACKUP.95a").string();
}

bool CrashBackup::Write(const std::string& message)
{
    platform_.MessageBox(Owner::None(), message + ".  Attempting to save backup copy of outline.",
                         "Fatal Error", Buttons::Ok, Icon::Stop);
    const bool saved = WriteFile();
    TellOutcome(saved);
    return saved;
}

bool CrashBackup::WriteAfterSignal(const std::string& message, bool showBoxes)
{
    const bool saved = WriteFile();
    std::fprintf(stderr, "zovedit: %s; backup %s %s\n", message.c_str(),
                 saved ? "saved as" : "failed, nothing written to", path_.c_str());
    std::fflush(stderr);
    if (!showBoxes)
        return saved;
    platform_.MessageBox(Owner::None(), message + ".  Attempting to save backup copy of outline.",
                         "Fatal Error", Buttons::Ok, Icon::Stop);
    TellOutcome(saved);
    return saved;
}

// Without an outline there is nothing to save, and the earlier backup is worth keeping.
bool CrashBackup::WriteFile()
{
    if (!document_.root)
        return false;
    try {
        WriteDocumentFile(document_, path_, options_);
        return true;
    } catch (...) {
        return false;
    }
}

void CrashBackup::TellOutcome(bool saved)
{
    const std::string text =
        saved ? "File successfully saved as " + path_ + "."
              : "Error during save of file.  Partial save if any stored as " + path_ + ".";
    platform_.MessageBox(Owner::None(), text, "Fatal Error", Buttons::Ok, Icon::Stop);
}

std::string RuntimeErrorMessage(int signal, std::uintptr_t address)
{
    char location[16];
    std::snprintf(location, sizeof location, "%04X:%04X",
                  static_cast<unsigned>((address >> 16) & 0xffff),
                  static_cast<unsigned>(address & 0xffff));
    return "Runtime error " + std::to_string(signal) + " at " + location;
}

} // namespace zov::app
