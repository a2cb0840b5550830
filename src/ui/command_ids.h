#pragma once

// The command numbers of the menus and the accelerator table.

namespace zov::ui {

enum Command : int
{
    kNew = 24329,
    kOpen = 24330,
    kSave = 24333,
    kSaveAs = 24334,
    kRenameFile = 110,
    kInsert = 109,
    kErrorCheck = 405,
    kInfoHunk = 406,
    kExit = 24340,
    kCut = 24320,
    kCopy = 24321,
    kPaste = 24322,
    kDelete = 24323,
    kRenameHunk = 501,
    kMove = 502,
    kPromote = 503,
    kAddSubject = 201,
    kAddComment = 202,
    kAddCredit = 203,
    kAddHint = 204,
    kAddGifa = 205,
    kAddBlank = 206,
    kAddHyperPng = 207,
    kAddLink = 208,
    kAddOverlay = 209,
    kAddSound = 211,
    kAddText = 212,
    kCascade = 24337,
    kTile = 24336,
    kArrangeIcons = 24335,
    kCloseAll = 24338,
    kShowRoot = 301,
    kAutoCascade = 303,
    kSetFont = 302,
    kCompile = 401,
    kOutputName = 402,
    kHeaderName = 403,
    kVersion = 901,
    // Undo and redo, at the end of the Edit popup.
    kUndo = 504,
    kRedo = 505,
    // The tools.
    kWhatLinksHere = 601,
    kOutline = 602,
    kProblems = 603,
    kFind = 604,
};

// Something that may handle a command: the focused control's window first, then the frame.
class CommandTarget
{
public:
    virtual ~CommandTarget() = default;
    // True when the command was handled here.
    virtual bool HandleCommand(int command) = 0;
};

} // namespace zov::ui
