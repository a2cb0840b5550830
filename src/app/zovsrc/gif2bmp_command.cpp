/*
 * Turns a GIF into a BMP in three steps: decode, build the whole BMP in memory, write it. The
 * output is not touched until the first two are done, so a refused picture leaves an existing file
 * as it was.
 */
#include "commands.h"

#include "image/display_bitmap.h"
#include "image/gif_picture.h"
#include "source/safe_file.h"
#include "source/source_error.h"

namespace zov::cli {

// zovsrc gif2bmp IN.gif OUT.bmp: the picture as the GIFa window shows it, as a BMP file.
int RunGif2Bmp(const Args& args, std::ostream&, std::ostream& err)
{
    std::vector<std::string> files;
    for (const std::string& arg : args) {
        if (arg.size() > 1 && arg.front() == '-')
            return Fail(err, "gif2bmp: unknown option '" + arg + "'");
        files.push_back(arg);
    }
    if (files.size() < 2)
        return Fail(err, files.empty() ? "gif2bmp: no IN.gif given" : "gif2bmp: no OUT.bmp given");
    // Names the first argument too many: for "a.gif b.bmp c d" that is "c".
    if (files.size() > 2)
        return Fail(err, "gif2bmp: only IN.gif and OUT.bmp, '" + files[2] + "' is one too many");
    const std::string& input = files[0];
    const std::string& output = files[1];

    const GifDecodeResult decoded = DecodeGifFile(input);
    if (decoded.status != GifStatus::Ok) {
        // Written without Fail: the message gets no "zovsrc: " prefix, and the status is 1 for a
        // refused input rather than 2.
        err << GifStatusMessage(decoded.status) << '\n';
        return 1;
    }
    const std::vector<std::uint8_t> bmp = BuildBmpFile(decoded.picture);

    try {
        WriteFileSafely(output,
                        std::string_view(reinterpret_cast<const char*>(bmp.data()), bmp.size()));
    } catch (const SourceError& error) {
        // Only a failed creation passes on the reason; a failure at a later step just names the
        // file.
        if (error.step() == SourceError::Step::Create)
            return Fail(err, "gif2bmp: cannot create '" + output + "': " + error.reason());
        return Fail(err, "gif2bmp: cannot write '" + output + "'");
    }
    return 0;
}

} // namespace zov::cli
