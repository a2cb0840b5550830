#include "editing/app_settings.h"
#include "editing/document_commands.h"
#include "editing/problems.h"
#include "editing/publish_page.h"
#include "fakes/fake_windows.h"
#include "fakes/scripted_platform.h"
#include "model/document.h"
#include "model/hunks.h"
#include "source/source_reader.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace zov {
namespace {

namespace fs = std::filesystem;
using test::ScriptedPlatform;
using test::Typed;

class Commands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() /
                  ("zov-commands-" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string Put(const std::string& name, const std::string& text)
    {
        std::ofstream(folder_ / name, std::ios::binary) << text;
        return (folder_ / name).string();
    }
    static std::string Slurp(const std::string& path) { return test::Slurp(path); }

    fs::path folder_;
    ScriptedPlatform platform_;
    test::MemorySettings settings_;
    Document document_;
    test::FakeHost frame_{document_};
    DocumentCommands commands_{document_, platform_, settings_, frame_};
};

TEST_F(Commands, NewAsksForTheRootsTitleAndKeepsModified)
{
    platform_.inputs.push_back({kEndCancel, "", {}});
    commands_.New();
    EXPECT_EQ(document_.root, nullptr);

    const std::string eighty(80, 'n');
    document_.modified = true;
    document_.fileName = "old.95a";
    platform_.inputs.push_back(Typed(eighty + "more"));
    commands_.New();
    ASSERT_TRUE(document_.root);
    EXPECT_EQ(document_.root->title, eighty);
    EXPECT_EQ(document_.root->KindCode(), "SUBJ");
    EXPECT_TRUE(document_.root->members().empty());
    EXPECT_TRUE(document_.modified);
    EXPECT_EQ(document_.fileName, "");
    EXPECT_NE(document_.root->window(), nullptr);
    const InputRequest& asked = platform_.inputRequests.back();
    EXPECT_EQ(asked.caption, "Create New File");
    EXPECT_EQ(asked.prompt, "Enter a title for the main [subject] hunk");
    EXPECT_EQ(asked.text, "New Title");
    EXPECT_EQ(asked.form, InputForm::Plain);
}

TEST_F(Commands, OpenReplacesTheOutlineAndReadsTheNamesFromTheSettings)
{
    settings_.values["88a_Header"] = "/h/HEADER.ZOV";
    settings_.values["QUEST.95A_Output"] = "/o/QUEST.ZOV";
    // Its link was written for another hunk than its numbers reach: the notes of the read
    // come along with the outline.
    const std::string file = Put("QUEST.95A", "[SUBJ] Opened\n  [COMM] c\n    `t\n"
                                              "  [LINK] l\n    Opened\n    0 Moved\n");
    document_.modified = true;
    platform_.fileNames.push_back(file);
    commands_.Open();
    EXPECT_EQ(document_.root->title, "Opened");
    EXPECT_EQ(document_.fileName, file);
    EXPECT_FALSE(document_.modified);
    EXPECT_EQ(document_.headerName, "/h/HEADER.ZOV");
    EXPECT_EQ(document_.outputName, "/o/QUEST.ZOV");
    EXPECT_EQ(frame_.log, (std::vector<std::string>{"create Opened"}));
    const std::vector<Finding> findings = CollectFindings(document_);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(FindingText(findings[0]),
              "LINK \"l\": written to reach \"Opened / Moved\", reaches \"Opened / c\".");
    const FileRequest& asked = platform_.fileRequests.back();
    EXPECT_EQ(asked.defaultExtension, "95a");
    EXPECT_TRUE(asked.mustExist);
    ASSERT_EQ(asked.filters.size(), 5u);
    EXPECT_EQ(asked.filters[3],
              (std::pair<std::string, std::string>{"All ZOV Source Files", "*.91a;*.95a;*.96a"}));
}

TEST_F(Commands, OpenOfAFileThatCannotBeReadChangesNothing)
{
    platform_.inputs.push_back(Typed("Kept"));
    commands_.New();
    platform_.fileNames.push_back((folder_ / "missing.95a").string());
    commands_.Open();
    EXPECT_EQ(document_.root->title, "Kept");
    ASSERT_EQ(platform_.log.size(), 4u); // input, open file, the box, no answer scripted
    EXPECT_EQ(platform_.log[2].rfind("box Open: cannot open", 0), 0u) << platform_.log[2];
}

TEST_F(Commands, SaveOfANewDocumentAsksForANameAndCancelSavesNothing)
{
    platform_.inputs.push_back(Typed("Fresh"));
    commands_.New();
    EXPECT_FALSE(commands_.Save()); // Save As, cancelled
    EXPECT_EQ(platform_.log.back(), "unscripted");
    EXPECT_TRUE(fs::is_empty(folder_));

    const std::string file = (folder_ / "fresh.95a").string();
    platform_.fileNames.push_back(file);
    document_.modified = true;
    EXPECT_TRUE(commands_.Save());
    EXPECT_EQ(document_.fileName, file);
    EXPECT_FALSE(document_.modified);
    EXPECT_EQ(Slurp(file), "[SUBJ] Fresh\r\n[INFO] -\r\n");
    EXPECT_EQ(frame_.log.back(), "commit Fresh"); // the windows stored their edits first
}

// A place that cannot be written is no fatal failure: the user hears where and why, nothing on
// disk changes, the document stays modified and may be saved elsewhere; closing stays open.
TEST_F(Commands, ASaveThatCannotWriteSaysWhyAndChangesNothing)
{
    const std::string file = Put("quest.95a", "previous");
    fs::permissions(file, fs::perms(0444)); // refused even for the superuser
    platform_.inputs.push_back(Typed("Quest"));
    commands_.New();
    document_.fileName = file;
    document_.modified = true;
    platform_.log.clear();
    EXPECT_FALSE(commands_.Save());
    EXPECT_EQ(platform_.log, (std::vector<std::string>{"box Save: cannot write '" + file +
                                                           "': Permission denied [stop]",
                                                       "unscripted"}));
    EXPECT_TRUE(document_.modified);
    EXPECT_EQ(Slurp(file), "previous");

    // Save As into a missing folder keeps the name it had; then a good place saves.
    const std::string missing = (folder_ / "missing" / "quest.95a").string();
    platform_.fileNames.push_back(missing);
    EXPECT_FALSE(commands_.SaveAs());
    EXPECT_EQ(platform_.log.back(), "unscripted");
    EXPECT_EQ(platform_.log[platform_.log.size() - 2],
              "box Save: cannot write '" + missing + "': No such file or directory [stop]");
    EXPECT_EQ(document_.fileName, file);
    EXPECT_TRUE(document_.modified);

    platform_.buttons.push_back(Button::Yes); // save before closing: fails, so the editor stays
    EXPECT_FALSE(commands_.MayClose());

    const std::string elsewhere = (folder_ / "elsewhere.95a").string();
    platform_.fileNames.push_back(elsewhere);
    EXPECT_TRUE(commands_.SaveAs());
    EXPECT_FALSE(document_.modified);
    EXPECT_EQ(Slurp(elsewhere), "[SUBJ] Quest\r\n[INFO] -\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2);
}

TEST_F(Commands, SavingWithoutAnOutlineWritesNothingAndSaysSo)
{
    document_.fileName = (folder_ / "x.95a").string();
    EXPECT_FALSE(commands_.Save());
    EXPECT_FALSE(commands_.SaveAs());
    EXPECT_TRUE(fs::is_empty(folder_));
    EXPECT_EQ(platform_.log,
              (std::vector<std::string>{
                  "box Save: There is no outline to save. [stop]", "unscripted",
                  "box Save As: There is no outline to save. [stop]", "unscripted"}));
}

TEST_F(Commands, RenameShowRootInfoHunkAndVersion)
{
    commands_.RenameFile(); // no root: nothing
    commands_.ShowRoot();
    EXPECT_EQ(platform_.log,
              (std::vector<std::string>{"box No Root: No Root [stop]", "unscripted"}));

    platform_.inputs.push_back(Typed(std::string(80, 'r')));
    commands_.New();
    platform_.inputs.push_back(Typed(std::string(80, 'r')));
    commands_.RenameFile();
    EXPECT_EQ(document_.root->title, std::string(78, 'r'));
    EXPECT_EQ(platform_.inputRequests.back().caption, "Rename File");
    EXPECT_EQ(platform_.inputRequests.back().prompt, "Enter the new name for this file.");
    EXPECT_EQ(frame_.log.back(), "caption " + std::string(78, 'r'));
    EXPECT_TRUE(document_.modified); // the new title is to be saved

    // Info: OK after which a field differs sets modified; OK with every field as it was and
    // Cancel leave it.
    document_.modified = false;
    InfoTexts edited{"Me", "Us", "Copyright me", ">note", "about me", "about the game"};
    platform_.infos.push_back(edited);
    commands_.InfoHunk();
    EXPECT_EQ(platform_.infoShown.back().author, "Pellarin");
    EXPECT_EQ(document_.infoHunk->authorNote, "about me");
    EXPECT_EQ(document_.infoHunk->members().size(), 6u);
    EXPECT_TRUE(document_.modified);
    document_.modified = false;
    platform_.infos.push_back(edited);
    commands_.InfoHunk();
    platform_.infos.push_back(std::nullopt);
    commands_.InfoHunk();
    EXPECT_EQ(document_.infoHunk->author, "Me");
    EXPECT_FALSE(document_.modified);
    edited.gameNote = "about the gam"; // as the dialog cuts a longer text
    platform_.infos.push_back(edited);
    commands_.InfoHunk();
    EXPECT_TRUE(document_.modified);

    commands_.Version();
    EXPECT_EQ(platform_.log.back(), "about 23");
}

TEST_F(Commands, ErrorCheckShowsEachFindingThenTheOutcome)
{
    platform_.buttons.push_back(Button::Ok);
    commands_.ErrorCheck();
    EXPECT_EQ(platform_.log.back(), "box Error Check: No file has been loaded. [info]");
    LineReader lines("[SUBJ] R\n  [COMM] \n");
    ReadDocument(document_, lines);
    platform_.errors = {1, 2};
    platform_.buttons.push_back(Button::Ok);
    commands_.ErrorCheck();
    ASSERT_EQ(platform_.log.size(), 4u);
    EXPECT_EQ(platform_.log[1], "error : This hunk is empty.  Place additional data in this hunk "
                                "or delete it.");
    EXPECT_EQ(platform_.log[2], "error : This hunk has no title.  Please use the rename function "
                                "to assign one to it.");
    EXPECT_EQ(platform_.log[3], "box Error Check: Errors were detected in this file.  Please "
                                "correct them before compiling or submitting this file for "
                                "editing. [info]");
    EXPECT_EQ(frame_.log, (std::vector<std::string>{"create "}));
}

TEST_F(Commands, OutputNameAndHeaderAreKeptInTheSettings)
{
    platform_.fileNames.push_back("/out/FIRST.ZOV");
    commands_.OutputName();
    EXPECT_EQ(platform_.fileRequests.back().initialName, "*.ZOV");
    EXPECT_EQ(settings_.writes.back(), "_Output=/out/FIRST.ZOV");
    document_.fileName = "C:\\GAMES\\QUEST.95A";
    platform_.fileNames.push_back("/out/QUEST.ZOV");
    commands_.OutputName();
    EXPECT_EQ(platform_.fileRequests.back().initialName, "/out/FIRST.ZOV");
    EXPECT_EQ(settings_.writes.back(), "QUEST.95A_Output=/out/QUEST.ZOV");
    platform_.fileNames.push_back("/h/H.ZOV");
    commands_.HeaderName();
    EXPECT_TRUE(platform_.fileRequests.back().mustExist);
    EXPECT_EQ(platform_.fileRequests.back().defaultExtension, "ZOV");
    EXPECT_EQ(settings_.writes.back(), "88a_Header=/h/H.ZOV");
    platform_.fileNames.push_back(std::nullopt);
    commands_.HeaderName();
    EXPECT_EQ(document_.headerName, "/h/H.ZOV");
}

TEST(PublishPage, ThePagesNameStandsBesideTheSourceFile)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/home/me/quest.95a", "/home/me/quest.html"},
        {"/home/me.v2/quest", "/home/me.v2/quest.html"}, // a dot in a folder is no extension
        {"C:\\ZOV.OLD\\QUEST", "C:\\ZOV.OLD\\QUEST.html"},
        {"quest.tar.95a", "quest.tar.html"},
        {"", "Untitled.html"},
    };
    for (const auto& [source, page] : cases) {
        Document document;
        document.fileName = source;
        EXPECT_EQ(DefaultPageName(document), page) << source;
    }
}

