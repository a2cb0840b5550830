/*
 * Checks spelling from single lines up to a whole outline, and the dictionaries behind it. A line
 * is cut into words by its form, the checker looks each word up in a Hunspell dictionary and in
 * the words accepted by the author, and what is wrong comes back as offsets into the line. Tests
 * of the fixture use the installed en_US dictionary, while those on encodings and folders write
 * tiny dictionaries of their own into temporary folders. The checker keeps state between calls,
 * namely accepted words and suggestions already worked out, so the order of calls inside a test
 * matters.
 */
#include "model/document.h"
#include "model/hunk.h"
#include "proofing/hunspell_dictionary.h"
#include "proofing/misspellings.h"
#include "proofing/prose_words.h"
#include "proofing/spell_checker.h"
#include "source/line_reader.h"
#include "source/source_reader.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zov {
namespace {

using test::Put;
using test::TestFolder;

std::unique_ptr<Dictionary> EnglishDictionary()
{
    // EXPECT rather than ASSERT, since ASSERT returns without a value and so cannot stand in a
    // function that returns one. When the dictionary does not open, the caller gets a null pointer
    // along with the failure.
    std::string error;
    auto dictionary = OpenDictionary("en_US", {std::string(kDictionaryFolder)}, error);
    EXPECT_TRUE(dictionary) << error << " (hunspell-en-us is in scripts/debian-packages)";
    return dictionary;
}

std::vector<std::string> Misspelt(SpellChecker& checker, std::string_view line, LineForm form)
{
    // The spans hold only offsets and lengths, so the words are cut out of the same line that was
    // searched.
    std::vector<WordSpan> spans;
    FindMisspeltWords(line, form, checker, spans);
    std::vector<std::string> words;
    for (const WordSpan& span : spans)
        words.emplace_back(line.substr(span.offset, span.length));
    return words;
}

class Spelling : public ::testing::Test
{
protected:
    // GoogleTest builds the fixture anew for each test, so a word ignored in one test is still
    // misspelt in the next. The word list is empty and has no file behind it.
    SpellChecker checker_{EnglishDictionary(), WordList()};
};

TEST_F(Spelling, TheDictionaryFlagsOnlyMisspeltProse)
{
    struct Case
    {
        const char* line;
        LineForm form;
        std::vector<std::string> misspelt;
    };
    const std::vector<Case> cases = {
        {">> Have you lookd under teh mat?", LineForm::HintText, {"lookd", "teh"}},
        {">> HUNK", LineForm::HintText, {}},
        {"Type LOOK, then XYZZY and N", LineForm::Text, {}},
        {"isn't it, don't you, John's", LineForm::Text, {}},
        {"is'nt", LineForm::Text, {"is'nt"}},
        {"well-known but well-wrod", LineForm::Text, {"well-wrod"}},
        {"the 3rd room in 1994, 12b", LineForm::Text, {}},
        {"see CELLR.GIF or c:\\zov\\cellr.gif", LineForm::Text, {}},
        // Checked whole, never as "caf": the dictionary lacks the accented form.
        {"a caf\xE9 and a cafe", LineForm::Text, {"caf\xE9"}},
        {"copyright=Thiss is mine", LineForm::InfoKey, {"Thiss"}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(Misspelt(checker_, each.line, each.form), each.misspelt) << each.line;
}

TEST_F(Spelling, SuggestsAtMostSixTheLikeliestFirst)
{
    // Held as a reference through the two other lookups below, so the last check also shows that
    // adding more answers does not move this one in memory.
    const std::vector<std::string>& wrod = checker_.Suggestions("wrod");
    ASSERT_FALSE(wrod.empty());
    EXPECT_EQ(wrod.front(), "word");
    EXPECT_LE(checker_.Suggestions("strat").size(), kMostSuggestions);
    EXPECT_EQ(checker_.Suggestions("caf\xE9").front(), "cafe");
    // An answer asked for again is the one kept.
    EXPECT_EQ(&checker_.Suggestions("wrod"), &wrod);
}

TEST_F(Spelling, IgnoredAndAddedWordsAreRightWithACapitalToo)
{
    // Both forms are wrong at first, which proves that the later change comes from Ignore and not
    // from the dictionary. Accepting "frotz" covers "Frotz" but no other ending, so "frotzes"
    // stays misspelt.
    EXPECT_TRUE(checker_.IsMisspelt("frotz"));
    EXPECT_TRUE(checker_.IsMisspelt("Frotz"));
    checker_.Ignore("frotz");
    EXPECT_FALSE(checker_.IsMisspelt("frotz"));
    EXPECT_FALSE(checker_.IsMisspelt("Frotz"));
    EXPECT_TRUE(checker_.IsMisspelt("frotzes"));

    std::string error;
    // False says only that nothing was saved; the word is accepted all the same, as the next line
    // shows.
    EXPECT_FALSE(checker_.AddToWordList("Zork", error)); // no file: for the session
    EXPECT_FALSE(checker_.IsMisspelt("Zork"));
    EXPECT_TRUE(checker_.IsMisspelt("zork")); // the list has it with a capital only
}

// What the editor keeps while the author works: the suggestions already asked for, when another
// word is accepted, and the words ignored, when the language changes.
TEST_F(Spelling, AcceptingAWordOrChangingTheLanguageKeepsWhatStillHolds)
{
    // KnownSuggestions only looks up what has been asked for before and gives null otherwise; it
    // is Suggestions that does the work and keeps the answer.
    EXPECT_EQ(checker_.KnownSuggestions("wrod"), nullptr);
    // A copy, not a reference, so the comparison below would notice if accepting a word changed
    // the kept answer.
    const std::vector<std::string> wrod = checker_.Suggestions("wrod");
    checker_.Ignore("frotz");
    ASSERT_NE(checker_.KnownSuggestions("wrod"), nullptr);
    EXPECT_EQ(*checker_.KnownSuggestions("wrod"), wrod);
    EXPECT_TRUE(checker_.IsMisspelt("wrod"));

    // The other language knows the single word "wrod", which turns the verdicts round: "wrod" is
    // now right and "word" wrong. "Frotz" is in neither dictionary, so it passes only because the
    // ignored words outlive the change.
    TestFolder folder("zov-other-language");
    Put(folder / "xx_XX.aff", "SET ISO8859-1\n");
    Put(folder / "xx_XX.dic", "1\nwrod\n");
    std::string error;
    checker_.SetDictionary(OpenDictionary("xx_XX", {folder.path().string()}, error));
    EXPECT_TRUE(checker_.HasDictionary()) << error;
    EXPECT_FALSE(checker_.IsMisspelt("wrod"));
    EXPECT_TRUE(checker_.IsMisspelt("word"));
    EXPECT_FALSE(checker_.IsMisspelt("Frotz"));
    EXPECT_EQ(checker_.KnownSuggestions("word"), nullptr);
}

TEST_F(Spelling, FindsEveryMisspeltWordOfTheOutlineInOrder)
{
    // Offsets count from the start of the title or the stored text, without indentation or
    // backquote but with the hint marker. In ">> Under teh mat." the marker and its blank take 3
    // characters and "Under " takes 6, so "teh" stands at 9. The picture's file name MAPP.GIF is
    // not reported, though its title "Mapp" is.
    Document document;
    const std::string text = "[SUBJ] Tutorial Qest\n"
                             "  [COMM] Welcome\n"
                             "    `Read only wrod for wrod.\n"
                             "  [HINT] How do I opn it?\n"
                             "    `>> Under teh mat.\n"
                             "    >> [GIFA] Mapp\n"
                             "      C:\\ZOV\\MAPP.GIF\n"
                             "[INFO] -\n"
                             "  `copyright=Thiss is mine.\n";
    LineReader lines(text);
    ReadDocument(document, lines);
    // Text lines and child hunks share one member list. In the hint, member 0 is the line and
    // member 1 the picture, which is why "teh" is expected at member 0.
    const Hunk& root = *document.root;
    const Hunk& comment = *root.members()[0].hunk();
    const Hunk& hint = *root.members()[1].hunk();
    const Hunk& picture = *hint.members()[1].hunk();

    const std::vector<Misspelling> found = FindMisspellings(*document.root, checker_);
    std::vector<std::tuple<const Hunk*, std::size_t, std::size_t, std::string>> got;
    for (const Misspelling& each : found)
        got.emplace_back(each.hunk, each.member, each.offset, each.word);
    // Stands in place of a member index when the word is in the hunk's title.
    const std::size_t title = Misspelling::kTitle;
    EXPECT_EQ(got, (decltype(got){{&root, title, 9, "Qest"},
                                  {&comment, 0, 10, "wrod"},
                                  {&comment, 0, 19, "wrod"},
                                  {&hint, title, 9, "opn"},
                                  {&hint, 0, 9, "teh"},
                                  {&picture, title, 0, "Mapp"}}));

    // Six misspellings make five findings, because the second "wrod" in the same comment is
    // dropped. The finding at index 1 follows "Qest" from the root's title and names its hunk by
    // the title "Welcome".
    const std::vector<Misspelling> findings = SpellingFindings(*document.root, checker_);
    ASSERT_EQ(findings.size(), 5u); // "wrod" once for its hunk
    EXPECT_EQ(SpellingFindingText(findings[1], checker_),
              "SPELL \"Welcome\": \"wrod\" (word, rod, trod, wood, prod, w rod)");

    // The info hunk is searched by a call of its own, and "Thiss" is absent from the outline's
    // results above. The key and its equals sign take 10 characters, hence offset 10.
    const std::vector<Misspelling> info = FindMisspellingsInInfo(*document.infoHunk, checker_);
    ASSERT_EQ(info.size(), 1u);
    EXPECT_EQ(info[0].word, "Thiss");
    EXPECT_EQ(info[0].offset, 10u);
}

TEST(MisspeltWordText, HasNoEmptyParentheses)
{
    EXPECT_EQ(MisspeltWordText("wrod", {"word", "ward"}), "\"wrod\" (word, ward)");
    EXPECT_EQ(MisspeltWordText("xq", {}), "\"xq\"");
}

// Dictionaries keep their words in encodings of their own; what crosses into the program is
// Latin-1, and a suggestion Latin-1 cannot hold is left out rather than garbled.
TEST(DictionaryEncodings, WordsCrossAsLatin1BothWays)
{
    struct Encoding
    {
        const char* name;
        const char* cafe;   // "café"
        const char* oeuvre; // "œuvre", beyond Latin-1; empty where the encoding lacks it too
    };
    const std::vector<Encoding> encodings = {
        {"UTF-8", "caf\xC3\xA9", "\xC5\x93uvre"},
        {"ISO8859-1", "caf\xE9", ""},
        {"ISO8859-15", "caf\xE9", "\xBDuvre"},
    };
    for (const Encoding& encoding : encodings) {
        SCOPED_TRACE(encoding.name);
        TestFolder folder("zov-dictionary");
        const std::string oeuvre = encoding.oeuvre;
        // TRY lists the letters Hunspell tries when it looks for suggestions, so the accented
        // letter is there to lead from "cafe" to the stored word.
        Put(folder / "xx_XX.aff",
            std::string("SET ") + encoding.name + "\nTRY " + encoding.cafe + oeuvre + "eo\n");
        // The first line of a .dic file is its word count: 2 with the second word, 1 without it.
        Put(folder / "xx_XX.dic", std::string(oeuvre.empty() ? "1\n" : "2\n") + encoding.cafe +
                                      "\n" + (oeuvre.empty() ? "" : oeuvre + "\n"));
        std::string error;
        auto dictionary = OpenDictionary("xx_XX", {folder.path().string()}, error);
        ASSERT_TRUE(dictionary) << error;
        // The question is in Latin-1 whatever the file's encoding. For the UTF-8 dictionary the
        // single byte E9 has to become C3 A9 before the lookup, and the suggestion has to come
        // back as E9.
        EXPECT_TRUE(dictionary->Knows("caf\xE9"));
        EXPECT_FALSE(dictionary->Knows("cafe"));
        EXPECT_EQ(dictionary->Suggest("cafe"), std::vector<std::string>{"caf\xE9"});
        // In ISO8859-15 the byte BD is the oe ligature, but in Latin-1 it is the one-half sign.
        // Passing the byte on unconverted would offer a word that begins with a fraction.
        EXPECT_EQ(dictionary->Suggest("ouvre"), std::vector<std::string>{});
    }
}

TEST(DictionaryFolders, WithoutADictionaryNothingOpensAndSaysWhy)
{
    TestFolder empty("zov-no-dictionary");
    const std::vector<std::string> folders = {empty.path().string()};
    EXPECT_TRUE(InstalledLanguages(folders).empty());
    std::string error;
    EXPECT_FALSE(OpenDictionary("en_US", folders, error));
    EXPECT_EQ(error, "no dictionary for 'en_US' in " + empty.path().string());
    SpellChecker without(nullptr, WordList()); // spelling is off, nothing else breaks
    EXPECT_FALSE(without.IsMisspelt("wrod"));
    EXPECT_TRUE(without.Suggestions("wrod").empty());
    // A language names two files in the folder, nothing outside it.
    Put(empty / "x.aff", "SET UTF-8\n");
    Put(empty / "x.dic", "0\n");
    EXPECT_EQ(InstalledLanguages(folders), std::vector<std::string>{"x"});
    // This path leads back into the same folder, where x.aff and x.dic do exist, so the refusal is
    // due to the form of the name and not to absent files.
    EXPECT_FALSE(OpenDictionary("../" + empty.path().filename().string() + "/x", folders, error));
}

TEST(DictionaryFolders, ComeFromTheEnvironmentOrWhereDebianPutsThem)
{
    const std::string variable(kDictionaryPathVariable);
    ::unsetenv(variable.c_str());
    EXPECT_EQ(DictionaryFolders(), std::vector<std::string>{std::string(kDictionaryFolder)});
    ::setenv(variable.c_str(), "/one::/two", 1);
    // The value is split at colons, and the empty part between the two adjoining ones gives no
    // folder.
    EXPECT_EQ(DictionaryFolders(), (std::vector<std::string>{"/one", "/two"}));
    ::unsetenv(variable.c_str());
    const std::vector<std::string> installed = InstalledLanguages(DictionaryFolders());
    EXPECT_NE(std::find(installed.begin(), installed.end(), "en_US"), installed.end());
}

} // namespace
} // namespace zov
