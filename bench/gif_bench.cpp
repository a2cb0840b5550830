// Decoding large GIF87a pictures: this decoder against giflib on the same files, in one run.
//
//   gif_bench [FOLDER]        pictures that ImageMagick's convert writes into FOLDER when they
//                             are missing (default: the system's temporary folder)
//   gif_bench FILE.gif...     the given pictures instead
//
// Each picture is decoded several times by each decoder from its file; the best time counts.
// Both decoders must give the same pixels, or the run fails.

#include "image/gif_picture.h"

#include <gif_lib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Decodes per picture and decoder. The first may wait for the disk; later ones usually find the
// file in the system's cache, and the best time leaves the slow ones out.
constexpr int kRuns = 7;

// A picture of the default set: its file name within the folder, and the arguments that Generate
// puts between `convert` and the output path.
struct Generated
{
    const char* name;
    const char* convertArguments;
};

// 6 megapixels each: a dithered, photo-like plasma (short strings, the hard case) and the same
// plasma without dithering (longer strings), at 16 and 256 colours.
const Generated kGenerated[] = {
    {"plasma-dithered-4bit.gif", "-seed 7 -size 3000x2000 plasma:fractal -colors 16"},
    {"plasma-dithered-8bit.gif", "-seed 7 -size 3000x2000 plasma:fractal -colors 256"},
    {"plasma-smooth-4bit.gif",
     "-seed 7 -size 3000x2000 plasma:fractal -blur 0x8 +dither -colors 16"},
    {"plasma-smooth-8bit.gif",
     "-seed 7 -size 3000x2000 plasma:fractal -blur 0x8 +dither -colors 256"},
};

// Decodes the first image of the file to one colour index per pixel. Any failure gives an empty
// vector, which main counts as a difference.
std::vector<std::uint8_t> DecodeWithGiflib(const fs::path& path)
{
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    if (!gif)
        return {};
    std::vector<std::uint8_t> pixels;
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    // Extensions may stand before the image; they have to be read past to reach its descriptor.
    // The trailer ends the search in a file without an image.
    while (DGifGetRecordType(gif, &type) == GIF_OK && type != IMAGE_DESC_RECORD_TYPE &&
           type != TERMINATE_RECORD_TYPE) {
        GifByteType* extension = nullptr;
        int code = 0;
        if (type != EXTENSION_RECORD_TYPE || DGifGetExtension(gif, &code, &extension) != GIF_OK)
            break;
        // giflib sets `extension` to null at the block that ends the extension, which is the
        // normal way out of this loop.
        while (extension && DGifGetExtensionNext(gif, &extension) == GIF_OK) {
        }
    }
    if (type == IMAGE_DESC_RECORD_TYPE && DGifGetImageDesc(gif) == GIF_OK) {
        const auto count = static_cast<std::size_t>(gif->Image.Width) *
                           static_cast<std::size_t>(gif->Image.Height);
        pixels.resize(count);
        // Asks for the whole picture as one line, 6,000,000 pixels for 3000x2000, so giflib's time
        // holds no call per row.
        if (DGifGetLine(gif, pixels.data(), static_cast<int>(count)) != GIF_OK)
            pixels.clear();
    }
    DGifCloseFile(gif, &error);
    return pixels;
}

std::vector<std::uint8_t> DecodeWithZov(const fs::path& path)
{
    return zov::DecodeGifFile(path).picture.indices;
}

// The time covers the whole call: opening and reading the file, decoding, and putting the result
// in place of the last run's. `pixels` keeps the result of the final run for main to compare.
template <typename Decode>
double BestMilliseconds(Decode decode, const fs::path& path, std::vector<std::uint8_t>& pixels)
{
    double best = 1e300;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = Clock::now();
        pixels = decode(path);
        const std::chrono::duration<double, std::milli> took = Clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

// Adds the default pictures to `pictures` in table order. A file that is already there is taken as
// it is, so after a change to its arguments it must be deleted to be written anew.
bool Generate(const fs::path& folder, std::vector<fs::path>& pictures)
{
    for (const Generated& picture : kGenerated) {
        const fs::path path = folder / picture.name;
        if (!fs::exists(path)) {
            std::printf("writing %s with ImageMagick\n", path.c_str());
            // The GIF87: prefix makes ImageMagick write the older GIF format, whatever it would
            // choose from the file name.
            const std::string command = std::string("convert ") + picture.convertArguments +
                                        " GIF87:'" + path.string() + "'";
            if (std::system(command.c_str()) != 0) {
                std::fprintf(stderr, "gif_bench: '%s' failed\n", command.c_str());
                return false;
            }
        }
        pictures.push_back(path);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<fs::path> pictures;
    fs::path folder = fs::temp_directory_path() / "zov-gif-bench";
    // A folder matters only when no picture is named, and the last folder given counts. Any
    // argument that is not an existing folder is taken for a picture.
    for (int i = 1; i < argc; ++i) {
        const fs::path arg(argv[i]);
        if (fs::is_directory(arg))
            folder = arg;
        else
            pictures.push_back(arg);
    }
    if (pictures.empty()) {
        fs::create_directories(folder);
        if (!Generate(folder, pictures))
            return 1;
    }

    std::printf("%-28s %6s %5s %8s %9s %9s %7s\n", "picture", "Mpx", "bits", "file MB", "zov ms",
                "giflib ms", "ratio");
    bool allSame = true;
    double zovTotal = 0, giflibTotal = 0;
    for (const fs::path& path : pictures) {
        // Reads the headers only, outside the timed runs, for the size and colour bits in the
        // table. The screen descriptor comes before the image descriptor in the file, so the calls
        // keep that order.
        zov::GifDecoder header;
        zov::GifStatus status = header.Open(path);
        if (status == zov::GifStatus::Ok &&
            (!header.ReadScreenDescriptor() || !header.ReadImageDescriptor()))
            status = zov::GifStatus::NotGif;
        if (status != zov::GifStatus::Ok) {
            std::fprintf(stderr, "gif_bench: %s: %s\n", path.c_str(),
                         std::string(zov::GifStatusMessage(status)).c_str());
            return 1;
        }
        std::vector<std::uint8_t> ours, theirs;
        const double giflibMs = BestMilliseconds(DecodeWithGiflib, path, theirs);
        const double zovMs = BestMilliseconds(DecodeWithZov, path, ours);
        // Two failed decodes would compare equal as empty vectors, hence the test for empty.
        const bool same = !ours.empty() && ours == theirs;
        // A difference does not stop the run: the other pictures are still measured, and the exit
        // code tells at the end.
        allSame = allSame && same;
        zovTotal += zovMs;
        giflibTotal += giflibMs;
        const double megapixels =
            static_cast<double>(header.PictureWidth()) * header.PictureHeight() / 1e6;
        // The ratio is giflib's time over ours: 30 ms against 15 ms prints 2.00x, and above 1 this
        // decoder is the faster.
        std::printf("%-28s %6.2f %5d %8.2f %9.2f %9.2f %6.2fx%s\n", path.filename().c_str(),
                    megapixels, header.ColourBits(), static_cast<double>(fs::file_size(path)) / 1e6,
                    zovMs, giflibMs, giflibMs / zovMs, same ? "" : "  PIXELS DIFFER");
    }
    // The ratio of the sums, so slow pictures weigh more: 10 and 60 ms against 10 and 20 ms gives
    // 2.33, not the mean of 1 and 3.
    std::printf("total: zov %.2f ms, giflib %.2f ms, giflib / zov = %.2f\n", zovTotal, giflibTotal,
                giflibTotal / zovTotal);
    return allSame ? 0 : 1;
}
