#include "image/gif_decoder.h"

#include <algorithm>
#include <cstring>

namespace zov {
namespace {

constexpr std::size_t kFileBufferSize = 64 * 1024;
constexpr std::uint8_t kImageSeparator = 0x2C;

unsigned Le16(const std::uint8_t* bytes)
{
    return unsigned{bytes[0]} | unsigned{bytes[1]} << 8;
}

} // namespace

std::string_view GifStatusMessage(GifStatus status)
{
    switch (status) {
    case GifStatus::Ok:
        return {};
    case GifStatus::CannotOpen:
        return "The specified file does not exist.";
    case GifStatus::NotGif:
        return "The specified file does not appear to be in GIF format.";
    }
    return {};
}

GifDecoder::GifDecoder() = default;

GifDecoder::~GifDecoder() = default;

GifStatus GifDecoder::Open(const std::filesystem::path& path)
{
    Close();
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return GifStatus::CannotOpen;
    file_.open(path, std::ios::binary);
    if (!file_)
        return GifStatus::CannotOpen;
    buffer_.resize(kFileBufferSize);
    pos_ = end_ = buffer_.data();
    stage_ = Stage::Opened;
    const GifStatus status = CheckSignature();
    if (status == GifStatus::Ok && file_.bad())
        return GifStatus::CannotOpen;
    return status;
}

GifStatus GifDecoder::Open(std::span<const std::uint8_t> bytes)
{
    Close();
    pos_ = bytes.data();
    end_ = bytes.data() + bytes.size();
    stage_ = Stage::Opened;
    return CheckSignature();
}

GifStatus GifDecoder::CheckSignature()
{
    std::uint8_t signature[6];
    if (!ReadBytes(signature, sizeof signature))
        return file_.is_open() && file_.bad() ? GifStatus::CannotOpen : GifStatus::NotGif;
    return std::memcmp(signature, "GIF87a", sizeof signature) == 0 ? GifStatus::Ok
                                                                   : GifStatus::NotGif;
}

void GifDecoder::Close()
{
    if (file_.is_open())
        file_.close();
    file_.clear();
    buffer_.clear();
    buffer_.shrink_to_fit();
    pos_ = end_ = nullptr;
    stage_ = Stage::Closed;
    stackPos_ = stackEnd_ = 0;
}

bool GifDecoder::Refill(const std::uint8_t*& pos, const std::uint8_t*& end)
{
    if (!file_.is_open() || !file_)
        return false;
    file_.read(reinterpret_cast<char*>(buffer_.data()),
               static_cast<std::streamsize>(buffer_.size()));
    const auto got = static_cast<std::size_t>(file_.gcount());
    pos = buffer_.data();
    end = buffer_.data() + got;
    return got > 0;
}

int GifDecoder::ReadByte()
{
    if (pos_ == end_ && !Refill(pos_, end_))
        return -1;
    return *pos_++;
}

bool GifDecoder::ReadBytes(std::uint8_t* out, std::size_t count)
{
    while (count > 0) {
        if (pos_ == end_ && !Refill(pos_, end_))
            return false;
        const std::size_t n = std::min(count, static_cast<std::size_t>(end_ - pos_));
        std::memcpy(out, pos_, n);
        pos_ += n;
        out += n;
        count -= n;
    }
    return true;
}

bool GifDecoder::ReadScreenDescriptor()
{
    if (stage_ != Stage::Opened)
        return false;
    std::uint8_t descriptor[7];
    if (!ReadBytes(descriptor, sizeof descriptor))
        return false;
    const std::uint8_t flags = descriptor[4];
    if ((flags & 0x80) == 0)
        return false;
    colourBits_ = (flags & 0x07) + 1;
    const std::size_t colours = std::size_t{1} << colourBits_;
    std::uint8_t table[3 * 256];
    if (!ReadBytes(table, 3 * colours))
        return false;
    for (std::size_t i = 0; i < colours; ++i)
        colours_[i] = {table[3 * i], table[3 * i + 1], table[3 * i + 2]};
    stage_ = Stage::ScreenRead;
    return true;
}

bool GifDecoder::ReadImageDescriptor()
{
    if (stage_ != Stage::ScreenRead)
        return false;
    std::uint8_t descriptor[10];
    if (!ReadBytes(descriptor, sizeof descriptor) || descriptor[0] != kImageSeparator)
        return false;
    // Local colour table, interlace and the two bits after them.
    if ((descriptor[9] & 0xF0) != 0)
        return false;
    const unsigned width = Le16(descriptor + 5);
    const unsigned height = Le16(descriptor + 7);
    if (width == 0 || height == 0 || std::size_t{width} * height > kGifMaxPixels)
        return false;
    width_ = static_cast<int>(width);
    height_ = static_cast<int>(height);
    stage_ = Stage::ImageRead;
    return true;
}

std::span<const GifColour> GifDecoder::Colours() const
{
    if (colourBits_ == 0)
        return {};
    return std::span<const GifColour>(colours_).first(std::size_t{1} << colourBits_);
}

void GifDecoder::StartImage()
{
    if (stage_ != Stage::ImageRead)
        return;
    const int minimumCodeSize = ReadByte();
    dataEnded_ = minimumCodeSize < 0;
    rootBits_ = minimumCodeSize >= 2 && minimumCodeSize <= 8
                    ? static_cast<unsigned>(minimumCodeSize)
                    : static_cast<unsigned>(colourBits_);
    bitBuffer_ = 0;
    bitCount_ = 0;
    blockLeft_ = 0;
    stackPos_ = stackEnd_ = 0;
    // A root code beyond the colour table names no colour; it gives pixel 0.
    clearCode_ = 1u << rootBits_;
    const unsigned colours = 1u << colourBits_;
    for (unsigned code = 0; code < clearCode_; ++code) {
        suffix_[code] = static_cast<std::uint8_t>(code < colours ? code : 0);
        length_[code] = 1;
    }
    ResetTable();
    stage_ = Stage::Decoding;
}

void GifDecoder::ResetTable()
{
    endCode_ = clearCode_ + 1;
    nextCode_ = clearCode_ + 2;
    codeSize_ = rootBits_ + 1;
    codeLimit_ = 1u << codeSize_;
    oldCode_ = kNoCode;
}

std::uint8_t GifDecoder::NextPixel()
{
    if (stackPos_ < stackEnd_)
        return stack_[stackPos_++];
    std::uint8_t pixel = 0;
    ReadPixels({&pixel, 1});
    return pixel;
}

void GifDecoder::ReadPixels(std::span<std::uint8_t> pixels)
{
    std::uint8_t* out = pixels.data();
    std::size_t count = pixels.size();
    if (stage_ != Stage::Decoding) {
        std::fill_n(out, count, std::uint8_t{0});
        return;
    }
    if (stackPos_ < stackEnd_) {
        const std::size_t n = std::min<std::size_t>(count, stackEnd_ - stackPos_);
        std::memcpy(out, stack_.data() + stackPos_, n);
        stackPos_ += static_cast<unsigned>(n);
        out += n;
        count -= n;
    }

    // The loop works on copies: stores through `out` could otherwise alias every member.
    const std::uint8_t* pos = pos_;
    const std::uint8_t* end = end_;
    std::uint64_t bits = bitBuffer_;
    unsigned bitCount = bitCount_;
    unsigned blockLeft = blockLeft_;
    bool ended = dataEnded_;
    unsigned next = nextCode_;
    unsigned codeSize = codeSize_;
    unsigned codeLimit = codeLimit_;
    unsigned old = oldCode_;
    const unsigned clear = clearCode_;
    const unsigned endCode = endCode_;
    std::uint16_t* const prefix = prefix_.data();
    std::uint8_t* const suffix = suffix_.data();
    std::uint16_t* const length = length_.data();
    std::uint8_t* const stack = stack_.data();

    while (count > 0) {
        while (!ended && bitCount < codeSize) {
            if (blockLeft == 0) {
                if (pos == end && !Refill(pos, end)) {
                    ended = true;
                    break;
                }
                blockLeft = *pos++;
                if (blockLeft == 0) {
                    ended = true;
                    break;
                }
            }
            if (pos == end && !Refill(pos, end)) {
                ended = true;
                break;
            }
            // As many whole bytes of this sub-block as the bit buffer takes.
            const unsigned take = std::min<unsigned>(
                {(63 - bitCount) / 8, blockLeft, static_cast<unsigned>(end - pos)});
            for (unsigned i = 0; i < take; ++i) {
                bits |= std::uint64_t{pos[i]} << bitCount;
                bitCount += 8;
            }
            pos += take;
            blockLeft -= take;
        }
        if (ended && bitCount < codeSize) {
            std::fill_n(out, count, std::uint8_t{0});
            break;
        }
        unsigned code = static_cast<unsigned>(bits) & (codeLimit - 1);
        bits >>= codeSize;
        bitCount -= codeSize;

        if (code == clear) {
            next = clear + 2;
            codeSize = rootBits_ + 1;
            codeLimit = 1u << codeSize;
            old = kNoCode;
            continue;
        }
        if (code == endCode) {
            // An end code before the last pixel: one pixel 0, and decoding goes on.
            *out++ = 0;
            --count;
            continue;
        }

        unsigned size; // pixels of this code's string
        unsigned walk; // the code whose string is written first
        if (code < next) {
            size = length[code];
            walk = code;
        } else if (old != kNoCode) {
            // Not yet in the table (or beyond it): the string of the old code followed by its
            // own first pixel, which is the entry about to be made.
            size = length[old] + 1u;
            walk = old;
            code = next;
        } else {
            // Nothing to build it from.
            *out++ = 0;
            --count;
            continue;
        }

        std::uint8_t* const dst = size <= count ? out : stack;
        const unsigned walkSize = length[walk];
        for (unsigned i = walkSize - 1; i > 0; --i) {
            dst[i] = suffix[walk];
            walk = prefix[walk];
        }
        dst[0] = suffix[walk];
        if (size > walkSize)
            dst[walkSize] = dst[0];

        if (old != kNoCode && next < kTableSize) {
            prefix[next] = static_cast<std::uint16_t>(old);
            suffix[next] = dst[0];
            length[next] = static_cast<std::uint16_t>(length[old] + 1u);
            ++next;
            if (next >= codeLimit && codeSize < kMaxCodeSize) {
                ++codeSize;
                codeLimit <<= 1;
            }
        }
        old = code;

        if (dst == out) {
            out += size;
            count -= size;
        } else {
            std::memcpy(out, stack, count);
            stackPos_ = static_cast<unsigned>(count);
            stackEnd_ = size;
            out += count;
            count = 0;
        }
    }

    pos_ = pos;
    end_ = end;
    bitBuffer_ = bits;
    bitCount_ = bitCount;
    blockLeft_ = blockLeft;
    dataEnded_ = ended;
    nextCode_ = next;
    codeSize_ = codeSize;
    codeLimit_ = codeLimit;
    oldCode_ = old;
}

} // namespace zov
