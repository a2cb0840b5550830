/*
 * Exercises the author's own list of words, kept in a text file with one word to a line. Load
 * reads the file and collects problems instead of failing; Add reads it again, appends the word
 * and reports through its result whether it was saved. A valid word that cannot be saved still
 * counts for the session. Each test starts with a fresh folder in which the list does not exist
 * yet.
 */
#include "proofing/word_list.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zov {
namespace {

using test::Put;
using test::Slurp;
namespace fs = std::filesystem;

class WordLists : public ::testing::Test
{
protected:
    test::TestFolder folder_{"zov-words"};
    // Has to stay below folder_: members are initialised in the order of their declaration, and
    // this path is built from the folder's.
    const std::string path_ = (folder_ / "config" / "ZOV-WORDS.dic").string();
};

TEST_F(WordLists, RoundTripThroughTheFile)
{
    WordList list = WordList::Load(path_); // neither the file nor its folder exists yet
    EXPECT_TRUE(list.problems().empty());
    std::string error;
    EXPECT_TRUE(list.Add("frotz", error)) << error;
    EXPECT_TRUE(list.Add("caf\xE9", error)) << error;
    // Adding a word already listed succeeds and writes no second line, as the file's contents
    // below show.
    EXPECT_TRUE(list.Add("frotz", error)) << error;
    EXPECT_EQ(Slurp(path_), "frotz\ncaf\xE9\n");

    const WordList again = WordList::Load(path_);
    EXPECT_TRUE(again.problems().empty());
    EXPECT_TRUE(again.Contains("caf\xE9"));
    EXPECT_TRUE(again.Contains("Frotz")); // at the start of a sentence
    // Only a capital first letter is forgiven. "FROTz" differs from "frotz" in more letters and
    // does not match.
    EXPECT_FALSE(again.Contains("FROTz"));
    EXPECT_FALSE(again.Contains("caf"));
}

TEST_F(WordLists, ReadsWhatPeopleWriteByHand)
{
    fs::create_directories(fs::path(path_).parent_path());
    // Holds a Windows line end, an empty line, blanks around a word and a last line without a line
    // end; none of them may end up in a word or count as a problem.
    Put(path_, "Zork\r\n\r\n  plugh \nrock'n'roll");
    const WordList list = WordList::Load(path_);
    EXPECT_TRUE(list.problems().empty());
    EXPECT_EQ(list.words(), (std::vector<std::string>{"Zork", "plugh", "rock'n'roll"}));
    EXPECT_FALSE(list.Contains("zork")); // a capital in the list is wanted
}

TEST_F(WordLists, AddingKeepsWhatAnotherEditorAddedMeanwhile)
{
    WordList list = WordList::Load(path_);
    std::string error;
    ASSERT_TRUE(list.Add("frotz", error)) << error;
    // Changes the file behind the loaded list. Writing out only the words in memory would lose
    // "xyzzy"; instead it stays in its place, and the list in memory learns it too.
    Put(path_, "frotz\nxyzzy\n");
    ASSERT_TRUE(list.Add("plugh", error)) << error;
    EXPECT_EQ(Slurp(path_), "frotz\nxyzzy\nplugh\n");
    EXPECT_TRUE(list.Contains("xyzzy"));
}

TEST_F(WordLists, ADamagedListIsReportedAndNeverWrittenOver)
{
    struct Case
    {
        std::string text;
        std::uint32_t line;
        std::string reason;
    };
    // The NUL case gives its length of 13, since a string built from a plain literal would end at
    // the NUL. The run of 101 letters is one longer than the limit.
    const std::vector<Case> cases = {
        {"frotz\nNew York\n", 2, "not a word"},
        {"frotz\nword/AB\n", 2, "not a word"},
        {std::string("fro\0tz\nplugh\n", 13), 1, "holds a NUL character"},
        {"frotz\n" + std::string(101, 'a') + "\n", 2, "longer than 100 characters"},
    };
    fs::create_directories(fs::path(path_).parent_path());
    for (const Case& each : cases) {
        SCOPED_TRACE(each.reason);
        Put(path_, each.text);
        WordList list = WordList::Load(path_);
        ASSERT_EQ(list.problems().size(), 1u);
        EXPECT_EQ(WordListProblemText(path_, list.problems()[0]),
                  path_ + ":" + std::to_string(each.line) + ": " + each.reason);
        EXPECT_TRUE(list.Contains(each.line == 1 ? "plugh" : "frotz")); // the rest is used

        std::string error;
        EXPECT_FALSE(list.Add("xyzzy", error));
        EXPECT_NE(error.find("kept as it is"), std::string::npos) << error;
        EXPECT_TRUE(list.Contains("xyzzy")); // for the session
        EXPECT_EQ(Slurp(path_), each.text);
    }
}

TEST_F(WordLists, AListThatCannotBeReadOrWrittenStaysAsItIs)
{
    fs::create_directories(path_); // a folder where the list should be
    WordList folder = WordList::Load(path_);
    ASSERT_EQ(folder.problems().size(), 1u);
    EXPECT_EQ(folder.problems()[0].line, 0u);
    std::string error;
    EXPECT_FALSE(folder.Add("frotz", error));
    EXPECT_TRUE(fs::is_directory(path_));
    // Removes only an empty folder, so this also relies on the failed Add having left nothing
    // inside.
    fs::remove(path_);

    // No write bit stops even the superuser.
    Put(path_, "frotz\n");
    fs::permissions(path_, fs::perms::owner_read);
    WordList readOnly = WordList::Load(path_);
    EXPECT_TRUE(readOnly.problems().empty());
    EXPECT_FALSE(readOnly.Add("xyzzy", error));
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    EXPECT_TRUE(readOnly.Contains("xyzzy"));
    EXPECT_EQ(Slurp(path_), "frotz\n");

    // Unlike "xyzzy", which is a word and only could not be saved, this is refused outright and is
    // not accepted for the session either.
    EXPECT_FALSE(readOnly.Add("two words", error));
    EXPECT_FALSE(readOnly.Contains("two words"));
}

TEST_F(WordLists, AListTheUserNamesMustExist)
{
    // With true as second argument a file that does not exist is a problem; without it, as in the
    // round trip above, it is simply an empty list.
    const WordList list = WordList::Load(path_, true);
    ASSERT_EQ(list.problems().size(), 1u);
    EXPECT_EQ(list.problems()[0].reason, "cannot open '" + path_ + "': No such file or directory");
}

} // namespace
} // namespace zov
