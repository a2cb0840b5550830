/*
 * Checks how settings are read from and written to an INI file. The tests that need a file name
 * one in a temporary folder, build a SettingsFile on it, read through Read or the typed helpers,
 * and compare the file byte for byte after a write. Values live in the [ZOVCompiler] section, and
 * what stands in other sections must come through a write unchanged.
 */
#include "editing/app_settings.h"
#include "ui/settings_file.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace zov::ui {
namespace {

std::string Slurp(const std::string& path)
{
    // Binary mode keeps the line ends as they are on disk; a file that cannot be opened gives an
    // empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SettingsFile, LivesInTheConfigFolder)
{
    // getenv gives null when the variable is unset, so the assertion has to stop the test before a
    // std::string is built from it.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    ASSERT_TRUE(config);
    EXPECT_EQ(SettingsFile::DefaultPath(), std::string(config) + "/ZOV.INI");
}

TEST(SettingsFile, MissingFileGivesTheDefaults)
{
    QTemporaryDir folder;
    SettingsFile settings(folder.filePath(QStringLiteral("ZOV.INI")).toStdString());
    EXPECT_TRUE(ReadAutoCascade(settings));
    const FontRecord font = ReadDisplayFont(settings);
    EXPECT_EQ(font.faceName, "System");
    EXPECT_EQ(font.height, -13);
    EXPECT_EQ(font.weight, 700);
    EXPECT_EQ(font.italic, 0);
    EXPECT_EQ(settings.Read("88a_Header", ""), "");
}

TEST(SettingsFile, WritesAtOnceAndKeepsTheLinesItDoesNotOwn)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("ZOV.INI")).toStdString();
    // [Other] has a Cascade of its own, so a write that ignored sections would change the wrong
    // line. [Last] shows that a new key goes to the end of its section, not to the end of the
    // file.
    std::ofstream(path, std::ios::binary) << "; my own notes\n[Other]\nCascade=Off\n\n"
                                             "[ZOVCompiler]\nCascade=on\nQUEST.95A_Output=/a\n"
                                             "[Last]\nx=1\n";
    SettingsFile settings(path);
    EXPECT_FALSE(ReadAutoCascade(settings)); // "on" in lower case is not "On"
    EXPECT_EQ(settings.Read("quest.95a_output", ""), "/a");
    WriteAutoCascade(settings, true);
    settings.Write("Font", "Arial,-16,400,0");
    EXPECT_EQ(Slurp(path), "; my own notes\n[Other]\nCascade=Off\n\n"
                           "[ZOVCompiler]\nCascade=On\nQUEST.95A_Output=/a\nFont=Arial,-16,400,0\n"
                           "[Last]\nx=1\n");
    EXPECT_EQ(ReadDisplayFont(settings).faceName, "Arial");

    // All 100 characters reach the file, but Read hands back only the first 79.
    const std::string longValue(100, 'v');
    settings.Write("88a_Header", longValue);
    EXPECT_NE(Slurp(path).find(longValue), std::string::npos); // written whole
    EXPECT_EQ(settings.Read("88a_Header", ""), longValue.substr(0, 79));
}

TEST(SettingsFile, ASectionIsAddedWhenThereIsNone)
{
    QTemporaryDir folder;
    // The folder "sub" does not exist yet, so the expected text can only appear if it is created
    // along the way.
    const std::string path = folder.filePath(QStringLiteral("sub/ZOV.INI")).toStdString();
    SettingsFile settings(path);
    settings.Write("Cascade", "Off");
    EXPECT_EQ(Slurp(path), "[ZOVCompiler]\nCascade=Off\n");
}

} // namespace
} // namespace zov::ui
