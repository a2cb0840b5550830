#pragma once

// The command numbers of the menus and the accelerator table.

#include "editing/kind_faces.h"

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
    // The Add commands are numbered in the rows of their kinds (editing/kind_faces.h).
    kAddSubject = FaceOf(HunkKind::Subject).command,
    kAddComment = FaceOf(HunkKind::Comment).command,
    kAddCredit = FaceOf(HunkKind::Credit).command,
    kAddHint = FaceOf(HunkKind::Hint).command,
    kAddGifa = FaceOf(HunkKind::Gifa).command,
    kAddBlank = FaceOf(HunkKind::Blank).command,
    kAddHyperPng = FaceOf(HunkKind::HyperPng).command,
    kAddLink = FaceOf(HunkKind::Link).command,
    kAddOverlay = FaceOf(HunkKind::Overlay).command,
    kAddSound = FaceOf(HunkKind::Sound).command,
    kAddText = FaceOf(HunkKind::Text).command,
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
    // The keys in effect, and the guide.
    kStandardKeys = 710,
    kAuthorsGuide = 711,
    // The outline tree's moves of its selected rows: its own keys and its context menu's rows,
    // which leave the Edit popup as it is.
    kMoveUp = 721,
    kMoveDown = 722,
    kOutdent = 723,
    kIndent = 724,
    // The reader's preview and the web page.
    kReadAsReader = 750,
    kPublish = 751,
    kStatistics = 780,
    // Spelling: the Tools submenu, the languages installed, the misspelt words in Problems.
    kSpelling = 770,
    kSpellingLanguage = 771,
    kMisspeltWords = 772,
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
