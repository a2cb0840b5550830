#pragma once

// The frame's commands on the document: New, Open, Save, Save As, Rename, Show Root, Info Hunk,
// Error Check, Output Name, 88a Header, Version, and the question before closing.

#include "editing/frame.h"
#include "editing/platform.h"

namespace zov {

class Document;

// The file-type filters of the source file dialogs, and of the output and header dialogs.
const std::vector<std::pair<std::string, std::string>>& SourceFileFilters();
const std::vector<std::pair<std::string, std::string>>& ZovFileFilters();

class DocumentCommands
{
public:
    DocumentCommands(Document& document, Platform& platform, Settings& settings, Frame& frame)
        : document_(document), platform_(platform), settings_(settings), frame_(frame)
    {
    }

    // New, Open and an entry of the recent files replace an outline with unsaved changes only
    // once MayReplaceOutline agreed, before their own dialogs.
    void New();
    void Open();
    // Open without the dialog and without the question. The file is read whole before anything
    // changes: one that cannot be opened or read, for lack of memory too, changes nothing, and a
    // message box (caption "Open") says why. Open and Save As put the file at the top of the
    // recent files.
    bool OpenFile(const std::string& path);
    // An entry of the recent files: opened as Open opens it; a file that no longer exists
    // leaves the list.
    void OpenRecent(const std::string& path);
    // False when nothing was saved: no outline, Save As cancelled, an open window whose edits
    // may not be stored as they stand (MayStoreEdits), or a file that cannot be written, which a
    // message box (caption "Save") reports with the path and the reason; the document then stays
    // modified and keeps its fileName.
    bool Save() { return SaveFile(true); }
    bool SaveAs() { return SaveFileAs(true); }
    void RenameFile();
    void ShowRoot();
    void InfoHunk();
    void ErrorCheck();
    void OutputName();
    void HeaderName();
    void Version();
    // Whether the outline holds changes that no file has: the document is modified, or an open
    // window holds text typed since it was loaded or saved.
    bool HoldsUnsavedChanges();
    // Before the outline is replaced or the editor closes: every open window may refuse to
    // store its edits as they stand (it asks the user); then, when the outline holds unsaved
    // changes, the user is asked whether to save them. Yes saves as Save does. False (Cancel, a
    // refusing window, a save that failed or was cancelled) stops the command.
    bool MayReplaceOutline();
    // Before the application closes; false keeps the editor open.
    bool MayClose() { return MayReplaceOutline(); }

private:
    // `askWindows`: the open windows are asked whether their edits may be stored, once the file
    // name is known; closing asked them already.
    bool SaveFile(bool askWindows);
    bool SaveFileAs(bool askWindows);
    bool SaveToFileName(bool askWindows);
    bool WindowsMayStoreEdits();

    Document& document_;
    Platform& platform_;
    Settings& settings_;
    Frame& frame_;
};

} // namespace zov
