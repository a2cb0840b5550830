#include "crash_backup.h"

#include "model/document.h"
#include "source/source_writer.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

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

bool CrashBackup::WriteAfterSignal(const std::string& message)
{
    const bool saved = WriteFile();
    std::fprintf(stderr, "zovedit: %s; backup %s %s\n", message.c_str(),
                 saved ? "saved as" : "failed, partial save if any in", path_.c_str());
    platform_.MessageBox(Owner::None(), message + ".  Attempting to save backup copy of outline.",
                         "Fatal Error", Buttons::Ok, Icon::Stop);
    TellOutcome(saved);
    return saved;
}

// Written straight into the file, so that what was written before a failure stays there.
bool CrashBackup::WriteFile()
{
    try {
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        if (!out || !document_.root)
            return false;
        SourceWriter writer(out, document_.root.get());
        writer.SaveSource(*document_.root, 0);
        writer.SaveSource(*document_.infoHunk, 0);
        writer.Finish();
        out.close();
        return static_cast<bool>(out);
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
