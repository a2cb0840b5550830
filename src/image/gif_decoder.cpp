#include "image/gif_decoder.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace zov {
namespace {

constexpr std::size_t kFileBufferSize = 64 * 1024;
constexpr std::uint8_t kImageSeparator = 0x2C;

unsigned Le16(const std::uint8_t* bytes)
{
    return unsigned{bytes[0]} | unsigned{bytes[1]} << 8;
}

std::uint64_t Le64(const std::uint8_t* bytes)
{
    std::uint64_t value;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&value, bytes, sizeof value);
    } else {
        value = 0;
        for (int i = 7; i >= 0; --i)
            value = value << 8 | bytes[i];
    }
    return value;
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
    // Only a regular file is a picture: a folder holds none, and a FIFO would keep the reader
    // waiting for a writer that may never come.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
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

bool GifDecoder::Refill()
{
    if (!file_.is_open() || !file_)
        return false;
    file_.read(reinterpret_cast<char*>(buffer_.data()),
               static_cast<std::streamsize>(buffer_.size()));
    const auto got = static_cast<std::size_t>(file_.gcount());
    pos_ = buffer_.data();
    end_ = buffer_.data() + got;
    return got > 0;
}

int GifDecoder::ReadByte()
{
    if (pos_ == end_ && !Refill())
        return -1;
    return *pos_++;
}

