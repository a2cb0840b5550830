// zovsrc html: where the page goes, the pictures it lists on standard error, its exit statuses.

#include "app/zovsrc/commands.h"

#include "png_builder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <sstream>

namespace zov::cli {
namespace {

namespace fs = std::filesystem;

struct Outcome
{
    // The defaulted comparison lets a test state exit status, output and errors as one expected
    // value, so unexpected text on either stream fails it too.
    int status;
    std::string out;
    std::string err;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

Outcome Zovsrc(const Args& args)
{
    // The command runs inside the test process, with string streams in place of standard output
    // and standard error.
    std::ostringstream out, err;
    const int status = RunZovsrc(args, out, err);
    return {status, out.str(), err.str()};
}

class HtmlCommand : public ::testing::Test
{
protected:
    HtmlCommand()
    {
        // The members are already initialised when the constructor's body runs, so folder_ can be
        // used here although it is declared further down. The outlines name this file in other
        // letter cases.
        fs::create_directories(folder_ / "pics");
        test::WriteFileBytes(folder_ / "pics" / "Map.gif", test::BuildStripedGif(4, 4));
    }
    std::string Source(const std::string& text)
    {
        // Each call writes over the same file, so a path returned earlier then leads to the newer
        // text.
        test::Put(folder_ / "quest.95a", text);
        return (folder_ / "quest.95a").string();
    }

    test::TestFolder folder_{"publish-command"};
};

TEST_F(HtmlCommand, AllPicturesFoundExitsZero)
{
    const std::string file = Source("[SUBJ] R\n  [GIFA] map\n    C:\\ZOV\\PICS\\MAP.GIF\n");
    // The outline has no hints to open, so --open-all changes nothing here and the run without it
    // below can be expected to give the identical page.
    const Outcome run =
        Zovsrc({"html", file, "--open-all", "-o", (folder_ / "page.html").string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    const std::string page = test::Slurp(folder_ / "page.html");
    EXPECT_TRUE(page.starts_with("<!DOCTYPE html>\n"));
    EXPECT_NE(page.find("<img src=\"data:image/gif;base64,"), std::string::npos);
    // Without -o the page goes to standard output.
    EXPECT_EQ(Zovsrc({"html", file}), (Outcome{0, page, ""}));
}

TEST_F(HtmlCommand, MissingPicturesAreListedAndExitOne)
{
    const std::string file = Source("[SUBJ] R\n"
                                    "  [GIFA] gone\n    C:\\ZOV\\GONE.GIF\n"
                                    "  [HYPE] \"P\"\n    ART\\P.PNG\n"
                                    "    [OVER] o\n      1 2\n      pics\\map.gif\n");
    // Run as a program: the lines are what other tools read.
    const fs::path page = folder_ / "page.html", err = folder_ / "err";
    const int raw = std::system(
        (std::string(ZOVSRC_PATH) + " html " + file + " -o " + page.string() + " 2>" + err.string())
            .c_str());
    // std::system returns a wait status, not the exit code. Only a normal exit has a code to take
    // out of it, so that is asserted first.
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 1);
    EXPECT_EQ(test::Slurp(err),
              file + ":3: picture \"C:\\ZOV\\GONE.GIF\" not found\n" + file +
                  ":5: picture \"ART\\P.PNG\" not found\n" + file +
                  ":8: picture \"pics\\map.gif\" not shown: The specified file does not appear "
                  "to be in PNG format.\n");
    EXPECT_TRUE(test::Slurp(page).ends_with("</html>\n")); // the page is written all the same

    // A picture found but refused is listed, yet is no missing one.
    const std::string refused = Source("[SUBJ] R\n  [HYPE] P\n    pics/Map.gif\n");
    EXPECT_EQ(Zovsrc({"html", refused, "-o", page.string()}).status, 0);
}

TEST_F(HtmlCommand, WhatCannotBeReadOrWrittenExitsTwo)
{
    const std::string file = Source("[SUBJ] R\n");
    const fs::path nowhere = folder_ / "no-such-folder" / "page.html";
    const Outcome unwritable = Zovsrc({"html", file, "-o", nowhere.string()});
    EXPECT_EQ(unwritable.status, 2);
    EXPECT_TRUE(unwritable.err.starts_with("zovsrc: cannot write '" + nowhere.string() + "': "))
        << unwritable.err;
    // The missing folder is not created to make room for the page.
    EXPECT_FALSE(fs::exists(nowhere));

    const std::string missing = (folder_ / "none.95a").string();
    EXPECT_EQ(
        Zovsrc({"html", missing}),
        (Outcome{2, "", "zovsrc: cannot open '" + missing + "': No such file or directory\n"}));

    // Each of these is turned down with status 2, nothing on standard output and a message that
    // names the command.
    const std::pair<Args, std::string> refusals[] = {
        {{"html"}, "zovsrc: html: no FILE given\n"},
        {{"html", file, "-o"}, "zovsrc: html: -o needs a file name\n"},
        {{"html", "--all", file}, "zovsrc: html: unknown option '--all'\n"},
        {{"html", file, file}, "zovsrc: html: only one FILE, '" + file + "' is one too many\n"},
    };
    for (const auto& [args, message] : refusals)
        EXPECT_EQ(Zovsrc(args), (Outcome{2, "", message}));
}

TEST_F(HtmlCommand, Help)
{
    // Searched for within the whole help text, so the other commands can change without touching
    // this test.
    EXPECT_NE(Zovsrc({"--help"}).out.find("  html FILE [-o OUT] [--open-all]\n"),
              std::string::npos);
}

} // namespace
} // namespace zov::cli
