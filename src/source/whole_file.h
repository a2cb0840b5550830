#pragma once

// Reading a whole file at once. Every file the programs read whole (a document, the hunk
// clipboard, a file to insert, a recovery copy, the settings file) comes through here, so that
// none of them can block on a FIFO, run out of memory unreported or read a device for ever.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zov {

// The bytes of a file.
class FileBytes
{
public:
    FileBytes() = default;
    FileBytes(std::unique_ptr<char[]> data, std::size_t size) : data_(std::move(data)), size_(size)
    {
    }

    std::string_view view() const { return {data_.get(), size_}; }
    std::size_t size() const { return size_; }
    // Hands the bytes over (to keep the lines of a document where they were read).
    std::unique_ptr<char[]> release()
    {
        size_ = 0;
        return std::move(data_);
    }

private:
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
};

enum class LinkRule : std::uint8_t
{
    Follow, // a symbolic link is followed to the file it leads to
    Refuse  // a symbolic link is refused (files of the editor's own, which nobody links to)
};

// A file opened for reading as ReadWholeFile opens it, read from the front piece by piece (a
// document, whose lines need not all be in memory at once).
class FileReader
{
public:
    // Opens the file and looks at it; throws SourceError as ReadWholeFile does.
    explicit FileReader(const std::string& path, LinkRule links = LinkRule::Follow);
    ~FileReader();
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    // Reads up to `room` bytes into `into`; 0 at the end of the file. Throws SourceError:
    // "cannot read 'PATH': REASON" with the system's reason.
    std::size_t Read(char* into, std::size_t room);
    // The size of the file when it was opened: where its end is expected.
    std::uint64_t expectedSize() const { return expectedSize_; }
    const std::string& path() const { return path_; }

private:
    friend std::optional<FileBytes> ReadWholeFileIfThere(const std::string& path, LinkRule links);
    // With `missing`, a path under which there is no file sets it instead of throwing.
    FileReader(const std::string& path, LinkRule links, bool* missing);

    std::string path_;
    int fd_ = -1;
    std::uint64_t expectedSize_ = 0;
};

// Reads the whole file. It is opened without waiting (a FIFO without a writer never blocks) and
// refused unless it is a regular file. Throws SourceError: "cannot open 'PATH': REASON" with the
// system's reason when it cannot be opened, otherwise "cannot read 'PATH': REASON" with the
// system's reason, "it is a directory", "not a regular file", "it is a symbolic link"
// (LinkRule::Refuse) or "out of memory".
FileBytes ReadWholeFile(const std::string& path, LinkRule links = LinkRule::Follow);
// The same, but nothing when there is no file under the path (a symbolic link that leads nowhere
// included, when links are followed).
std::optional<FileBytes> ReadWholeFileIfThere(const std::string& path,
                                              LinkRule links = LinkRule::Follow);

// The message of a file that cannot be read.
std::string CannotReadText(const std::string& path, const std::string& reason);

} // namespace zov
