#include "source/whole_file.h"

#include "source/source_error.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace zov {
namespace {

class Descriptor
{
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

[[noreturn]] void Fail(const std::string& path, const std::string& reason)
{
    throw SourceError(CannotReadText(path, reason));
}

// A file that cannot be opened at all says so as it always did.
[[noreturn]] void FailToOpen(const std::string& path, const std::string& reason)
{
    throw SourceError("cannot open '" + path + "': " + reason);
}

std::unique_ptr<char[]> Allocate(const std::string& path, std::size_t size)
{
    // new char[0] is fine; one byte more never hurts and keeps the pointer non-null.
    std::unique_ptr<char[]> data(new (std::nothrow) char[size + 1]);
    if (!data)
        Fail(path, "out of memory");
    return data;
}

} // namespace

std::string CannotReadText(const std::string& path, const std::string& reason)
{
    return "cannot read '" + path + "': " + reason;
}

namespace {

std::optional<FileBytes> Read(const std::string& path, LinkRule links, bool mayBeMissing)
{
    int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    if (links == LinkRule::Refuse)
        flags |= O_NOFOLLOW;
    Descriptor file(::open(path.c_str(), flags));
    if (file.get() < 0) {
        const int error = errno;
        if (error == ELOOP && links == LinkRule::Refuse)
            Fail(path, "it is a symbolic link");
        if (error == ENOENT && mayBeMissing)
            return std::nullopt;
        FailToOpen(path, std::strerror(error));
    }
    struct stat status
    {
    };
    if (::fstat(file.get(), &status) != 0)
        Fail(path, std::strerror(errno));
    if (S_ISDIR(status.st_mode))
        Fail(path, "it is a directory");
    if (!S_ISREG(status.st_mode))
        Fail(path, "not a regular file");
    if (status.st_size < 0 || static_cast<unsigned long long>(status.st_size) > PTRDIFF_MAX / 2)
        Fail(path, "out of memory");

    // The size is only the first guess: a file that grows while it is read is read whole.
    std::size_t capacity = static_cast<std::size_t>(status.st_size);
    std::unique_ptr<char[]> data = Allocate(path, capacity);
    std::size_t size = 0;
    for (;;) {
        if (size == capacity) {
            // Read one byte past the expected end to see whether the file grew.
            char probe = 0;
            const ssize_t got = ::read(file.get(), &probe, 1);
            if (got == 0)
                break;
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                Fail(path, std::strerror(errno));
            }
            if (capacity > PTRDIFF_MAX / 4)
                Fail(path, "out of memory");
            const std::size_t grown = capacity < 65536 ? 65536 : capacity * 2;
            std::unique_ptr<char[]> bigger = Allocate(path, grown);
            std::memcpy(bigger.get(), data.get(), size);
            data = std::move(bigger);
            capacity = grown;
            data[size++] = probe;
            continue;
        }
        const ssize_t got = ::read(file.get(), data.get() + size, capacity - size);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            Fail(path, std::strerror(errno));
        }
        size += static_cast<std::size_t>(got);
    }
    return FileBytes(std::move(data), size);
}

} // namespace

FileBytes ReadWholeFile(const std::string& path, LinkRule links)
{
    return std::move(*Read(path, links, false));
}

std::optional<FileBytes> ReadWholeFileIfThere(const std::string& path, LinkRule links)
{
    return Read(path, links, true);
}

} // namespace zov
