/*
 * Saves the outline to a backup file when the program fails, and tells the user how that went.
 * Both ways in, the ordinary one and the one after a signal, go through WriteFile, which picks the
 * file name and leaves it in written_. TellOutcome reads that name, so it has to run after
 * WriteFile. An earlier backup longer than the new text is kept, and the new one gets a numbered
 * name beside it.
 */
#include "crash_backup.h"

#include "model/document.h"
#include "source/save.h"
#include "source/source_writer.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <streambuf>

namespace zov::app {

namespace fs = std::filesystem;

// An unset or empty HOME gives the current folder, as ./BACKUP.95a.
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

// Unlike Write, this saves before any box is shown, so the attempt does not depend on the message
// box working. The outcome goes to stderr even when boxes are not wanted.
bool CrashBackup::WriteAfterSignal(const std::string& message, bool showBoxes)
{
    const bool saved = WriteFile();
    std::fprintf(stderr, "zovedit: %s; backup %s %s\n", message.c_str(),
                 saved ? "saved as" : "failed, nothing written to", written_.c_str());
    std::fflush(stderr);
    if (!showBoxes)
        return saved;
    platform_.MessageBox(Owner::None(), message + ".  Attempting to save backup copy of outline.",
                         "Fatal Error", Buttons::Ok, Icon::Stop);
    TellOutcome(saved);
    return saved;
}

namespace {

// A stream that keeps nothing of what it is given but its length.
class CountingBuffer : public std::streambuf
{
public:
    std::uint64_t count() const { return count_; }

protected:
    // Returning the full count tells the stream that everything was taken; a smaller number would
    // put it into a failed state.
    std::streamsize xsputn(const char*, std::streamsize count) override
    {
        count_ += static_cast<std::uint64_t>(count);
        return count;
    }
    // The buffer has no put area, so single characters arrive here one at a time. not_eof keeps
    // the result from looking like a failure.
    int_type overflow(int_type c) override
    {
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            ++count_;
        return traits_type::not_eof(c);
    }

private:
    std::uint64_t count_ = 0;
};

// The length of the file under the path; none when there is no regular file there.
std::optional<std::uint64_t> FileLength(const std::string& path)
{
    struct stat status
    {
    };
    // stat follows symbolic links, so a link to a regular file gives the length of its target.
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return static_cast<std::uint64_t>(status.st_size);
}

// BACKUP.95a gives BACKUP-2.95a for 2: the number goes before the extension.
std::string NumberedName(const std::string& path, int number)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    // A dot counts only after the last slash: /home/a.b/BACKUP becomes /home/a.b/BACKUP-2, with
    // the folder name left alone.
    const std::size_t at =
        dot != std::string::npos && (slash == std::string::npos || dot > slash) ? dot : path.size();
    return path.substr(0, at) + "-" + std::to_string(number) + path.substr(at);
}

} // namespace

// Without an outline there is nothing to save, and the earlier backup is worth keeping.
bool CrashBackup::WriteFile()
{
    // Set before anything can fail, so the messages have a name to show even when nothing is
    // written.
    written_ = path_;
    if (!document_.root)
        return false;
    try {
        // Less text than the earlier backup holds would lose what it holds more.
        CountingBuffer counter;
        std::ostream counted(&counter);
        WriteDocument(document_, counted);
        const std::optional<std::uint64_t> earlier = FileLength(path_);
        // With 5000 bytes in the earlier backup, a text of 4200 goes to a numbered file, while one
        // of 5000 or more goes to path_ itself.
        if (earlier && counter.count() < *earlier) {
            std::error_code error;
            int number = 2;
            // symlink_status does not follow links, so a name held by a dangling link counts as
            // taken. The first free number from 2 up is used.
            while (fs::exists(fs::symlink_status(NumberedName(path_, number), error)))
                ++number;
            written_ = NumberedName(path_, number);
        }
        WriteDocumentFile(document_, written_, options_);
        return true;
    } catch (...) {
        // Any exception from counting, naming or writing becomes false, so the callers can still
        // report the failure.
        return false;
    }
}

void CrashBackup::TellOutcome(bool saved)
{
    const std::string text =
        saved ? "File successfully saved as " + written_ + "."
              : "Error during save of file.  Partial save if any stored as " + written_ + ".";
    platform_.MessageBox(Owner::None(), text, "Fatal Error", Buttons::Ok, Icon::Stop);
}

// The low 32 bits of the address are shown as two halves: 0x0804A3F0 with signal 11 gives "Runtime
// error 11 at 0804:A3F0". Higher bits are dropped, so the nine characters and the terminator fit
// the buffer.
std::string RuntimeErrorMessage(int signal, std::uintptr_t address)
{
    char location[16];
    std::snprintf(location, sizeof location, "%04X:%04X",
                  static_cast<unsigned>((address >> 16) & 0xffff),
                  static_cast<unsigned>(address & 0xffff));
    return "Runtime error " + std::to_string(signal) + " at " + location;
}

} // namespace zov::app
