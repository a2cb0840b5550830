/*
 * Checks that the spelling language is kept as one entry of [Spelling], with en_US when it is
 * missing or empty, and that the word list lies beside the settings file.
 */
#include "editing/settings_file.h"
#include "editing/spelling_settings.h"
#include "support/files.h"

#include <gtest/gtest.h>

namespace zov {
namespace {

TEST(SpellingSettings, TheLanguageStaysInItsSectionBesideTheOtherEntries)
{
    test::TestFolder folder("zov-spelling-settings");
    const std::string path = (folder / "ZOV.INI").string();
    SettingsFile settings(path);
    EXPECT_EQ(ReadSpellingLanguage(settings), "en_US");

    // Put on disk after settings was made, so the write below has to take in these newer lines.
    test::Put(path, "[ZOVCompiler]\nCascade=Off\n[Spelling]\nProblems=On\nlanguage=\n");
    EXPECT_EQ(ReadSpellingLanguage(settings), "en_US"); // an empty choice is none
    WriteSpellingLanguage(settings, "de_DE");
    EXPECT_EQ(test::Slurp(path),
              "[ZOVCompiler]\nCascade=Off\n[Spelling]\nProblems=On\nlanguage=de_DE\n");
    EXPECT_EQ(ReadSpellingLanguage(settings), "de_DE");

    EXPECT_EQ(WordListPath(path), (folder / "ZOV-WORDS.dic").string());
}

} // namespace
} // namespace zov
