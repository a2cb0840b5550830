#include "source/safe_file.h"

#include "source/source_error.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <streambuf>
#include <utility>
#include <vector>

namespace zov {
namespace {

using Step = SourceError::Step;

constexpr std::string_view kTemporaryEnding = ".zovtmp";
constexpr std::size_t kRandomLength = 8;

// A temporary file written before this second was not written by this process (nor by a child
// forked from it); the clock is read as the program loads. Whole seconds, because file systems
// keep times more coarsely than the clock reads them.
const time_t gProcessStart = [] {
    struct timespec now
    {
    };
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec;
}();

// The folder part of a path, with its last "/": "" for a bare name.
std::string FolderPrefix(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string Folder(const std::string& path)
{
    std::string folder = FolderPrefix(path);
    if (folder.empty())
        return ".";
    if (folder.size() > 1)
        folder.pop_back();
    return folder;
}

[[noreturn]] void Throw(Step step, const std::string& path, int error)
{
    throw SourceError(step, path, std::strerror(error));
}

// The path with the symbolic links of its last part followed; a path that leads nowhere yet
// stays as the last link names it, so the file is made where the link points.
std::string FollowLinks(const std::string& path)
{
    std::string at = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat status
        {
        };
        if (::lstat(at.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return at;
        std::vector<char> text(static_cast<std::size_t>(std::max<off_t>(status.st_size, 255)) + 1);
        ssize_t length;
        while ((length = ::readlink(at.c_str(), text.data(), text.size())) >= 0 &&
               static_cast<std::size_t>(length) == text.size())
            text.resize(2 * text.size());
        if (length < 0)
            Throw(Step::Create, path, errno);
        const std::string link(text.data(), static_cast<std::size_t>(length));
        at = link.starts_with('/') ? link : FolderPrefix(at) + link;
    }
    Throw(Step::Create, path, ELOOP);
}

std::string RandomSuffix()
{
    static std::atomic<std::uint64_t> counter{0};
    const auto now =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::uint64_t x =
        static_cast<std::uint64_t>(::getpid()) * 0x9E3779B97F4A7C15ULL ^ now ^ (++counter << 40);
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    x ^= x >> 31;
    std::string suffix;
    for (int i = 0; i < 8; ++i, x /= 36)
        suffix += "abcdefghijklmnopqrstuvwxyz0123456789"[x % 36];
    return suffix;
}

// A new file under `base` + ".zovtmp", or that with a random ending when the name is taken:
// never an existing name, never through a symbolic link. Returns the descriptor.
// A name too long for the endings is shortened first, so that a file whose name is near the
// longest allowed can still be written.
// The path of `base` that the temporary names begin with: its file-name part shortened so that
// the longest ending still fits.
std::string TemporaryStem(const std::string& base)
{
    constexpr std::size_t kLongestStem = 255 - kTemporaryEnding.size() - 1 - kRandomLength;
    const std::size_t slash = base.rfind('/');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    return base.substr(0, start + std::min(base.size() - start, kLongestStem));
}

int CreateExclusive(const std::string& base, unsigned mode, std::string& name, int& error)
{
    const std::string stem = TemporaryStem(base);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = stem + std::string(kTemporaryEnding);
        if (attempt > 0)
            name += "." + RandomSuffix();
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              static_cast<mode_t>(mode));
        if (fd >= 0)
            return fd;
        if (errno != EEXIST) {
            error = errno;
            name.clear();
            return -1;
        }
    }
    error = EEXIST;
    name.clear();
    return -1;
}

// Whether a file name is one that CreateExclusive gives for the stem's file name.
bool IsTemporaryName(std::string_view name, std::string_view stemName)
{
    if (!name.starts_with(stemName))
        return false;
    name.remove_prefix(stemName.size());
    if (!name.starts_with(kTemporaryEnding))
        return false;
    name.remove_prefix(kTemporaryEnding.size());
    if (name.empty())
        return true;
    if (name.size() != 1 + kRandomLength || name.front() != '.')
        return false;
    return std::all_of(name.begin() + 1, name.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

bool OlderThanProcess(const struct stat& status)
{
    return status.st_mtim.tv_sec < gProcessStart;
}

// Best effort: the renames of a folder reach the disk.
void SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

// Collects what is written and hands it to the descriptor in large pieces. Remembers the first
// failure; `room` simulates a full disk.
class SafeFile::Buffer : public std::streambuf
{
public:
    explicit Buffer(std::uint64_t room) : room_(room), data_(1 << 16)
    {
        setp(data_.data(), data_.data() + data_.size());
    }
    void Attach(int fd) { fd_ = fd; }
    int error() const { return error_; }

protected:
    int_type overflow(int_type c) override
    {
        if (!Drain())
            return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        if (static_cast<std::size_t>(count) < data_.size())
            return std::streambuf::xsputn(text, count);
        if (!Drain() || !WriteAll(text, static_cast<std::size_t>(count)))
            return 0;
        return count;
    }
    int sync() override { return Drain() ? 0 : -1; }

private:
    bool Drain()
    {
        const auto size = static_cast<std::size_t>(pptr() - pbase());
        setp(data_.data(), data_.data() + data_.size());
        return WriteAll(data_.data(), size);
    }
    bool WriteAll(const char* text, std::size_t size)
    {
        if (error_ != 0)
            return false;
        while (size > 0) {
            const auto allowed = static_cast<std::size_t>(std::min<std::uint64_t>(size, room_));
            if (allowed == 0) {
                error_ = errno = ENOSPC;
                return false;
            }
            const ssize_t written = ::write(fd_, text, allowed);
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                error_ = errno;
                return false;
            }
            text += written;
            size -= static_cast<std::size_t>(written);
            room_ -= static_cast<std::uint64_t>(written);
        }
        return true;
    }

    int fd_ = -1;
    std::uint64_t room_;
    int error_ = 0;
    std::vector<char> data_;
};

SafeFile::SafeFile(std::string path, SafeFileOptions options)
    : path_(std::move(path)), newMode_(options.newFileMode),
      buffer_(std::make_unique<Buffer>(options.failAfter)),
      stream_(std::make_unique<std::ostream>(buffer_.get()))
{
    if (options.ownFile) {
        // The name itself, never what a link there leads to: the rename replaces the name.
        target_ = path_;
        struct stat status
        {
        };
        if (::lstat(path_.c_str(), &status) == 0) {
            if (S_ISLNK(status.st_mode))
                throw SourceError(Step::Create, path_, "it is a symbolic link");
            if (S_ISDIR(status.st_mode))
                Throw(Step::Create, path_, EISDIR);
            if (!S_ISREG(status.st_mode))
                throw SourceError(Step::Create, path_, "not a regular file");
            TakeOver(status.st_mode, status.st_uid, status.st_gid);
        } else if (errno != ENOENT) {
            Throw(Step::Create, path_, errno);
        }
        CreateTemporary();
        buffer_->Attach(fd_);
        return;
    }
    // What the path leads to, every link followed by the system: a device, a FIFO or a pipe
    // (/dev/stdout) is written where it stands.
    struct stat status
    {
    };
    if (::stat(path_.c_str(), &status) == 0 && !S_ISREG(status.st_mode) &&
        !S_ISDIR(status.st_mode)) {
        target_ = path_;
        OpenDirect(S_ISFIFO(status.st_mode));
        buffer_->Attach(fd_);
        return;
    }
    target_ = FollowLinks(path_);
    if (::lstat(target_.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode))
            Throw(Step::Create, path_, EISDIR);
        if (S_ISREG(status.st_mode)) {
            TakeOver(status.st_mode, status.st_uid, status.st_gid);
        } else {
            OpenDirect(S_ISFIFO(status.st_mode));
        }
    } else if (errno != ENOENT) {
        Throw(Step::Create, path_, errno);
    }
    if (!direct_)
        CreateTemporary();
    buffer_->Attach(fd_);
}

// The regular file at the target is to be replaced, when it may be, by one like it.
void SafeFile::TakeOver(unsigned mode, long owner, long group)
{
    if (::access(target_.c_str(), W_OK) != 0)
        Throw(Step::Create, path_, errno);
    if ((mode & 0222) == 0)
        Throw(Step::Create, path_, EACCES);
    replaces_ = true;
    mode_ = mode & 07777;
    owner_ = owner;
    group_ = group;
}

SafeFile::~SafeFile()
{
    stream_.reset();
    if (fd_ >= 0)
        ::close(fd_);
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
}

// Without waiting: a FIFO that no process reads from is a failure, not a wait for ever. The
// writes then wait as usual while the reader catches up.
void SafeFile::OpenDirect(bool fifo)
{
    direct_ = true;
    fd_ = ::open(target_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0 && fifo && errno == ENXIO)
        throw SourceError(Step::Create, path_, "no process reads from it");
    if (fd_ < 0)
        Throw(Step::Create, path_, errno);
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags < 0 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int error = errno;
        ::close(std::exchange(fd_, -1));
        Throw(Step::Create, path_, error);
    }
}

void SafeFile::CreateTemporary()
{
    int error = 0;
    fd_ = CreateExclusive(target_, replaces_ ? 0600 : newMode_, temporary_, error);
    if (fd_ < 0)
        Throw(Step::Create, path_, error);
    if (replaces_) {
        // The owner first: changing it may clear the set-id bits that the mode then restores.
        // Only the superuser may give a file away; anyone else keeps at least the group.
        if (::fchown(fd_, static_cast<uid_t>(owner_), static_cast<gid_t>(group_)) != 0 &&
            ::fchown(fd_, static_cast<uid_t>(-1), static_cast<gid_t>(group_)) != 0) {
            // the new file is the writer's own; its permissions still follow the old one
        }
        if (::fchmod(fd_, static_cast<mode_t>(mode_)) != 0)
            ::fchmod(fd_, static_cast<mode_t>(mode_ & 0777));
    }
}

void SafeFile::Write(const std::function<void(std::ostream&)>& write)
{
    try {
        write(*stream_);
        stream_->flush();
    } catch (const SourceError& failure) {
        if (buffer_->error() != 0)
            Throw(Step::Write, path_, buffer_->error());
        throw SourceError(Step::Write, path_,
                          failure.reason().empty() ? failure.what() : failure.reason());
    }
    if (buffer_->error() != 0)
        Throw(Step::Write, path_, buffer_->error());
    if (!*stream_)
        Throw(Step::Write, path_, EIO);
}

void SafeFile::Commit(const std::string& backupPath)
{
    stream_->flush();
    if (buffer_->error() != 0)
        Throw(Step::Write, path_, buffer_->error());
    if (!*stream_)
        Throw(Step::Write, path_, EIO);
    // A device or a FIFO may not sync; a regular file must.
    if (::fsync(fd_) != 0 && !(direct_ && (errno == EINVAL || errno == EROFS || errno == ENOTSUP)))
        Throw(Step::Write, path_, errno);
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0 && errno != EINTR)
        Throw(Step::Write, path_, errno);
    if (direct_)
        return;
    if (!backupPath.empty() && replaces_ && backupPath != target_)
        ReplaceKeepingBackup(backupPath);
    else if (::rename(temporary_.c_str(), target_.c_str()) != 0)
        Throw(Step::Write, path_, errno);
    temporary_.clear();
    SyncFolder(Folder(target_));
}

