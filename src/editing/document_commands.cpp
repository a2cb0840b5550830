#include "editing/document_commands.h"

#include "editing/app_settings.h"
#include "editing/error_check.h"
#include "editing/recent_files.h"
#include "editing/rename.h"
#include "editing/undo.h"
#include "model/comment_hunk.h"
#include "model/document.h"
#include "model/subject_hunk.h"
#include "source/save.h"
#include "source/source_error.h"
#include "source/source_reader.h"
#include "source/whole_file.h"

#include <filesystem>
#include <new>
#include <utility>

namespace zov {
namespace {

constexpr const char* kFrameCaption = "ZOV Source Editor";

FileRequest SourceFileRequest(bool mustExist)
{
    return {SourceFileFilters(), "", "95a", mustExist};
}

// Every broken rule in the error dialog; "Show it to me now!" opens the hunk.
class DialogReporter : public ErrorReporter
{
public:
    explicit DialogReporter(Platform& platform) : platform_(platform) {}
    Answer Report(Hunk& hunk, Rule rule) override
    {
        const auto end =
            platform_.ShowError(Owner::Frame(), hunk.title, std::string(RuleMessage(rule)));
        return end == kEndOk ? Answer::ShowIt : Answer::Later;
    }

private:
    Platform& platform_;
};

} // namespace

const std::vector<std::pair<std::string, std::string>>& SourceFileFilters()
{
    static const std::vector<std::pair<std::string, std::string>> filters = {
        {"ZOV 95a Source Files", "*.95a"},
        {"ZOV 96a Source Files", "*.96a"},
        {"ZOV 91a Source Files", "*.91a"},
        {"All ZOV Source Files", "*.91a;*.95a;*.96a"},
        {"All Files", "*.*"},
    };
    return filters;
}

const std::vector<std::pair<std::string, std::string>>& ZovFileFilters()
{
    static const std::vector<std::pair<std::string, std::string>> filters = {
        {"ZOV Files", "*.ZOV"},
        {"All Files", "*.*"},
    };
    return filters;
}

void DocumentCommands::New()
{
    if (!MayReplaceOutline())
        return;
    const InputAnswer answer = platform_.Input(
        Owner::Frame(), {InputForm::Plain, "Create New File",
                         "Enter a title for the main [subject] hunk", "New Title", 81, false});
    if (answer.endCode == kEndCancel)
        return;
    auto root = std::make_unique<SubjectHunk>();
    root->title = answer.text;
    document_.ReplaceRoot(std::move(root));
    document_.root->OpenWindow(frame_);
    document_.fileName.clear();
}

void DocumentCommands::Open()
{
    if (!MayReplaceOutline())
        return;
    const auto path = platform_.OpenFileName(Owner::Frame(), SourceFileRequest(true));
    if (path)
        OpenFile(*path);
}

bool DocumentCommands::OpenFile(const std::string& path)
{
    // The file becomes an outline of its own first: one that cannot be opened or read, or that
    // memory cannot hold, leaves the outline, its file name and its windows as they are, and
    // the user hears why. A file without an info hunk keeps the current one's texts.
    Document read;
    RestoreInfo(*read.infoHunk, RecordInfo(*document_.infoHunk));
    try {
        const FileBytes bytes = ReadWholeFile(path);
        LineReader lines(bytes.view());
        ReadDocument(read, lines);
    } catch (const SourceError& error) {
        platform_.MessageBox(Owner::Frame(), error.what(), "Open", Buttons::Ok, Icon::Stop);
        return false;
    } catch (const std::bad_alloc&) {
        platform_.MessageBox(Owner::Frame(), CannotReadText(path, "out of memory"), "Open",
                             Buttons::Ok, Icon::Stop);
        return false;
    }
    document_.ReplaceOutline(read);
    RestoreInfo(*document_.infoHunk, RecordInfo(*read.infoHunk));
    document_.modified = false;
    document_.fileName = path;
    if (document_.root)
        document_.root->OpenWindow(frame_);
    document_.headerName = settings_.Read(std::string(kHeaderKey), "");
    document_.outputName = settings_.Read(OutputKey(path), "");
    AddRecentFile(settings_, path);
    return true;
}

void DocumentCommands::OpenRecent(const std::string& path)
{
    if (!MayReplaceOutline() || OpenFile(path))
        return;
    std::error_code error;
    if (!std::filesystem::exists(path, error) && !error)
        RemoveRecentFile(settings_, path);
}

bool DocumentCommands::SaveFile(bool askWindows)
{
    if (document_.fileName.empty())
        return SaveFileAs(askWindows);
    if (!document_.root) {
        platform_.MessageBox(Owner::Frame(), "There is no outline to save.", "Save", Buttons::Ok,
                             Icon::Stop);
        return false;
    }
    return SaveToFileName(askWindows);
}

bool DocumentCommands::SaveFileAs(bool askWindows)
{
    if (!document_.root) {
        platform_.MessageBox(Owner::Frame(), "There is no outline to save.", "Save As", Buttons::Ok,
                             Icon::Stop);
        return false;
    }
    const auto path = platform_.SaveFileName(Owner::Frame(), SourceFileRequest(false));
    if (!path)
        return false;
    std::string previous = std::exchange(document_.fileName, *path);
    if (SaveToFileName(askWindows)) {
        AddRecentFile(settings_, *path);
        return true;
    }
    document_.fileName = std::move(previous); // nothing was saved there
    return false;
}

// A file that cannot be written is no fatal failure: the user hears why and may choose another
// place; the files on disk and `modified` are as they were.
bool DocumentCommands::WindowsMayStoreEdits()
{
    for (HunkWindow* window : frame_.HunkWindows())
        if (!window->MayStoreEdits())
            return false;
    return true;
}

bool DocumentCommands::SaveToFileName(bool askWindows)
{
    if (askWindows && !WindowsMayStoreEdits())
        return false;
    for (HunkWindow* window : frame_.HunkWindows())
        window->CommitEdits();
    try {
        SaveDocument(document_);
    } catch (const SourceError& error) {
        platform_.MessageBox(Owner::Frame(), error.what(), "Save", Buttons::Ok, Icon::Stop);
        return false;
    }
    frame_.Saved();
    for (HunkWindow* window : frame_.HunkWindows())
        window->EditsSaved();
    return true;
}

void DocumentCommands::RenameFile()
{
    Hunk* root = document_.root.get();
    if (!root)
        return;
    const InputAnswer answer = platform_.Input(Owner::Frame(), {InputForm::Plain, "Rename File",
                                                                "Enter the new name for this file.",
                                                                root->title, 79, false});
    if (answer.endCode == kEndCancel)
        return;
    // A new title is a change to save, as for any hunk.
    ApplyAndRecord({root, answer.text}, document_, frame_);
}

void DocumentCommands::ShowRoot()
{
    if (document_.root)
        document_.root->OpenWindow(frame_);
    else
        platform_.MessageBox(Owner::Frame(), "No Root", "No Root", Buttons::Ok, Icon::Stop);
}

namespace {

// The Info dialog's texts put back and forth, key lines included. Key lines that only take the
// form building them gives (read from a file laid out otherwise) make no change to save.
class InfoStep : public Step
{
public:
    InfoStep(InfoState before, InfoState after)
        : before_(std::move(before)), after_(std::move(after))
    {
    }
    void Undo(Document& document) override { RestoreInfo(*document.infoHunk, before_); }
    void Redo(Document& document) override { RestoreInfo(*document.infoHunk, after_); }
    std::string_view Text() const override { return "Info Hunk"; }
    void Refers(std::vector<const Hunk*>&) const override {} // the info hunk lasts
    bool MarksModified() const override { return after_.fields != before_.fields; }

private:
    InfoState before_;
    InfoState after_;
};

} // namespace

void DocumentCommands::InfoHunk()
{
    zov::InfoHunk& info = *document_.infoHunk;
    InfoTexts texts{info.author, info.publisher,  info.copyright,
                    info.notice, info.authorNote, info.gameNote};
    if (platform_.EditInfo(Owner::Frame(), texts) != kEndOk)
        return;
    // The texts as the info hunk would take them: its key lines are made from them.
    zov::InfoHunk changed;
    changed.author = texts.author;
    changed.publisher = texts.publisher;
    changed.copyright = texts.copyright;
    changed.notice = texts.notice;
    changed.authorNote = texts.authorNote;
    changed.gameNote = texts.gameNote;
    changed.BuildKeyLines();
    // Any field that differs, one cut to the dialog's limit included, is a change to save.
    InfoState before = RecordInfo(info);
    InfoState after = RecordInfo(changed);
    if (after != before)
        RunAndRecord(std::make_unique<InfoStep>(std::move(before), std::move(after)), document_,
                     frame_);
}

void DocumentCommands::ErrorCheck()
{
    DialogReporter reporter(platform_);
    const CheckOutcome outcome = RunErrorCheck(document_, reporter, &frame_);
    platform_.MessageBox(Owner::Frame(), std::string(OutcomeMessage(outcome)),
                         std::string(kErrorCheckCaption), Buttons::Ok, Icon::Information);
}

void DocumentCommands::OutputName()
{
    const std::string initial = document_.outputName.empty() ? "*.ZOV" : document_.outputName;
    const auto path =
        platform_.SaveFileName(Owner::Frame(), {ZovFileFilters(), initial, "ZOV", false});
    if (!path)
        return;
    document_.outputName = *path;
    settings_.Write(OutputKey(document_.fileName), *path);
}

void DocumentCommands::HeaderName()
{
    const std::string initial = document_.headerName.empty() ? "*.ZOV" : document_.headerName;
    const auto path =
        platform_.OpenFileName(Owner::Frame(), {ZovFileFilters(), initial, "ZOV", true});
    if (!path)
        return;
    document_.headerName = *path;
    settings_.Write(std::string(kHeaderKey), *path);
}

void DocumentCommands::Version()
{
    platform_.ShowAbout(Owner::Frame(), kReleaseNumber);
}

bool DocumentCommands::HoldsUnsavedChanges()
{
    if (!document_.root)
        return false;
    if (document_.modified)
        return true;
    for (HunkWindow* window : frame_.HunkWindows())
        if (window->EditedSinceLoad())
            return true;
    return false;
}

bool DocumentCommands::MayReplaceOutline()
{
    // The windows ask first (a hint whose references do not match), as a save would ask them.
    // Nothing is stored before the answer: Cancel leaves the windows and the outline as they
    // were.
    if (!WindowsMayStoreEdits())
        return false;
    if (!HoldsUnsavedChanges())
        return true;
    switch (platform_.MessageBox(Owner::Frame(), "Do you want to save changes to this file?",
                                 kFrameCaption, Buttons::YesNoCancel, Icon::Stop)) {
    case Button::Yes:
        return SaveFile(false); // a failed or cancelled save stops the command
    case Button::No:
        return true;
    default:
        return false;
    }
}

} // namespace zov
