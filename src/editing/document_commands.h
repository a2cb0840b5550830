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
    // False when nothing was saved: no outline, Save As cancelled, or a file that cannot be
    // written, which a message box (caption "Save") reports with the path and the reason; the
    // document then stays modified and keeps its fileName.
    bool Save();
    bool SaveAs();
    void RenameFile();
    void ShowRoot();
    void InfoHunk();
    void ErrorCheck();
    void OutputName();
    void HeaderName();
    void Version();
    // Before the application closes: the open windows store their edits, then, when the
    // document is modified, the user is asked whether to save. False keeps the editor open.
    bool MayClose();

private:
    bool SaveToFileName();

    Document& document_;
    Platform& platform_;
    Settings& settings_;
    Frame& frame_;
};

} // namespace zov
