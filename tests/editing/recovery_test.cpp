#include "editing/hint_listing.h"
#include "editing/recovery.h"
#include "fakes/disk.h"
#include "fakes/fake_windows.h"
#include "fakes/scripted_platform.h"
#include "model/document.h"
#include "model/hint_hunk.h"
#include "source/source_error.h"
#include "source/source_reader.h"
#include "source/source_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>

namespace zov {
namespace {

namespace fs = std::filesystem;
using test::Picture;
using test::Put;
using test::Slurp;

constexpr std::string_view kQuest = "[SUBJ] Quest\n"
                                    "  [COMM] Note\n"
                                    "    `stored\n"
                                    "  [HINT] Hint\n"
                                    "    `one\n"
                                    "[INFO] -\n"
                                    "  `author=A\n";

std::string Written(const Document& document, const UnstoredMembers* unstored = nullptr)
{
    std::ostringstream out;
    WriteDocument(document, out, unstored);
    return out.str();
}

ino_t Inode(const fs::path& path)
{
    struct stat status
    {
    };
    ::stat(path.c_str(), &status);
    return status.st_ino;
}

class Recovery : public ::testing::Test
{
protected:
    Recovery()
    {
        LineReader lines(kQuest);
        ReadDocument(document_, lines);
        document_.fileName = file_;
        document_.outputName = "/out/QUEST.ZOV";
        document_.modified = true;
    }
    Hunk& Note() { return *document_.root->members()[0].hunk(); }
    test::FakeWindow& OpenNote()
    {
        Note().OpenWindow(host_);
        return *host_.windows.back();
    }
    std::string Heading(const std::string& file, const std::string& output = "/out/QUEST.ZOV",
                        const std::string& header = "")
    {
        return "; ZOV Source Editor recovery copy\r\n; file=" + file + "\r\n; output=" + output +
               "\r\n; header=" + header + "\r\n";
    }

