/*
 * Drives the built zovsrc through a shell and compares its exit status, standard output and
 * standard error with exact expected text. The fixture gives each test a temporary folder that
 * holds both the settings and the captured streams, so tests plant a word list or ZOV.INI there
 * before calling Run. The spell tests share one expected report and derive shorter ones from it.
 * Status 0 means nothing was found, 1 that misspellings were printed and 2 that the command could
 * not do its work.
 */
#include "support/files.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

namespace zov::cli {
namespace {

using test::Put;
using test::Slurp;
namespace fs = std::filesystem;

// status is the program's exit code, or -1 when it did not end by exiting, for example when a
// signal killed it.
struct Outcome
{
    int status;
    std::string out;
    std::string err;
};

// zovsrc as a script runs it, with a settings folder of the test's own (no ZOV.INI, no word list
// unless the test puts them there) and the dictionaries where Debian installs them.
class ProofingCommands : public ::testing::Test
{
protected:
    // `environment` is placed after env's own options, so a NAME=VALUE given there takes effect
    // even for ZOV_DICTIONARY_PATH, which -u has just removed. Nothing is quoted: paths and
    // arguments must hold no spaces or shell characters. Both capture files are overwritten by the
    // next run, so their text is read into the Outcome at once.
    Outcome Run(const std::string& arguments, const std::string& environment = {})
    {
        const std::string command =
            "env -u ZOV_DICTIONARY_PATH XDG_CONFIG_HOME=" + config_.string() + " " + environment +
            " " + ZOVSRC_PATH + " " + arguments + " >" + (folder_ / "out").string() + " 2>" +
            (folder_ / "err").string();
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(folder_ / "out"),
                Slurp(folder_ / "err")};
    }

    // The order of these members matters: config_ is built from folder_ and found_ from typos_,
    // and members are initialised in the order they are declared.
    test::TestFolder folder_{"zovsrc-proofing"};
    const fs::path config_ = folder_ / "config";
    const std::string typos_ = std::string(ZOV_TEST_DATA_DIR) + "/proofing/typos.95a";
    // Every misspelt occurrence in file order, the long line of 6 cut in two when it was read,
    // the hint's last line after the picture it embeds; not the link's path, not the comment
    // line, not "LOOK", "N", "MAP.GIF", "isn't", "12" or "1994".
    const std::string found_ =
        typos_ + ":1: \"Qest\" (Est, Nest, Rest, Test, Lest, Gest)\n" + typos_ +
        ":3: \"follw\" (foll, follow, folly, foll w)\n" + typos_ +
        ":6: \"caf\xE9\" (cafe, caff)\n" + typos_ +
        ":6: \"rooom\" (room, roo om, roo-om, roo, rom)\n" + typos_ +
        ":6: \"wrod\" (word, rod, trod, wood, prod, w rod)\n" + typos_ +
        ":7: \"opn\" (op, on, open, ope, ops, opt)\n" + typos_ +
        ":9: \"celar\" (clear, velar, cellar, cesar, cedar, cellular)\n" + typos_ +
        ":11: \"undr\" (under, undo, sundry)\n" + typos_ + ":11: \"undr\" (under, undo, sundry)\n" +
        typos_ + ":12: \"strat\" (start, stray, stat, strati, strait, strata)\n" + typos_ +
        ":15: \"Pellarin\" (Pelerine)\n" + typos_ +
        ":16: \"copyrite\" (co pyrite, co-pyrite, copy rite, copy-rite, copywriter, pyrite)\n" +
        typos_ + ":16: \"Pellarin\" (Pelerine)\n";
};

TEST_F(ProofingCommands, SpellPrintsEveryMisspeltOccurrence)
{
    const Outcome run = Run("spell " + typos_);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, found_);
    EXPECT_EQ(run.err, "");
}

