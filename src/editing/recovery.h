#pragma once

// Unsaved work outlives a crash or a killed process: while the outline holds changes that no
// file has, a recovery copy of it is kept beside the settings file; a clean exit removes it, and
// the next start offers to restore a copy that was left behind.
//
// The copy is a source file whose first lines say which file it recovers (recovery_heading.h),
// with the text that the open windows hold and have not stored (unstored_members.h).

#include "editing/recovery_heading.h"
#include "source/safe_file.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace zov {

class Document;
class Platform;
class WindowHost;

// A copy that an earlier editor left behind.
struct LeftCopy
{
    RecoveryNote note;
    std::chrono::system_clock::time_point written;
    // When the file it recovers was last written, when there is such a file.
    std::optional<std::chrono::system_clock::time_point> fileWritten;
};

// The recovery copy of one running editor. Editors that run side by side each hold a slot of
// their own in the folder: ZOV-RECOVERY.95a, then ZOV-RECOVERY-2.95a and so on, each held through
// a lock on its own lock file (ZOV-RECOVERY.lock, ZOV-RECOVERY-2.lock, ...) that ends with the
// process however it ends, so a copy in a slot that no editor holds was left by one that did not
// end cleanly.
//
// The copies and their lock files are the editor's own: a slot whose copy or lock file is a
// symbolic link, anything but a regular file, or another user's file is skipped for the next
// one, and told once (`tell`, one line); such a name is never opened, written or removed.
class RecoveryCopy
{
public:
    static constexpr int kSlots = 16;
    using Tell = std::function<void(const std::string&)>;

    // Takes a free slot that holds a copy, or else the first free slot, making the folder when it
    // is missing. Without one (a folder that cannot be written, every slot held or skipped) there
    // is no copy for now: problem() says why, Left finds none, and Update tries again.
    explicit RecoveryCopy(const std::string& folder, SafeFileOptions options = {}, Tell tell = {});
    // Lets the slot go; the copy stays.
    ~RecoveryCopy();
    RecoveryCopy(const RecoveryCopy&) = delete;
    RecoveryCopy& operator=(const RecoveryCopy&) = delete;

    bool held() const { return lock_ >= 0; }
    const std::string& path() const { return path_; }
    // Why no copy can be kept, "cannot write 'PATH': REASON" and the like; empty while the copy
    // is kept (or nothing needs one and a slot is held).
    const std::string& problem() const { return problem_; }

    // The periodic step. While the document has an outline and is modified, or an open window
    // holds text that its hunk does not, the copy is written (as Save writes: a complete copy
    // replaces the one before, or nothing changes), and only when its text changed; otherwise
    // the copy goes. The windows and `modified` stay as they are. A copy that cannot replace the
    // one in its slot goes to a free slot that holds none (the older one goes once it stands);
    // when no copy can be written, problem() says why, and nothing is left behind.
    void Update(const Document& document);
    void Remove();

    // The copy in the slot, unless its text is the very text of the file it recovers: such a
    // copy holds nothing the file lacks, and goes. A copy that cannot be read stays where it is
    // (this editor moves to a slot that holds none) and is told.
    std::optional<LeftCopy> Left();
    // Reads the copy into the document: the outline with its info hunk, the three names as they
    // were, `modified` set. Throws SourceError ("cannot read 'PATH': REASON", also for a copy
    // that holds no outline); the document then has no outline, and the copy stays where it is:
    // this editor keeps its own copies in another slot that holds none, or keeps none when there
    // is no such slot.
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
    // Told once for each name.
    void Skip(const std::string& path, const std::string& reason);
    void RemoveOwn(const std::string& path);

    std::string folder_;
    std::string path_;
    int lock_ = -1; // the open lock file of the slot held
    int slot_ = -1;
    SafeFileOptions options_;
    Tell tell_;
    std::string problem_;
    std::set<std::string> told_;
    std::string older_; // a copy of this editor's in a slot it let go, removed once one stands
    std::optional<std::size_t> written_; // a digest of the text written last
};

// At start-up: asks whether to restore the copy an earlier editor left, with the time it was
// kept and the time its file was last written. Yes restores it and opens the root's window (a
// copy that cannot be read is reported and left where it is); No deletes it. True when the
// document was restored.
bool OfferRecovery(RecoveryCopy& copy, Document& document, Platform& platform, WindowHost& host);

} // namespace zov