bool GifDecoder::ReadBytes(std::uint8_t* out, std::size_t count)
{
    while (count > 0) {
        if (pos_ == end_ && !Refill())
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
        roots_[code] = suffix_[code] = static_cast<std::uint8_t>(code < colours ? code : 0);
        length_[code] = 1;
        source_[code] = roots_.data() + code;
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

std::size_t GifDecoder::TakePending(std::uint8_t* out, std::size_t count)
{
    const std::size_t n = std::min<std::size_t>(count, stackEnd_ - stackPos_);
    if (n > 0) {
        std::memcpy(out, stack_.data() + stackPos_, n);
        stackPos_ += static_cast<unsigned>(n);
    }
    return n;
}

void GifDecoder::ReadPixels(std::span<std::uint8_t> pixels)
{
    if (stage_ != Stage::Decoding) {
        std::fill(pixels.begin(), pixels.end(), std::uint8_t{0});
        return;
    }
    const std::size_t done = TakePending(pixels.data(), pixels.size());
    if (done < pixels.size())
        Decode<false>(pixels.data() + done, pixels.size() - done);
}

std::vector<std::uint8_t> GifDecoder::ReadPicture()
{
    const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    std::vector<std::uint8_t> pixels(count + kCopySlack);
    if (stage_ == Stage::Decoding) {
        const std::size_t done = TakePending(pixels.data(), count);
        if (done < count) {
            // Entries made before this call have no place in this buffer.
            std::fill(source_.begin() + clearCode_ + 2, source_.begin() + nextCode_, nullptr);
            Decode<true>(pixels.data() + done, count - done);
        }
    }
    pixels.resize(count);
    return pixels;
}

namespace {

// A string from where it was written before: 16 bytes at a time, as the source lies wholly
// before the destination (or in the root table) and both have room for the last 16 bytes.
inline void CopyString(std::uint8_t* dst, const std::uint8_t* src, unsigned size)
{
    for (unsigned done = 0; done < size; done += 16)
        std::memmove(dst + done, src + done, 16);
}

} // namespace

// The LZW loop. With kCopy each string is copied from where it was last written in `out`,
// which has kCopySlack bytes of room behind `count`; otherwise strings are built by walking
// the prefixes, and the part of a string that does not fit goes onto the stack.
template <bool kCopy> void GifDecoder::Decode(std::uint8_t* out, std::size_t count)
{
    std::uint8_t* const stop = out + count;

    // Copies of the members: stores through `out` could otherwise alias every one of them.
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
    const unsigned firstCodeSize = rootBits_ + 1;
    std::uint16_t* const prefix = prefix_.data();
    std::uint8_t* const suffix = suffix_.data();
    std::uint16_t* const length = length_.data();
    const std::uint8_t** const source = source_.data();
    std::uint8_t* const stack = stack_.data();
    // Where the old code's string begins when it was the last thing written (kCopy).
    const std::uint8_t* oldAt = nullptr;

    auto refill = [&] {
        pos_ = pos;
        const bool more = Refill();
        pos = pos_;
        end = end_;
        return more;
    };

    while (out < stop) {
        while (!ended && bitCount < codeSize) {
            if (blockLeft == 0) {
                if (pos == end && !refill()) {
                    ended = true;
                    break;
                }
                blockLeft = *pos++;
                if (blockLeft == 0) {
                    ended = true;
                    break;
                }
            }
            if (pos == end && !refill()) {
                ended = true;
                break;
            }
            // As many whole bytes of this sub-block as the bit buffer takes: mostly 6 or 7 in
            // one load, fewer near the end of a sub-block or of the read buffer.
            const unsigned room = (63 - bitCount) / 8;
            const auto available = static_cast<std::size_t>(end - pos);
            if (blockLeft >= 8 && available >= 8) {
                bits |= (Le64(pos) & ((std::uint64_t{1} << (8 * room)) - 1)) << bitCount;
                bitCount += 8 * room;
                pos += room;
                blockLeft -= room;
                continue;
            }
            const auto take =
                static_cast<unsigned>(std::min<std::size_t>({room, blockLeft, available}));
            for (unsigned i = 0; i < take; ++i) {
                bits |= std::uint64_t{pos[i]} << bitCount;
                bitCount += 8;
            }
            pos += take;
            blockLeft -= take;
        }
        if (ended && bitCount < codeSize) {
            std::fill(out, stop, std::uint8_t{0});
            out = stop;
            break;
        }
        unsigned code = static_cast<unsigned>(bits) & (codeLimit - 1);
        bits >>= codeSize;
        bitCount -= codeSize;

        if (code == clear) {
            next = clear + 2;
            codeSize = firstCodeSize;
            codeLimit = 1u << codeSize;
            old = kNoCode;
            continue;
        }
        if (code == endCode) {
            // An end code before the last pixel: one pixel 0, and decoding goes on.
            *out++ = 0;
            oldAt = nullptr;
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
            oldAt = nullptr;
            continue;
        }

        std::uint8_t* dst = out;
        if constexpr (!kCopy) {
            if (static_cast<std::size_t>(stop - out) < size)
                dst = stack;
        }
        const unsigned walkSize = length[walk];
        if (kCopy && source[walk] != nullptr) {
            CopyString(dst, source[walk], walkSize);
        } else {
            for (unsigned i = walkSize - 1; i > 0; --i) {
                dst[i] = suffix[walk];
                walk = prefix[walk];
            }
            dst[0] = suffix[walk];
        }
        if (size > walkSize)
            dst[walkSize] = dst[0];

        if (old != kNoCode && next < kTableSize) {
            prefix[next] = static_cast<std::uint16_t>(old);
            suffix[next] = dst[0];
            length[next] = static_cast<std::uint16_t>(length[old] + 1u);
            if constexpr (kCopy) // the old string and this one's first pixel, if side by side
                source[next] = oldAt;
            ++next;
            if (next >= codeLimit && codeSize < kMaxCodeSize) {
                ++codeSize;
                codeLimit <<= 1;
            }
        }
        old = code;

        if constexpr (kCopy) {
            oldAt = out;
            out += size;
        } else if (dst == out) {
            out += size;
        } else {
            const auto fits = static_cast<unsigned>(stop - out);
            std::memcpy(out, stack, fits);
            stackPos_ = fits;
            stackEnd_ = size;
            out = stop;
        }
    }
    if constexpr (kCopy) {
        // The end of a string that ran past the last pixel asked for, for NextPixel.
        if (out > stop) {
            stackEnd_ = static_cast<unsigned>(out - stop);
            stackPos_ = 0;
            std::memcpy(stack, stop, stackEnd_);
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
