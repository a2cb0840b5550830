#pragma once

// Unsaved work outlives a crash or a killed process: while the outline holds changes that no
// file has, a recovery copy of it is kept beside the settings file; a clean exit removes it, and
// the next start offers to restore a copy that was left behind.
//
// The copy is a source file whose first lines are comments, which the reader skips:
//   ; ZOV Source Editor recovery copy
//   ; file=PATH      the document's file name, empty for an outline never saved
//   ; output=PATH    its output name
//   ; header=PATH    its 88a header
// with "\", CR and LF in the values written as "\\", "\r" and "\n".

#include "source/safe_file.h"
#include "source/source_writer.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace zov {

class Document;
class Platform;
class WindowHost;

// What the open windows of the outline hold and have not stored, for each hunk whose members it
// would change: the lines of a text hunk's window, the members that a hint window's text would
// give (its embedded hunks at their places, and what their own windows hold). Nothing is stored.
UnstoredMembers CollectUnstoredMembers(const Document& document);

// The names a recovery copy gives back with the outline.
struct RecoveryNote
{
    std::string fileName;
    std::string outputName;
    std::string headerName;
};

// A copy that an earlier editor left behind.
struct LeftCopy
{
    RecoveryNote note;
    std::chrono::system_clock::time_point written;
};

// The recovery copy of one running editor. Editors that run side by side each hold a slot of
// their own in the folder: ZOV-RECOVERY.95a, then ZOV-RECOVERY-2.95a and so on. A slot is held
// through a lock on ZOV-RECOVERY.lock that ends with the process however it ends, so a copy in
// a slot that no editor holds was left by one that did not end cleanly.
class RecoveryCopy
{
public:
    static constexpr int kSlots = 16;

    // Takes a free slot that holds a copy, or else the first free slot, making the folder when it
    // is missing. Without one (a folder that cannot be written, every slot held) there is no
    // copy: Update and Remove do nothing and Left finds none.
    explicit RecoveryCopy(const std::string& folder, SafeFileOptions options = {});
    // Lets the slot go; the copy stays.
    ~RecoveryCopy();
    RecoveryCopy(const RecoveryCopy&) = delete;
    RecoveryCopy& operator=(const RecoveryCopy&) = delete;

    bool held() const { return lock_ >= 0; }
    const std::string& path() const { return path_; }

    // The periodic step. While the document has an outline and is modified, or an open window
    // holds text that its hunk does not, the copy is written (as Save writes: a complete copy
    // replaces the one before, or nothing changes), and only when its text changed; otherwise
    // the copy goes. The windows and `modified` stay as they are. Throws SourceError when the
    // copy cannot be written.
    void Update(Document& document);
    void Remove();

    // The copy in the slot, when it is newer than the file it recovers, that file is gone or it
    // never had one. A copy older than its file holds nothing the file lacks: it goes.
    std::optional<LeftCopy> Left();
    // Reads the copy into the document: the outline with its info hunk, the three names as they
    // were, `modified` set. Throws SourceError; the document then has no outline, and the copy
    // stays where it is: this editor keeps its own copies in another slot that holds none, or
    // keeps none when there is no such slot.
    void Restore(Document& document);

private:
    enum class SlotFile
    {
        There,
        Missing,
        Any
    };
    // Takes the first free slot other than the one held whose copy is there or missing as asked,
    // and lets the one held go.
    bool TakeSlot(SlotFile file);
    void LeaveCopy();

    std::string folder_;
    std::string path_;
    int lock_ = -1; // the open lock file
    int slot_ = -1;
    SafeFileOptions options_;
    std::optional<std::size_t> written_; // a digest of the text written last
};

// At start-up: asks whether to restore the copy an earlier editor left. Yes restores it and
// opens the root's window (a copy that cannot be read is reported and left where it is); No
// deletes it. True when the document was restored.
bool OfferRecovery(RecoveryCopy& copy, Document& document, Platform& platform, WindowHost& host);

} // namespace zov
