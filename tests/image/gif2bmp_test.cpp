// zovsrc gif2bmp as a program: the file it writes, its messages and exit statuses.

#include "gif_builder.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace zov {
namespace {

using test::Slurp;

using test::Bytes;

// Runs the built zovsrc program through the shell and checks what a caller sees of it: the exit
// status, both output streams and the file written. Gif2Bmp builds the command line, sends the
// streams to the files stdout and stderr in the test's own folder and reads them back into an
// Outcome, so those two names are taken in that folder. The tests tell three statuses apart: 0
// with no output for a converted picture, 1 for a refused input and 2 for bad arguments or an
// output that cannot be written.
struct Outcome
{
    int status = -1;
    std::string out;
    std::string err;
};

// zovsrc gif2bmp with the given arguments, each quoted for the shell.
Outcome Gif2Bmp(const test::TempFolder& folder, const std::vector<std::string>& args)
{
    // Single quotes keep spaces and shell characters literal, so no path or argument may itself
    // contain a single quote.
    std::string command = std::string("'") + ZOVSRC_PATH + "' gif2bmp";
    for (const std::string& arg : args)
        command += " '" + arg + "'";
    command += " >'" + (folder / "stdout").string() + "' 2>'" + (folder / "stderr").string() + "'";
    const int raw = std::system(command.c_str());
    Outcome run;
    // std::system gives a wait status, not the exit code, hence the macros; -1 equals no status
    // the tests expect.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = Slurp(folder / "stdout");
    run.err = Slurp(folder / "stderr");
    return run;
}

bool IsOneLine(const std::string& text)
{
    // The empty check must stay: for empty text size() - 1 wraps round to npos, which is also what
    // find returns.
    return !text.empty() && text.find('\n') == text.size() - 1;
}

TEST(Gif2Bmp, WritesTheDisplayableBitmapAsBmpFile)
{
    test::TempFolder folder("gif2bmp-ok");
    // 3 by 2, two colours (0, 255, 0) and (1, 254, 3); rows 0 1 0 and 1 1 0.
    test::GifLayout gif;
    gif.colourBits = 1;
    gif.width = 3;
    gif.height = 2;
    // 4 is the clear code and 5 the end code, as one colour bit still gets a minimum code size of
    // 2; the six codes between are the pixels, top row first.
    gif.data = test::PackCodes(2, {4, 0, 1, 0, 1, 1, 0, 5});
    test::WriteFileBytes(folder / "in.gif", test::BuildGif(gif));

    const Outcome run =
        Gif2Bmp(folder, {(folder / "in.gif").string(), (folder / "out.bmp").string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    // clang-format off
    const Bytes expected = {
        'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 62, 0, 0, 0,   // file size 70, rows at 62
        40, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 1, 0, 8, 0,  // size, width, height, planes, bits
        0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,   // compression, image size, resolutions
        2, 0, 0, 0, 2, 0, 0, 0,                           // colours used and important
        0, 255, 0, 0, 3, 254, 1, 0,                       // blue, green, red, 0
        1, 1, 0, 0, 0, 1, 0, 0,                           // bottom row first
    };
    // clang-format on
    EXPECT_EQ(test::ReadFileBytes(folder / "out.bmp"), expected);
}

TEST(Gif2Bmp, RefusedPicturesGiveTheWindowsMessages)
{
    test::TempFolder folder("gif2bmp-refused");
    const std::filesystem::path data = ZOV_IMAGE_DATA_DIR;
    struct Case
    {
        std::filesystem::path input;
        const char* message;
    };
    const Case cases[] = {
        {folder / "missing.gif", "The specified file does not exist.\n"},
        {data / "version-89a.gif", "The specified file does not appear to be in GIF format.\n"},
        {data / "interlaced.gif", "The specified file does not appear to be in GIF format.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.string());
        const auto output = folder / "out.bmp";
        const Outcome run = Gif2Bmp(folder, {c.input.string(), output.string()});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, c.message);
        EXPECT_EQ(run.out, "");
        // All cases share one output name, so a file left by one refusal would also fail the cases
        // after it.
        EXPECT_FALSE(std::filesystem::exists(output));
    }
}

TEST(Gif2Bmp, BadArgumentsAndUnwritableOutput)
{
    test::TempFolder folder("gif2bmp-args");
    const std::string input = std::string(ZOV_IMAGE_DATA_DIR) + "/three-wide-3x5.gif";
    // The input decodes, so each failure comes from the arguments or the output: too few, too
    // many, an option, a missing folder, a folder as the file, and a device that opens but fails
    // writes as if full.
    const std::vector<std::string> cases[] = {
        {},
        {input},
        {input, "a.bmp", "b.bmp"},
        {"-x", input, "a.bmp"},
        {input, (folder / "no-such-folder" / "out.bmp").string()},
        {input, folder.path().string()},
        {input, "/dev/full"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        if (args.size() == 2 && args[1] == "/dev/full" && !std::filesystem::exists("/dev/full"))
            continue;
        const Outcome run = Gif2Bmp(folder, args);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(IsOneLine(run.err)) << run.err;
        // rfind from position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(run.err.rfind("zovsrc: gif2bmp: ", 0), 0u) << run.err;
    }
}

} // namespace
} // namespace zov
