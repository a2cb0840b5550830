#pragma once

#include "editing/platform.h"
#include "source/safe_file.h"

#include <cstdint>
#include <string>

namespace zov {
class Document;
}

namespace zov::app {

// BACKUP.95a in the home folder.
std::string BackupPath();

// After a failure nothing else handles: tells the user, writes the outline and the info hunk
// to the backup file as they are in memory (open windows do not store their edits first) and
// tells how that went. The caller then ends the program. The file is written as Save writes
// (a SafeFile): an earlier backup is replaced only by a complete one, and stays untouched when
// there is no outline. Nor is an earlier backup ever replaced by a shorter text (an outline
// emptied by a failed read, or another, smaller one): the new backup then goes beside it, under
// the first free name of BACKUP-2.95a, BACKUP-3.95a and so on, and the messages name that file.
class CrashBackup
{
public:
    // `options` lets tests make the disk fill up.
    CrashBackup(const Document& document, Platform& platform, std::string path,
                SafeFileOptions options = {})
        : document_(document), platform_(platform), path_(std::move(path)), options_(options)
    {
    }

    // True when the whole outline reached the file.
    bool Write(const std::string& message);
    // The same for a fatal signal: the file first and its outcome on standard error, then the
    // boxes only when `showBoxes` (after such a signal showing anything may hang or fail).
    bool WriteAfterSignal(const std::string& message, bool showBoxes);

    const std::string& path() const { return path_; }
    // Where the last backup went (or was to go).
    const std::string& written() const { return written_; }

private:
    bool WriteFile();
    void TellOutcome(bool saved);

    const Document& document_;
    Platform& platform_;
    std::string path_;
    std::string written_ = path_;
    SafeFileOptions options_;
};

// "Runtime error " SIGNAL " at " XXXX:XXXX: the signal and the fault address in two halves.
std::string RuntimeErrorMessage(int signal, std::uintptr_t address);

} // namespace zov::app