TEST_F(ProofingCommands, SpellTakesTheEditorsWordListOrTheOneNamed)
{
    // The settings folder does not exist until a test creates it; the other tests run without one.
    fs::create_directories(config_);
    Put(config_ / "ZOV-WORDS.dic", "Pellarin\ncopyrite\n");
    Outcome run = Run("spell " + typos_);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, found_.substr(0, found_.find(typos_ + ":15:")));
    fs::remove(config_ / "ZOV-WORDS.dic");
    // A folder under the list's name cannot be read as a list. That is a warning, not a failure:
    // the whole report is still printed and the status stays 1 rather than 2.
    fs::create_directories(config_ / "ZOV-WORDS.dic");
    run = Run("spell " + typos_);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, found_);
    EXPECT_EQ(run.err, "zovsrc: spell: cannot read '" + (config_ / "ZOV-WORDS.dic").string() +
                           "': it is a directory (the list is left out)\n");

    // These eleven words cover all that found_ reports, so nothing is left to print and the status
    // drops to 0.
    const fs::path words = Put(folder_ / "words.dic", "Qest\nfollw\ncaf\xE9\nrooom\nwrod\nopn\n"
                                                      "celar\nundr\nstrat\nPellarin\ncopyrite\n");
    run = Run("spell --words " + words.string() + " " + typos_);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");

    // A damaged list is said to be so; its words count all the same.
    Put(words, "Qest\nfollw caf\xE9\nrooom\nwrod\nopn\ncelar\nundr\nstrat\nPellarin\ncopyrite\n");
    run = Run("spell --words " + words.string() + " " + typos_);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, typos_ + ":3: \"follw\" (foll, follow, folly, foll w)\n" + typos_ +
                           ":6: \"caf\xE9\" (cafe, caff)\n");
    EXPECT_EQ(run.err,
              "zovsrc: spell: " + words.string() + ":2: not a word (the line is left out)\n");
}

TEST_F(ProofingCommands, SpellFailsWithoutItsFilesOrADictionary)
{
    const std::string missing = (folder_ / "missing.95a").string();
    struct Case
    {
        std::string arguments;
        std::string environment;
        std::string err;
    };
    // The rows cover a missing input file, a missing word list, a dictionary folder without en_US,
    // an unknown language, an option without its value, no file and an unknown option. The third
    // row shows that ZOV_DICTIONARY_PATH takes the place of the default folder, since the message
    // names the folder it was given.
    const std::vector<Case> cases = {
        {"spell " + missing, "",
         "zovsrc: cannot open '" + missing + "': No such file or directory\n"},
        {"spell --words " + missing + " " + typos_, "",
         "zovsrc: cannot open '" + missing + "': No such file or directory\n"},
        {"spell " + typos_, "ZOV_DICTIONARY_PATH=" + folder_.path().string(),
         "zovsrc: spell: no dictionary for 'en_US' in " + folder_.path().string() + "\n"},
        {"spell --lang xx_XX " + typos_, "",
         "zovsrc: spell: no dictionary for 'xx_XX' in /usr/share/hunspell\n"},
        {"spell --lang", "", "zovsrc: spell: --lang needs a value\n"},
        {"spell", "", "zovsrc: spell: no FILE given\n"},
        {"spell --fast " + typos_, "", "zovsrc: spell: unknown option '--fast'\n"},
    };
    for (const Case& each : cases) {
        const Outcome run = Run(each.arguments, each.environment);
        EXPECT_EQ(run.status, 2) << each.arguments;
        EXPECT_EQ(run.out, "") << each.arguments;
        EXPECT_EQ(run.err, each.err) << each.arguments;
    }
}

TEST_F(ProofingCommands, SpellUsesTheLanguageChosenInTheEditor)
{
    // The language in the settings is one without a dictionary, so the first run can fail only if
    // the setting was read. The second run shows that --lang wins over it.
    fs::create_directories(config_);
    Put(config_ / "ZOV.INI", "[Spelling]\nLanguage=xx_XX\n");
    Outcome run = Run("spell " + typos_);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "zovsrc: spell: no dictionary for 'xx_XX' in /usr/share/hunspell\n");
    run = Run("spell --lang en_US " + typos_);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, found_);
}

TEST_F(ProofingCommands, StatsPrintsTheFigures)
{
    // With a single question in the file, the least, median and most hint counts are the same
    // figure, 3.
    const Outcome run = Run("stats " + typos_);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "subjects: 1\n"
                       "questions: 1\n"
                       "hints-least: 3\n"
                       "hints-median: 3\n"
                       "hints-most: 3\n"
                       "one-hint-questions: 0\n"
                       "words: 83\n"
                       "pictures: 1\n"
                       "links: 1\n"
                       "sounds: 0\n"
                       "possible-spoilers: 0\n");
    EXPECT_EQ(run.err, "");

    // Failures follow the same rule as in spell: status 2, nothing on standard output and the
    // reason on standard error.
    const std::string missing = (folder_ / "missing.95a").string();
    const Outcome failed = Run("stats " + missing);
    EXPECT_EQ(failed.status, 2);
    EXPECT_EQ(failed.out, "");
    EXPECT_EQ(failed.err, "zovsrc: cannot open '" + missing + "': No such file or directory\n");
    EXPECT_EQ(Run("stats").status, 2);
}

} // namespace
} // namespace zov::cli