// The previous file becomes the backup through a second name (a hard link), so the target never
// goes missing; where the file system has no hard links it is renamed, and renamed back on
// failure; where neither works the file is replaced without a backup. An older backup waits
// under a temporary name until the new file stands.
void SafeFile::ReplaceKeepingBackup(const std::string& backupPath)
{
    std::string older;
    struct stat status
    {
    };
    if (::lstat(backupPath.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode))
            Throw(Step::Write, backupPath, EISDIR);
        int error = 0;
        const int placeholder = CreateExclusive(backupPath, 0600, older, error);
        if (placeholder < 0)
            Throw(Step::Write, backupPath, error);
        ::close(placeholder);
        if (::rename(backupPath.c_str(), older.c_str()) != 0) {
            error = errno;
            ::unlink(older.c_str());
            Throw(Step::Write, backupPath, error);
        }
    } else if (errno != ENOENT) {
        Throw(Step::Write, backupPath, errno);
    }
    const auto restoreOlder = [&] {
        if (!older.empty())
            ::rename(older.c_str(), backupPath.c_str());
    };

    const bool linked = ::link(target_.c_str(), backupPath.c_str()) == 0;
    const bool moved = !linked && ::rename(target_.c_str(), backupPath.c_str()) == 0;
    if (!linked && !moved) {
        // No backup can be made: the older one stays, and the save goes on without one.
        restoreOlder();
        older.clear();
    }
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        const int error = errno;
        if (linked)
            ::unlink(backupPath.c_str());
        else if (moved)
            ::rename(backupPath.c_str(), target_.c_str());
        restoreOlder();
        Throw(Step::Write, path_, error);
    }
    if (!older.empty())
        ::unlink(older.c_str());
}

