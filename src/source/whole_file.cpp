/*
 * Opens files by descriptor and reads them whole into one heap buffer. Both whole-file functions
 * construct a FileReader, which opens the path and checks what it found, and then pass it to
 * ReadRest, which reads until the end. An absent file can be reported as an empty optional; other
 * failures to open or read are thrown as SourceError.
 */
#include "source/whole_file.h"

#include "source/source_error.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace zov {
namespace {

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

FileReader::FileReader(const std::string& path, LinkRule links) : FileReader(path, links, nullptr)
{
}

FileReader::FileReader(const std::string& path, LinkRule links, bool* missing) : path_(path)
{
    // O_NOCTTY keeps a terminal from becoming the controlling one before the type check below
    // refuses it.
    int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    if (links == LinkRule::Refuse)
        flags |= O_NOFOLLOW;
    fd_ = ::open(path.c_str(), flags);
    if (fd_ < 0) {
        // Saved at once, because later calls may change errno.
        const int error = errno;
        // When links are followed, ELOOP means too many of them, and the system's reason is
        // reported instead.
        if (error == ELOOP && links == LinkRule::Refuse)
            Fail(path, "it is a symbolic link");
        if (error == ENOENT && missing) {
            *missing = true;
            // fd_ stays -1, so the destructor closes nothing; the caller must test the flag before
            // any Read.
            return;
        }
        FailToOpen(path, std::strerror(error));
    }
    // The destructor does not run when this constructor throws, so the descriptor is closed here.
    try {
        struct stat status
        {
        };
        if (::fstat(fd_, &status) != 0)
            Fail(path, std::strerror(errno));
        if (S_ISDIR(status.st_mode))
            Fail(path, "it is a directory");
        if (!S_ISREG(status.st_mode))
            Fail(path, "not a regular file");
        expectedSize_ = status.st_size < 0 ? 0 : static_cast<std::uint64_t>(status.st_size);
    } catch (...) {
        ::close(fd_);
        throw;
    }
}

FileReader::~FileReader()
{
    if (fd_ >= 0)
        ::close(fd_);
}

std::size_t FileReader::Read(char* into, std::size_t room)
{
    for (;;) {
        const ssize_t got = ::read(fd_, into, room);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            Fail(path_, std::strerror(errno));
    }
}

namespace {

// The rest of an opened file, whole.
FileBytes ReadRest(FileReader& file)
{
    const std::string& path = file.path();
    // Compared before the cast to size_t, which could cut a large size short on a 32-bit platform.
    if (file.expectedSize() > PTRDIFF_MAX / 2)
        Fail(path, "out of memory");

    // The size is only the first guess: a file that grows while it is read is read whole.
    std::size_t capacity = static_cast<std::size_t>(file.expectedSize());
    std::unique_ptr<char[]> data = Allocate(path, capacity);
    std::size_t size = 0;
    for (;;) {
        // A read with no room would return 0, just like the end of the file, hence the separate
        // byte. If 100 bytes were expected and the file now has 150, the probe takes byte 101, the
        // buffer grows to 65536, the probe lands at index 100 and the loop reads the other 49.
        if (size == capacity) {
            // Read one byte past the expected end to see whether the file grew.
            char probe = 0;
            if (file.Read(&probe, 1) == 0)
                break;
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
        const std::size_t got = file.Read(data.get() + size, capacity - size);
        // A file that shrank ends here, with size counting only the bytes really read.
        if (got == 0)
            break;
        size += got;
    }
    return FileBytes(std::move(data), size);
}

} // namespace

FileBytes ReadWholeFile(const std::string& path, LinkRule links)
{
    FileReader file(path, links);
    return ReadRest(file);
}

std::optional<FileBytes> ReadWholeFileIfThere(const std::string& path, LinkRule links)
{
    bool missing = false;
    FileReader file(path, links, &missing);
    if (missing)
        return std::nullopt;
    return ReadRest(file);
}

} // namespace zov
