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

    void New();
    void Open();
    // Open without the dialog. A file that cannot be opened changes nothing: a message box
    // (caption "Open") says why. Open and Save As put the file at the top of the recent files.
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
    // Before the application closes: every open window may refuse to store its edits as they
    // stand, then they store them and, when the document is modified, the user is asked whether
    // to save. False keeps the editor open.
    bool MayClose();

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
