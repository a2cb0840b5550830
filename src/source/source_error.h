#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace zov {

// A source file that cannot be opened, read, written or closed.
class SourceError : public std::runtime_error
{
public:
    // Where a failed write stopped: before anything was written (the file could not be created,
    // or may not be replaced), or while writing and putting the new file in place.
    enum class Step : std::uint8_t
    {
        Other,
        Create,
        Write
    };

    using std::runtime_error::runtime_error;

    // A file that could not be written: what() reads "cannot write 'PATH': REASON".
    SourceError(Step step, std::string path, std::string reason)
        : std::runtime_error("cannot write '" + path + "': " + reason), step_(step),
          path_(std::move(path)), reason_(std::move(reason))
    {
    }

    Step step() const { return step_; }
    // The file and the system's reason; empty for errors made from a message alone.
    const std::string& path() const { return path_; }
    const std::string& reason() const { return reason_; }

private:
    Step step_ = Step::Other;
    std::string path_;
    std::string reason_;
};

} // namespace zov