    test::TestFolder folder_{"zov-recovery"};
    const std::string file_ = (folder_ / "quest.95a").string();
    const std::string copyPath_ = (folder_ / "ZOV-RECOVERY.95a").string();
    test::ScriptedPlatform platform_;
    Document document_;
    test::FakeHost host_{document_};
};

// The copy holds what the windows hold; the hunks, the windows and `modified` stay as they were.
TEST_F(Recovery, TheCopyHoldsTheTypedTextAndChangesNothingInTheEditor)
{
    RecoveryCopy copy(folder_.path().string());
    ASSERT_TRUE(copy.held());
    EXPECT_EQ(copy.path(), copyPath_);

    document_.modified = false;
    copy.Update(document_);
    EXPECT_FALSE(fs::exists(copyPath_)); // nothing unsaved

    test::FakeWindow& window = OpenNote();
    window.unstored = std::vector<std::string>{"typed", ""};
    copy.Update(document_);
    const UnstoredMembers typed{{&Note(), {{"typed"}, {""}}}};
    EXPECT_EQ(Slurp(copyPath_), Heading(file_) + Written(document_, &typed));
    EXPECT_NE(Slurp(copyPath_).find("    `typed\r\n    `\r\n  [HINT]"), std::string::npos);
    EXPECT_EQ(Note().members().size(), 1u);
    EXPECT_EQ(Note().members()[0].text(), "stored");
    EXPECT_FALSE(document_.modified);
    EXPECT_EQ(host_.log, (std::vector<std::string>{"create Note"})); // no commit asked
    EXPECT_EQ(fs::status(copyPath_).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // Text the hunk stores already is nothing unsaved.
    window.unstored = std::vector<std::string>{"stored"};
    copy.Update(document_);
    EXPECT_FALSE(fs::exists(copyPath_));

    // The same text is not written again; a change is.
    document_.modified = true;
    copy.Update(document_);
    const ino_t first = Inode(copyPath_);
    copy.Update(document_);
    EXPECT_EQ(Inode(copyPath_), first);
    document_.root->title = "Quest, renamed";
    copy.Update(document_);
    EXPECT_NE(Inode(copyPath_), first);
    EXPECT_NE(Slurp(copyPath_).find("[SUBJ] Quest, renamed\r\n"), std::string::npos);

    copy.Remove();
    EXPECT_FALSE(fs::exists(copyPath_));
    document_.ReplaceRoot(nullptr);
    copy.Update(document_); // no outline: nothing to write
    EXPECT_FALSE(fs::exists(copyPath_));
}

// A hint window's text goes into the copy as storing it would give the members: the embedded
// hunks where its reference lines place them (with what their own windows hold), the hint's kind
// code and the links into it following; hunks that no reference line places stay out of the copy
// and in the outline.
TEST_F(Recovery, TheCopyHoldsAHintWindowsTextWithItsHunksAtTheirPlaces)
{
    LineReader lines("[SUBJ] Quest\n"
                     "  [LINK] To aside\n"
                     "    Quest\n"
                     "    1 Hint\n"
                     "    3 Aside\n"
                     "  [NEST] Hint\n"
                     "    `one\n"
                     "    [GIFA] Picture\n"
                     "      pic.gif\n"
                     "    `two\n"
                     "    >> [COMM] Aside\n"
                     "      `aside\n"
                     "  [LINK] To picture\n"
                     "    Quest\n"
                     "    1 Hint\n"
                     "    1 Picture\n"
                     "[INFO] -\n");
    ReadDocument(document_, lines);
    document_.modified = false;
    auto& hint = *hunk_cast<HintHunk>(document_.root->members()[1].hunk());
    hint.OpenWindow(host_);
    test::FakeWindow& hintWindow = *host_.windows.back();
    hintWindow.entries = {"GIFA: Picture", "COMM: Aside"};
    HintListing listing(hint, document_, host_);
    hint.MoveListed(1, 0); // Aside first in the list
    hint.ListedAt(0)->OpenWindow(host_);
    host_.windows.back()->unstored = std::vector<std::string>{"aside", "typed"};
    const std::string outline = Written(document_);

    struct Case
    {
        const char* name;
        const char* text;
        const char* copied;
    };
    const Case cases[] = {
        {"both hunks placed anew", "one\n>> HUNK\ntyped\nHUNK",
         "  [LINK] To aside\r\n    Quest\r\n    1 Hint\r\n    1 Aside\r\n"
         "  [NEST] Hint\r\n    `one\r\n    >> [COMM] Aside\r\n      `aside\r\n      `typed\r\n"
         "    `typed\r\n    [GIFA] Picture\r\n      pic.gif\r\n"
         "  [LINK] To picture\r\n    Quest\r\n    1 Hint\r\n    3 Picture\r\n"},
        {"references that do not match: the unplaced hunk is left out", "HUNK\nonly",
         "  [LINK] To aside\r\n    Quest\r\n    1 Hint\r\n    0 Aside\r\n"
         "  [NEST] Hint\r\n    [COMM] Aside\r\n      `aside\r\n      `typed\r\n    `only\r\n"
         "  [LINK] To picture\r\n"},
        {"no reference left: a plain hint", "only text",
         "  [LINK] To aside\r\n  [HINT] Hint\r\n    `only text\r\n  [LINK] To picture\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecoveryCopy copy(folder_.path().string());
        hintWindow.unstoredHint = c.text;
        copy.Update(document_);
        EXPECT_EQ(Slurp(copyPath_),
                  Heading(file_) + "[SUBJ] Quest\r\n" + c.copied + "[INFO] -\r\n");
        EXPECT_EQ(Written(document_), outline);
        EXPECT_EQ(hint.ListedCount(), 2u);
        EXPECT_FALSE(document_.modified);
        copy.Remove();
    }
    EXPECT_EQ(host_.log, (std::vector<std::string>{"create Hint", "create Aside"}));
}

// A disk that fills up: the copy before stays whole, the reason is there to show, and it goes
// once a copy stands again.
TEST_F(Recovery, ACopyThatCannotBeWrittenLeavesTheOneBefore)
{
    RecoveryCopy copy(folder_.path().string(), {400});
    copy.Update(document_);
    const std::string before = Slurp(copyPath_);
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(copy.problem(), "");
    document_.root->title = std::string(400, 't');
    copy.Update(document_);
    EXPECT_EQ(copy.problem(), "cannot write '" + copyPath_ + "': No space left on device");
    EXPECT_EQ(copy.path(), copyPath_);
    EXPECT_EQ(Slurp(copyPath_), before);
    document_.root->title = "Quest, again";
    copy.Update(document_);
    EXPECT_EQ(copy.problem(), "");
    EXPECT_NE(Slurp(copyPath_).find("[SUBJ] Quest, again\r\n"), std::string::npos);
}

// A copy of its own that can no longer be replaced (made read-only meanwhile): the next one goes
// to a free slot, which is told, and the older copy goes once the new one stands.
TEST_F(Recovery, ACopyThatCannotBeReplacedMovesToAFreeSlot)
{
    std::vector<std::string> told;
    RecoveryCopy copy(folder_.path().string(), {},
                      [&](const std::string& line) { told.push_back(line); });
    copy.Update(document_);
    fs::permissions(copyPath_, fs::perms::owner_read);
    document_.root->title = "Quest, renamed";
    copy.Update(document_);
    const std::string second = (folder_ / "ZOV-RECOVERY-2.95a").string();
    EXPECT_EQ(copy.path(), second);
    EXPECT_EQ(told, std::vector<std::string>{"cannot use '" + copyPath_ +
                                             "' for a recovery copy: Permission denied"});
    EXPECT_EQ(copy.problem(), "");
    EXPECT_FALSE(fs::exists(copyPath_));
    EXPECT_NE(Slurp(second).find("[SUBJ] Quest, renamed\r\n"), std::string::npos);
}

// A later editor finds the copy in the slot it takes and restores the outline with its names;
// the file name is absolute, and odd characters in the names come back as they were.
TEST_F(Recovery, ACopyLeftBehindIsRestoredWithItsNames)
{
    const std::string odd = (folder_ / "two\nlines \\ and more.95a").string();
    document_.fileName = odd;
    document_.headerName = "C:\\ZOV\\H.ZOV";
    OpenNote().unstored = std::vector<std::string>{"typed"};
    std::string expected;
    {
        RecoveryCopy copy(folder_.path().string());
        copy.Update(document_);
        const UnstoredMembers typed{{&Note(), {{"typed"}}}};
        expected = Written(document_, &typed);
    }
    RecoveryCopy later(folder_.path().string());
    ASSERT_EQ(later.path(), copyPath_);
    const auto left = later.Left();
    ASSERT_TRUE(left);
    EXPECT_EQ(left->note.fileName, odd);
    EXPECT_EQ(left->note.headerName, "C:\\ZOV\\H.ZOV");
    EXPECT_LT(std::chrono::system_clock::now() - left->written, std::chrono::minutes(1));

    Document restored;
    later.Restore(restored);
    EXPECT_EQ(Written(restored), expected);
    EXPECT_EQ(restored.fileName, odd);
    EXPECT_EQ(restored.outputName, "/out/QUEST.ZOV");
    EXPECT_EQ(restored.headerName, "C:\\ZOV\\H.ZOV");
    EXPECT_TRUE(restored.modified);
    EXPECT_EQ(restored.infoHunk->author, "A");

    // A relative name is kept as the absolute one.
    document_.fileName = "quest.95a";
    later.Update(document_);
    EXPECT_EQ(later.Left()->note.fileName, (fs::current_path() / "quest.95a").string());
}

// Offered unless it holds the very text of the file it recovers, whatever the times say (a touch
// or a sync tool makes a file newer without the work in the copy).
TEST_F(Recovery, ACopyIsOfferedUnlessItsFileHoldsItsText)
{
    enum class FileIs
    {
        Unnamed,
        Missing,
        OtherOlder,
        OtherNewer,
        SameNewer,
        SameOlder,
    };
    struct Case
    {
        const char* name;
        FileIs file;
        bool offered;
    };
    const Case cases[] = {{"never saved", FileIs::Unnamed, true},
                          {"file gone", FileIs::Missing, true},
                          {"another text, older than the copy", FileIs::OtherOlder, true},
                          {"another text, touched after the copy", FileIs::OtherNewer, true},
                          {"the copy's text, saved after it", FileIs::SameNewer, false},
                          {"the copy's text, older than the copy", FileIs::SameOlder, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(file_);
        document_.fileName = c.file == FileIs::Unnamed ? "" : file_;
        RecoveryCopy copy(folder_.path().string());
        copy.Update(document_);
        const auto copyTime = fs::last_write_time(copyPath_);
        const bool same = c.file == FileIs::SameNewer || c.file == FileIs::SameOlder;
        const bool newer = c.file == FileIs::OtherNewer || c.file == FileIs::SameNewer;
        if (c.file != FileIs::Unnamed && c.file != FileIs::Missing) {
            Put(file_, same ? Written(document_) : "[SUBJ] On disk\n");
            fs::last_write_time(file_, copyTime + std::chrono::seconds(newer ? 10 : -10));
        }
        const auto left = copy.Left();
        EXPECT_EQ(left.has_value(), c.offered);
        EXPECT_EQ(fs::exists(copyPath_), c.offered);
        if (left) {
            EXPECT_EQ(left->fileWritten.has_value(),
                      c.file != FileIs::Unnamed && c.file != FileIs::Missing);
            if (left->fileWritten) {
                EXPECT_EQ(*left->fileWritten - left->written,
                          std::chrono::seconds(newer ? 10 : -10));
            }
        }
    }

    Put(copyPath_, "[SUBJ] Some other file\n"); // no recovery copy: neither offered nor removed
    RecoveryCopy copy(folder_.path().string());
    EXPECT_FALSE(copy.Left());
    EXPECT_TRUE(fs::exists(copyPath_));
}

// The picture of a folder without the lock files that the editor made empty in it.
std::string WithoutEmptyLocks(const std::string& picture)
{
    std::string kept;
    std::istringstream lines(picture);
    for (std::string line; std::getline(lines, line);)
        if (!(line.find(".lock file 0600 ''") != std::string::npos &&
              line.starts_with("ZOV-RECOVERY")))
            kept += line + "\n";
    return kept;
}

// What stands under the name of a slot's copy or lock and is no file of the editor's own is
// skipped for the next slot, told once and left exactly as it was (never opened: a FIFO would
// hang the start); where no copy can be written at all, the reason is kept and nothing is left.
TEST_F(Recovery, WhatStandsInASlotAndIsNoCopyOfItsOwnIsSkipped)
{
    const auto use = [](const fs::path& path, const char* reason) {
        return "cannot use '" + path.string() + "' for a recovery copy: " + reason;
    };
    struct Case
    {
        const char* name;
        std::function<void(const fs::path&)> setUp;
        const char* slot; // the copy's name; none when no copy can be written
        std::function<std::vector<std::string>(const fs::path&)> told;
        std::function<std::string(const fs::path&)> problem;
        bool asOrdinaryUser = false;
        SafeFileOptions options = {};
    };
    const auto none = [](const fs::path&) { return std::vector<std::string>{}; };
    const auto fine = [](const fs::path&) { return std::string(); };
    const auto copyIs = [&](const char* reason) {
        return [=](const fs::path& folder) {
            return std::vector<std::string>{use(folder / "ZOV-RECOVERY.95a", reason)};
        };
    };
    const auto lockIs = [&](const char* reason) {
        return [=](const fs::path& folder) {
            return std::vector<std::string>{use(folder / "ZOV-RECOVERY.lock", reason)};
        };
    };
    const std::string second = "ZOV-RECOVERY-2.95a";
    const Case cases[] = {
        {"a FIFO as the copy",
         [](const fs::path& f) { ASSERT_EQ(::mkfifo((f / "ZOV-RECOVERY.95a").c_str(), 0600), 0); },
         second.c_str(), copyIs("not a regular file"), fine},
        {"a link to a document as the copy",
         [](const fs::path& f) {
             Put(f / "document.95a", "[SUBJ] Mine\n");
             fs::create_symlink("document.95a", f / "ZOV-RECOVERY.95a");
         },
         second.c_str(), copyIs("it is a symbolic link"), fine},
        {"a link that leads nowhere as the copy",
         [](const fs::path& f) { fs::create_symlink("nowhere.95a", f / "ZOV-RECOVERY.95a"); },
         second.c_str(), copyIs("it is a symbolic link"), fine},
        {"a folder as the copy",
         [](const fs::path& f) { fs::create_directory(f / "ZOV-RECOVERY.95a"); }, second.c_str(),
         copyIs("it is a directory"), fine},
        {"another user's copy",
         [](const fs::path& f) {
             Put(f / "ZOV-RECOVERY.95a", "theirs");
             ASSERT_EQ(::chown((f / "ZOV-RECOVERY.95a").c_str(), 65534, 65534), 0);
         },
         second.c_str(), copyIs("it belongs to another user"), fine},
        {"a FIFO as the lock",
         [](const fs::path& f) { ASSERT_EQ(::mkfifo((f / "ZOV-RECOVERY.lock").c_str(), 0600), 0); },
         second.c_str(), lockIs("not a regular file"), fine},
        {"a link to a document as the lock",
         [](const fs::path& f) {
             Put(f / "document.95a", "[SUBJ] Mine\n");
             fs::create_symlink("document.95a", f / "ZOV-RECOVERY.lock");
         },
         second.c_str(), lockIs("it is a symbolic link"), fine},
        {"a folder as the lock",
         [](const fs::path& f) { fs::create_directory(f / "ZOV-RECOVERY.lock"); }, second.c_str(),
         lockIs("it is a directory"), fine},
        {"a read-only folder", [](const fs::path& f) { fs::permissions(f, fs::perms(0555)); },
         nullptr, none,
         [](const fs::path& f) {
             // Where an ordinary user cannot even reach the folder (a system whose root folder
             // is the superuser's alone), the folder is no place for any slot.
             const bool reached = ::faccessat(AT_FDCWD, f.c_str(), X_OK, AT_EACCESS) == 0;
             return "cannot write '" +
                    (f / (reached ? "ZOV-RECOVERY.lock" : "ZOV-RECOVERY.95a")).string() +
                    "': Permission denied";
         },
         true},
        {"a full disk",
         [](const fs::path&) {},
         nullptr,
         none,
         [](const fs::path& f) {
             return "cannot write '" + (f / "ZOV-RECOVERY.95a").string() +
                    "': No space left on device";
         },
         false,
         {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.name == std::string("another user's copy") && ::geteuid() != 0)
            continue; // only the superuser can give a file away
        test::TestFolder folder("zov-recovery-slot");
        c.setUp(folder.path());
        const std::string before = Picture(folder.path());
        std::vector<std::string> told;
        {
            std::optional<test::AsOrdinaryUser> user;
            if (c.asOrdinaryUser)
                user.emplace();
            RecoveryCopy copy(folder.path().string(), c.options,
                              [&](const std::string& line) { told.push_back(line); });
            EXPECT_FALSE(copy.Left());
            copy.Update(document_);
            document_.root->title = "Quest, again"; // a second step tells nothing new
            copy.Update(document_);
            document_.root->title = "Quest";
            EXPECT_EQ(told, c.told(folder.path()));
            EXPECT_EQ(copy.problem(), c.problem(folder.path()));
            if (c.slot) {
                EXPECT_EQ(copy.path(), (folder.path() / c.slot).string());
                EXPECT_EQ(Slurp(copy.path()).rfind(Heading(file_), 0), 0u);
            }
            copy.Remove();
        }
        fs::permissions(folder.path(), fs::perms(0755));
        EXPECT_EQ(WithoutEmptyLocks(Picture(folder.path())), WithoutEmptyLocks(before));
    }
}

// Editors side by side hold slots of their own; a slot is free again once its editor is gone.
TEST_F(Recovery, EachRunningEditorHasASlotOfItsOwn)
{
    auto first = std::make_unique<RecoveryCopy>(folder_.path().string());
    first->Update(document_);
    RecoveryCopy second(folder_.path().string());
    EXPECT_EQ(second.path(), (folder_ / "ZOV-RECOVERY-2.95a").string());
    EXPECT_FALSE(second.Left()); // the first editor's copy is not its to offer
    first.reset();
    RecoveryCopy third(folder_.path().string());
    EXPECT_EQ(third.path(), copyPath_);
    EXPECT_TRUE(third.Left());

    // No folder to write to: no copy, and nothing fails.
    Put(folder_ / "plain", "");
    RecoveryCopy nowhere((folder_ / "plain" / "config").string());
    EXPECT_FALSE(nowhere.held());
    nowhere.Update(document_);
    EXPECT_FALSE(nowhere.Left());
    EXPECT_EQ(nowhere.problem(), "cannot write '" +
                                     (folder_ / "plain/config/ZOV-RECOVERY.95a").string() +
                                     "': Not a directory");
}

// Editor A holds the first slot, B the second; B is killed, A ends cleanly: the next editor
// finds B's copy.
TEST_F(Recovery, ACopyInALaterSlotIsFoundOnceItsSlotIsFree)
{
    const std::string secondPath = (folder_ / "ZOV-RECOVERY-2.95a").string();
    auto a = std::make_unique<RecoveryCopy>(folder_.path().string());
    {
        RecoveryCopy b(folder_.path().string());
        ASSERT_EQ(b.path(), secondPath);
        b.Update(document_);
    }
    a->Remove();
    a.reset();
    RecoveryCopy next(folder_.path().string());
    EXPECT_EQ(next.path(), secondPath);
    EXPECT_TRUE(next.Left());
    RecoveryCopy another(folder_.path().string()); // the copy is taken: the first free slot
    EXPECT_EQ(another.path(), copyPath_);
}

// A copy that cannot be restored outlives the session: the editor's own copies go elsewhere.
// A copy that gives no outline is restored as nothing: the reader's message with its path, and it
// outlives the session; the editor's own copies go elsewhere.
TEST_F(Recovery, ACopyThatCannotBeRestoredIsLeftWhereItIs)
{
    const std::string heading = Heading("/somewhere/quest.95a");
    struct Case
    {
        const char* name;
        std::string text;
        const char* reason;
    };
    const Case cases[] = {
        {"no recovery copy", "[SUBJ] Some other file\n", "it is no recovery copy"},
        {"the heading alone", heading, "it holds no outline"},
        {"damaged after the heading", heading + "\x01\x02garbage\n  more\n", "it holds no outline"},
        {"an info hunk alone", heading + "[INFO] -\r\n  `author=A\r\n", "it holds no outline"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Put(copyPath_, c.text);
        auto copy = std::make_unique<RecoveryCopy>(folder_.path().string());
        ASSERT_EQ(copy->path(), copyPath_);
        Document failed;
        try {
            copy->Restore(failed);
            ADD_FAILURE() << "restored";
        } catch (const SourceError& error) {
            EXPECT_EQ(std::string(error.what()), "cannot read '" + copyPath_ + "': " + c.reason);
        }
        EXPECT_FALSE(failed.root);

        const std::string ownPath = (folder_ / "ZOV-RECOVERY-2.95a").string();
        EXPECT_EQ(copy->path(), ownPath);
        copy->Update(failed); // no outline
        copy->Update(document_);
        EXPECT_TRUE(fs::exists(ownPath));
        copy->Remove();
        copy.reset();
        EXPECT_FALSE(fs::exists(ownPath));
        EXPECT_EQ(Slurp(copyPath_), c.text);
        EXPECT_EQ(RecoveryCopy(folder_.path().string()).path(), copyPath_); // free again
    }
}

TEST_F(Recovery, TheStartUpQuestion)
{
    struct Case
    {
        const char* name;
        Button answer;
        bool copyGoneFirst;
        bool fileThere = false; // with another text: its time is in the question too
    };
    const Case cases[] = {{"yes", Button::Yes, false},
                          {"no", Button::No, false},
                          {"yes, but the copy went", Button::Yes, true},
                          {"no, with the file there", Button::No, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            RecoveryCopy writer(folder_.path().string());
            writer.Update(document_);
        }
        fs::remove(file_);
        if (c.fileThere)
            Put(file_, "[SUBJ] Quest\n");
        // The platform answers, and may take the copy away in the meantime.
        struct Answering : test::ScriptedPlatform
        {
            std::function<void()> meanwhile;
            Button MessageBox(Owner owner, const std::string& text, const std::string& caption,
                              Buttons kind, Icon icon) override
            {
                if (meanwhile)
                    std::exchange(meanwhile, nullptr)();
                return ScriptedPlatform::MessageBox(owner, text, caption, kind, icon);
            }
        } platform;
        platform.buttons.push_back(c.answer);
        if (c.copyGoneFirst)
            platform.meanwhile = [&] { fs::remove(copyPath_); };
        Document later;
        test::FakeHost host{later};
        RecoveryCopy copy(folder_.path().string());
        const bool restored = OfferRecovery(copy, later, platform, host);

        const bool yes = c.answer == Button::Yes && !c.copyGoneFirst;
        EXPECT_EQ(restored, yes);
        ASSERT_GE(platform.log.size(), 1u);
        EXPECT_EQ(platform.log[0].rfind("box ZOV Source Editor: Changes to " + file_ +
                                            " were not saved when the editor last ended. A "
                                            "recovery copy was kept at ",
                                        0),
                  0u)
            << platform.log[0];
        EXPECT_NE(platform.log[0].find(".\n\nDo you want to restore it? No deletes the recovery "
                                       "copy. [info]"),
                  std::string::npos);
        EXPECT_EQ(platform.log[0].find("; the file was last written at ") != std::string::npos,
                  c.fileThere);
        EXPECT_EQ(host.log,
                  yes ? std::vector<std::string>{"create Quest"} : std::vector<std::string>{});
        EXPECT_EQ(later.root != nullptr, yes);
        EXPECT_EQ(fs::exists(copyPath_), yes);
        if (c.copyGoneFirst) {
            ASSERT_EQ(platform.log.size(), 3u);
            EXPECT_EQ(platform.log[1], "box ZOV Source Editor: cannot open '" + copyPath_ +
                                           "': No such file or directory [stop]");
        }
        fs::remove(copyPath_);
    }
    // Nothing left: nothing asked.
    test::FakeHost host{document_};
    RecoveryCopy copy(folder_.path().string());
    EXPECT_FALSE(OfferRecovery(copy, document_, platform_, host));
    EXPECT_TRUE(platform_.log.empty());
}

} // namespace
} // namespace zov