TEST_F(Commands, TheQuestionBeforeClosing)
{
    EXPECT_TRUE(commands_.MayClose()); // nothing to save, nothing asked
    platform_.inputs.push_back(Typed("Doc"));
    commands_.New();
    EXPECT_TRUE(commands_.MayClose());
    EXPECT_EQ(platform_.log.size(), 1u);

    // A window holding edits makes it a question; Cancel keeps the editor open and stores
    // nothing.
    frame_.windows.front()->edited = true;
    platform_.buttons.push_back(Button::Cancel);
    frame_.log.clear();
    EXPECT_FALSE(commands_.MayClose());
    EXPECT_FALSE(document_.modified);
    EXPECT_EQ(frame_.log, (std::vector<std::string>{"may store Doc"}));
    EXPECT_EQ(platform_.log.back(),
              "box ZOV Source Editor: Do you want to save changes to this file? [stop]");
    // Yes on a document without a name asks for one; cancelling that keeps the editor open.
    platform_.buttons.push_back(Button::Yes);
    EXPECT_FALSE(commands_.MayClose());
    EXPECT_EQ(platform_.log.back(), "unscripted");
    platform_.buttons.push_back(Button::No);
    EXPECT_TRUE(commands_.MayClose());
}

// A window whose edits may not be stored as they stand stops Save before anything is written and
// the closing before the question; when closing saves, the windows are asked only once.
TEST_F(Commands, AWindowThatMayNotStoreItsEditsStopsSaveAndClosing)
{
    platform_.inputs.push_back(Typed("Quest"));
    commands_.New();
    const std::string file = (folder_ / "quest.95a").string();
    document_.fileName = file;
    document_.modified = true;
    test::FakeWindow& window = *frame_.windows.front();
    window.refuseStore = true;
    frame_.log.clear();
    EXPECT_FALSE(commands_.Save());
    EXPECT_FALSE(commands_.MayClose());
    EXPECT_EQ(frame_.log, (std::vector<std::string>{"may store Quest", "may store Quest"}));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(platform_.log.size(), 1u); // the title, no question since
    // Save As asks the windows once the name is chosen.
    platform_.fileNames.push_back(file);
    EXPECT_FALSE(commands_.SaveAs());
    EXPECT_EQ(frame_.log.back(), "may store Quest");
    EXPECT_FALSE(fs::exists(file));

    window.refuseStore = false;
    frame_.log.clear();
    platform_.buttons.push_back(Button::Yes);
    EXPECT_TRUE(commands_.MayClose());
    EXPECT_EQ(frame_.log, (std::vector<std::string>{"may store Quest", "commit Quest"}));
    EXPECT_EQ(Slurp(file), "[SUBJ] Quest\r\n[INFO] -\r\n");
}

