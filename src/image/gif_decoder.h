#pragma once

// A GIF87a decoder for one picture: signature, logical screen descriptor with the global
// colour table, the first image descriptor and the LZW-compressed pixel data. Files that need
// more (the 89a version, a local colour table, interlaced rows, extension blocks before the
// image) are refused as not in GIF format.
//
// The steps are used in this order: Open, ReadScreenDescriptor, ReadImageDescriptor,
// StartImage, then the pixels row by row from the top (NextPixel, or ReadPixels for many at
// once), Close. A step called out of order fails (header steps) or gives pixels 0.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string_view>
#include <vector>

namespace zov {

enum class GifStatus
{
    Ok,
    CannotOpen, // the file cannot be opened or read
    NotGif,     // the signature, screen descriptor or image descriptor was refused
};

// The text the user is shown for a refusal; empty for Ok.
std::string_view GifStatusMessage(GifStatus status);

struct GifColour
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const GifColour&, const GifColour&) = default;
};

// The largest picture accepted, in pixels (8192 by 8192); a larger one counts as not in GIF
// format, so a header alone can never make the decoder allocate more.
inline constexpr std::size_t kGifMaxPixels = std::size_t{1} << 26;

class GifDecoder
{
public:
    GifDecoder();
    ~GifDecoder();
    GifDecoder(const GifDecoder&) = delete;
    GifDecoder& operator=(const GifDecoder&) = delete;

    // Opens the file, or takes bytes that the caller keeps alive until Close, and checks that
    // they begin with "GIF87a". A directory counts as a file that cannot be opened.
    GifStatus Open(const std::filesystem::path& path);
    GifStatus Open(std::span<const std::uint8_t> bytes);

    // False when there is no global colour table or the file ends inside the descriptor.
    bool ReadScreenDescriptor();
    // False unless the image separator follows the colour table directly and the image has
    // no local colour table, is not interlaced, has the two reserved flags clear and a size
    // of 1 to kGifMaxPixels pixels.
    bool ReadImageDescriptor();

    // Begins the pixel data. Codes start at the size that the file's minimum code size byte
    // gives when it lies between 2 and 8, else at ColourBits() + 1 bits.
    void StartImage();

    // The colour index of the next pixel, always below Colours().size(). Once the data ends
    // (the empty sub-block, or the end of the file) every further pixel is 0.
    std::uint8_t NextPixel();
    // The next pixels.size() pixels, as that many calls of NextPixel would give them.
    void ReadPixels(std::span<std::uint8_t> pixels);
    // The next width times height pixels (right after StartImage: the whole picture), as
    // ReadPixels gives them, but faster: each string is copied from where it was written last.
    std::vector<std::uint8_t> ReadPicture();

    void Close();

    int PictureWidth() const { return width_; }
    int PictureHeight() const { return height_; }
    int ColourBits() const { return colourBits_; }
    // The global colour table: 2 to the power ColourBits() entries.
    std::span<const GifColour> Colours() const;

private:
    enum class Stage
    {
        Closed,
        Opened,
        ScreenRead,
        ImageRead,
        Decoding,
    };

    static constexpr unsigned kTableSize = 4096;
    static constexpr unsigned kMaxCodeSize = 12;
    static constexpr unsigned kNoCode = kTableSize;
    // Room that ReadPicture leaves behind the last pixel: a whole string and one 16-byte copy.
    static constexpr std::size_t kCopySlack = kTableSize + 16;

    GifStatus CheckSignature();
    bool Refill();
    int ReadByte();
    bool ReadBytes(std::uint8_t* out, std::size_t count);
    void ResetTable();
    std::size_t TakePending(std::uint8_t* out, std::size_t count);
    template <bool kCopy> void Decode(std::uint8_t* out, std::size_t count);

    Stage stage_ = Stage::Closed;

    // Input: either the whole of the caller's bytes, or a file read through buffer_.
    std::ifstream file_;
    std::vector<std::uint8_t> buffer_;
    const std::uint8_t* pos_ = nullptr;
    const std::uint8_t* end_ = nullptr;

    int colourBits_ = 0;
    std::array<GifColour, 256> colours_{};
    int width_ = 0;
    int height_ = 0;

    // LZW state. Entries below the clear code stand for themselves; the others are built from
    // a shorter entry (prefix) and one more pixel (suffix). Length is the entry's pixel count.
    unsigned rootBits_ = 0;
    unsigned clearCode_ = 0;
    unsigned endCode_ = 0;
    unsigned nextCode_ = 0;
    unsigned codeSize_ = 0;
    unsigned codeLimit_ = 0;
    unsigned oldCode_ = kNoCode;
    std::array<std::uint16_t, kTableSize> prefix_{};
    std::array<std::uint8_t, kTableSize> suffix_{};
    std::array<std::uint16_t, kTableSize> length_{};
    // For ReadPicture: where each entry's pixels were last written, or null when they never
    // stood together; the root codes point into roots_, which has room for a 16-byte copy.
    std::array<const std::uint8_t*, kTableSize> source_{};
    std::array<std::uint8_t, 256 + 16> roots_{};

    std::uint64_t bitBuffer_ = 0;
    unsigned bitCount_ = 0;
    unsigned blockLeft_ = 0;
    bool dataEnded_ = false;

    // Pixels of a string that did not fit into the caller's span, handed out first next time.
    std::array<std::uint8_t, kTableSize> stack_{};
    unsigned stackPos_ = 0;
    unsigned stackEnd_ = 0;
};

} // namespace zov
