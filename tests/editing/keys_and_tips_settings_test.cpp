#include "editing/key_settings.h"
#include "editing/settings_file.h"
#include "editing/tips.h"
#include "support/files.h"

#include <gtest/gtest.h>

namespace zov {
namespace {

// Standard Keys and the tips given each keep a section of their own: off and not given until the
// user chose or saw them, read in any letter case as a person may write them, and written in
// place beside every other line of the file.
TEST(KeysAndTipsSettings, KeepTheirSectionsBesideTheOtherLines)
{
    test::TestFolder folder("zov-keys-tips-settings");
    const std::string path = (folder / "ZOV.INI").string();
    SettingsFile settings(path);
    EXPECT_FALSE(ReadStandardKeys(settings));

    test::Put(path, "[ZOVCompiler]\nCascade=Off\n[keys]\nOther=1\n STANDARD = on \n");
    EXPECT_TRUE(ReadStandardKeys(settings));
    WriteStandardKeys(settings, false);
    EXPECT_EQ(test::Slurp(path), "[ZOVCompiler]\nCascade=Off\n[keys]\nOther=1\nSTANDARD=Off\n");
    EXPECT_FALSE(ReadStandardKeys(settings));
    test::Put(path, "[Keys]\nStandard=Yes\n");
    EXPECT_FALSE(ReadStandardKeys(settings)); // "On" alone turns it on

    EXPECT_TRUE(GiveTipOnce(settings, kHintWindowTipKey));
    EXPECT_FALSE(GiveTipOnce(settings, kHintWindowTipKey));
    EXPECT_EQ(test::Slurp(path), "[Keys]\nStandard=Yes\n\n[Tips]\nHintWindow=Shown\n");
    EXPECT_TRUE(GiveTipOnce(settings, "Another"));
}

} // namespace
} // namespace zov
