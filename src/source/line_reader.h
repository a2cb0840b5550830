#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace zov {

class FileReader;

// Hands out the lines of a text one by one, without their line ends: a line ends at LF, and a
// CR right before it (or before the end of the text) is not part of the line. Lines are read
// whole, however long. Reads from memory or, through a buffer, from a stream or a file.
class LineReader
{
public:
    explicit LineReader(std::string_view text);
    explicit LineReader(std::istream& in);
    // The file's own failures to read throw its SourceError, which names the file.
    explicit LineReader(FileReader& file);

    // The next line, valid until the next call; false at the end of the text.
    // Throws SourceError when the stream fails to read.
    bool Next(std::string_view& line)
    {
        const std::size_t end = data_.find('\n');
        if (end == std::string_view::npos)
            return NextFromMore(line);
        Hand(line, end, end + 1);
        return true;
    }
    // Number of the line Next gave last, counting from 1.
    std::uint32_t lineNumber() const { return lineNumber_; }

private:
    // The line of the first `end` characters, which leaves with the `skip` first ones.
    void Hand(std::string_view& line, std::size_t end, std::size_t skip)
    {
        line = data_.substr(0, end);
        data_.remove_prefix(skip);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        ++lineNumber_;
    }
    bool NextFromMore(std::string_view& line);
    void Refill();
    std::size_t ReadMore(char* into, std::size_t room);

    std::istream* in_ = nullptr;
    FileReader* file_ = nullptr;
    std::vector<char> buffer_;
    std::string_view data_; // what is not handed out yet
    bool atEnd_ = false;
    std::uint32_t lineNumber_ = 0;
};

} // namespace zov
