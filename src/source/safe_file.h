#pragma once

// The one way the program writes a file: the new text goes into a temporary file beside the
// target, reaches the disk, and only then takes the target's place. A failure at any point
// leaves the files on disk as they were.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace zov {

struct SafeFileOptions
{
    // For tests and benchmarks: every write past this many bytes fails as on a full disk.
    std::uint64_t failAfter = std::numeric_limits<std::uint64_t>::max();
    // A file of the program's own (a recovery copy, the hunk clipboard), which nobody links to:
    // a symbolic link under its name is refused ("it is a symbolic link"), never followed, and so
    // is anything but a regular file ("not a regular file"); neither is ever written to.
    bool ownFile = false;
    // The permissions of a file that is made anew (before the umask).
    unsigned newFileMode = 0666;
};

// One file being written anew.
//
// - A symbolic link is followed: the file it leads to is the one replaced (see ownFile).
// - The new file keeps the permissions (and, where allowed, the owner) of the one it replaces.
// - A target that is no regular file (a device, a FIFO, a pipe such as /dev/stdout) is
//   written to directly; a FIFO that no process reads from is refused rather than waited for.
// - A name too long for the temporary file's ending gets a shortened temporary name.
// - A regular file that the user may not write (no write permission, or no write bit at all,
//   which stops the superuser too) is refused, never replaced.
// - A file with several hard links is replaced under the name written; its other names keep
//   the previous text, whole.
// - The temporary file is created exclusively: an existing name, a planted symbolic link
//   included, is never followed or reused. Its name is the target's with ".zovtmp" after it, or
//   ".zovtmp." and eight letters or digits when that is taken (a shortened target's name when
//   the whole would be too long).
class SafeFile
{
public:
    // Looks at the target and creates the temporary file. Throws SourceError (step Create)
    // when the target may not be written or no file can be made beside it.
    explicit SafeFile(std::string path, SafeFileOptions options = {});
    // Without Commit the temporary file goes and the target stays as it was.
    ~SafeFile();
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;

    // Runs `write` on the file's stream; a failure of the stream or of `write` throws
    // SourceError (step Write) with the system's reason. Other exceptions pass unchanged.
    void Write(const std::function<void(std::ostream&)>& write);

    // Puts the new file in place once it is on disk: flushed, synced, renamed over the target,
    // the folder synced. With `backupPath`, the file being replaced ends under that name (when
    // no second name can be made for it, it is replaced without one); an older file there is
    // kept under a temporary name until the new file stands, and comes back when anything
    // fails. Throws SourceError (step Write).
    void Commit(const std::string& backupPath = {});

    // The file that is replaced: the path with its symbolic links followed.
    const std::string& target() const { return target_; }

private:
    class Buffer;

    void OpenDirect(bool fifo);
    void TakeOver(unsigned mode, long owner, long group);
    void CreateTemporary();
    void ReplaceKeepingBackup(const std::string& backupPath);

    std::string path_;
    std::string target_;
    std::string temporary_; // empty when the target is written directly
    int fd_ = -1;
    bool direct_ = false;
    bool replaces_ = false; // the target exists as a regular file
    unsigned mode_ = 0;
    unsigned newMode_ = 0666;
    long owner_ = -1, group_ = -1;
    std::unique_ptr<Buffer> buffer_;
    std::unique_ptr<std::ostream> stream_;
};

// The whole file from `write`, which puts the text into the stream. Throws SourceError.
void WriteFileSafely(const std::string& path, const std::function<void(std::ostream&)>& write,
                     SafeFileOptions options = {});
void WriteFileSafely(const std::string& path, std::string_view bytes, SafeFileOptions options = {});

// The temporary files that writing `path` (its links followed) left behind when the writer was
// killed: names that SafeFile gives beside that target, each a regular file of this user with
// no other name, last written before this process started. They go; nothing else is touched.
void RemoveStaleTemporaries(const std::string& path);

} // namespace zov