void RemoveStaleTemporaries(const std::string& path)
{
    std::string target;
    try {
        target = FollowLinks(path);
    } catch (const SourceError&) {
        return;
    }
    const std::string stem = TemporaryStem(target);
    const std::string folder = Folder(stem);
    const std::string stemName = stem.substr(FolderPrefix(stem).size());
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        return;
    DIR* entries = ::fdopendir(folderFd);
    if (!entries) {
        ::close(folderFd);
        return;
    }
    const uid_t user = ::geteuid();
    while (const dirent* entry = ::readdir(entries)) {
        if (!IsTemporaryName(entry->d_name, stemName))
            continue;
        struct stat status
        {
        };
        if (::fstatat(folderFd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode) && status.st_uid == user && status.st_nlink == 1 &&
            OlderThanProcess(status))
            ::unlinkat(folderFd, entry->d_name, 0);
    }
    ::closedir(entries);
}

void WriteFileSafely(const std::string& path, const std::function<void(std::ostream&)>& write,
                     SafeFileOptions options)
{
    SafeFile file(path, options);
    file.Write(write);
    file.Commit();
}

void WriteFileSafely(const std::string& path, std::string_view bytes, SafeFileOptions options)
{
    WriteFileSafely(
        path,
        [bytes](std::ostream& out) {
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        },
        options);
}

} // namespace zov