// New, Open and a recent file ask the closing question before their own dialogs, and only while
// the outline holds unsaved work; a window that may not store its edits stops them first.
TEST_F(Commands, ReplacingTheOutlineAsksFirstOnlyWhenWorkIsUnsaved)
{
    const std::string quest = Put("quest.95a", "[SUBJ] Quest\n");
    const std::string other = Put("other.95a", "[SUBJ] Other\n");
    const std::string question =
        "box ZOV Source Editor: Do you want to save changes to this file? [stop]";
    platform_.fileNames.push_back(quest);
    commands_.Open(); // nothing to lose: no question
    EXPECT_EQ(platform_.Asked(), (std::vector<std::string>{"open file"}));

    struct Case
    {
        const char* what;
        std::function<void()> run;
        const char* dialog; // what the command asks after the question
    };
    const Case cases[] = {
        {"New", [&] { commands_.New(); }, "input Create New File"},
        {"Open", [&] { commands_.Open(); }, "open file"},
        {"a recent file", [&] { commands_.OpenRecent(other); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Typed text alone is unsaved work; Cancel stops before the command's dialog and
        // stores nothing.
        ASSERT_EQ(document_.root->title, "Quest");
        test::FakeWindow& window = *frame_.windows.back();
        window.edited = true;
        platform_.log.clear();
        frame_.log.clear();
        platform_.buttons = {Button::Cancel};
        c.run();
        EXPECT_EQ(platform_.Asked(), (std::vector<std::string>{question}));
        EXPECT_EQ(frame_.log, (std::vector<std::string>{"may store Quest"}));
        EXPECT_EQ(document_.fileName, quest);
        EXPECT_FALSE(document_.modified);

        // A window that may not store its edits stops the command before the question.
        window.refuseStore = true;
        platform_.log.clear();
        c.run();
        EXPECT_TRUE(platform_.log.empty());
        window.refuseStore = false;

        // Yes saves, and after a save nothing is left to ask about: the command goes on.
        platform_.log.clear();
        platform_.buttons = {Button::Yes};
        platform_.inputs = {Typed("Fresh")};
        platform_.fileNames = {other};
        c.run();
        std::vector<std::string> asked{question};
        if (c.dialog)
            asked.emplace_back(c.dialog);
        EXPECT_EQ(platform_.Asked(), asked);
        EXPECT_EQ(Slurp(quest), "[SUBJ] Quest\r\n[INFO] -\r\n");
        EXPECT_NE(document_.root->title, "Quest");

        // The next case starts from the quest again, which asks nothing.
        platform_.log.clear();
        commands_.OpenRecent(quest);
        EXPECT_TRUE(platform_.log.empty());
    }
}

// A save stores what the windows hold and leaves them unedited: the next command asks nothing.
TEST_F(Commands, AfterASaveNoWindowCountsAsEdited)
{
    platform_.inputs.push_back(Typed("Doc"));
    commands_.New();
    document_.fileName = (folder_ / "doc.95a").string();
    frame_.windows.front()->edited = true;
    EXPECT_TRUE(commands_.HoldsUnsavedChanges());
    EXPECT_TRUE(commands_.Save());
    EXPECT_FALSE(commands_.HoldsUnsavedChanges());
    platform_.log.clear();
    EXPECT_TRUE(commands_.MayClose());
    EXPECT_TRUE(platform_.log.empty());
}

TEST(AppSettings, FontDescriptionsAndCascade)
{
    struct Case
    {
        const char* text;
        const char* face;
        int height, weight, italic;
    };
    const Case cases[] = {
        {"System,-13,700,0", "System", -13, 700, 0},
        {"Arial", "Arial", 0, 0, 0},
        {"Arial,-12", "Arial", -12, -12, 0xf4},
        {"Courier New,-16,400,1", "Courier New", -16, 400, 1},
        {",x,,", "", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const FontRecord font = ParseFontDescription(c.text);
        EXPECT_EQ(font.faceName, c.face);
        EXPECT_EQ(font.height, c.height);
        EXPECT_EQ(font.weight, c.weight);
        EXPECT_EQ(font.italic, c.italic);
    }
    EXPECT_EQ(FontDescription({-16, 400, 0, "Arial"}), "Arial,-16,400,0");

    test::MemorySettings settings;
    EXPECT_TRUE(ReadAutoCascade(settings));
    settings.values["Cascade"] = "on";
    EXPECT_FALSE(ReadAutoCascade(settings));
    EXPECT_EQ(ReadDisplayFont(settings).faceName, "System");
    EXPECT_EQ(OutputKey("C:\\A\\B.95A"), OutputKey("D:\\OTHER\\B.95A"));
    EXPECT_EQ(OutputKey(""), "_Output");

    // Set Font: a positive height from the chooser is stored negative; Cancel writes nothing.
    ScriptedPlatform platform;
    FontRecord record = ReadDisplayFont(settings);
    platform.fonts.push_back(FontRecord{16, 400, 0, "Arial"});
    EXPECT_TRUE(ChooseDisplayFont(platform, settings, record));
    EXPECT_EQ(settings.writes.back(), "Font=Arial,-16,400,0");
    platform.fonts.push_back(std::nullopt);
    EXPECT_FALSE(ChooseDisplayFont(platform, settings, record));
    EXPECT_EQ(settings.writes.size(), 1u);
    EXPECT_EQ(record.faceName, "Arial");
}

} // namespace
} // namespace zov
