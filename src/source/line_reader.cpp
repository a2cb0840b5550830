#include "source/line_reader.h"

#include "source/source_error.h"
#include "source/whole_file.h"

#include <algorithm>
#include <cstring>

namespace zov {
namespace {
constexpr std::size_t kChunk = 1 << 16;
}

LineReader::LineReader(std::string_view text) : data_(text), atEnd_(true) {}

LineReader::LineReader(std::istream& in) : in_(&in) {}

LineReader::LineReader(FileReader& file) : file_(&file) {}

std::size_t LineReader::ReadMore(char* into, std::size_t room)
{
    if (file_)
        return file_->Read(into, room);
    in_->read(into, static_cast<std::streamsize>(room));
    const auto got = static_cast<std::size_t>(in_->gcount());
    if (in_->bad())
        throw SourceError("read error");
    if (in_->eof())
        atEnd_ = true;
    return got;
}

void LineReader::Refill()
{
    // Keep what is left at the front, then read another chunk behind it.
    const std::size_t kept = data_.size();
    if (kept > 0 && data_.data() != buffer_.data())
        std::memmove(buffer_.data(), data_.data(), kept);
    if (buffer_.size() < kept + kChunk)
        buffer_.resize(std::max(buffer_.size() * 2, kept + kChunk));
    const std::size_t got = ReadMore(buffer_.data() + kept, buffer_.size() - kept);
    if (got == 0)
        atEnd_ = true;
    data_ = std::string_view(buffer_.data(), kept + got);
}

// The rest of the text holds no line end: more is read, or the rest is the last line.
bool LineReader::NextFromMore(std::string_view& line)
{
    std::size_t end = std::string_view::npos;
    while (end == std::string_view::npos && !atEnd_) {
        const std::size_t searched = data_.size();
        Refill();
        end = data_.find('\n', searched);
    }
    if (end != std::string_view::npos) {
        Hand(line, end, end + 1);
        return true;
    }
    if (data_.empty())
        return false;
    Hand(line, data_.size(), data_.size());
    return true;
}

} // namespace zov
