#pragma once

#include "model/comment_hunk.h"
#include "model/info_hunk.h"
#include "model/link_notes.h"
#include "model/text_arena.h"

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace zov {

// The one open document: the outline under its root, the file it came from, and the two
// document-level hunks, which exist whether or not a file is open.
class Document
{
public:
    Document();
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // Closes every window still open on the outline and on the hunks that were taken out of it,
    // destroys them all, gives back the text of their lines, drops the notes on its links, and
    // puts `newRoot` in its place; none leaves the document without an outline. A large outline
    // is destroyed on a thread of its own, so that the caller does not wait for it: it has no
    // window left by then, and nothing may refer to any of its hunks.
    void ReplaceRoot(std::unique_ptr<Hunk> newRoot);
    // As ReplaceRoot, with the outline that `read` holds: its root, the text of its lines and
    // the hunks it keeps detached and the notes on its links. `read` is left without an outline;
    // its version and info hunks stay its own.
    void ReplaceOutline(Document& read);

    // Keeps a hunk that was taken out of the outline alive until the outline is replaced, so
    // that windows and links that still refer to it never see a destroyed hunk. Only the undo
    // stack takes one back to destroy it sooner: once nothing refers to it any more.
    void KeepDetached(std::unique_ptr<Hunk> hunk);
    // Takes back a hunk that KeepDetached keeps, to put it into the outline again; null when the
    // document does not keep it. The hunks kept last are looked at first.
    std::unique_ptr<Hunk> TakeDetached(const Hunk& hunk);
    // The hunks KeepDetached keeps, each the top of its subtree, oldest first.
    const std::vector<std::unique_ptr<Hunk>>& detached() const { return detached_; }

    // Whether the hunk belongs to the outline under the root: its chain of parents ends there.
    bool InOutline(const Hunk& hunk) const;
    // Whether any hunk was taken out of the outline and is kept: while none is, every hunk of the
    // document is in the outline.
    bool KeepsDetached() const { return !detached_.empty(); }

    // Grows by one each time the outline is replaced. Whoever keeps hunks of the outline aside
    // (a view of it) may touch them only while the number is the one it saw when it took them:
    // every hunk of an outline lives as long as the outline, and so do the detached ones, but
    // for those that left it more than the undo stack's limit of steps ago and that nothing
    // refers to any more.
    std::uint64_t outlineNumber() const { return outlineNumber_; }

    // The lines read from files live here, as long as the outline they belong to: no hunk of an
    // outline outlives its replacement. Declared first, so that it goes last.
    TextArena texts;
    std::unique_ptr<Hunk> root;
    std::string fileName;
    bool modified = false;
    std::string outputName;
    std::string headerName;
    std::unique_ptr<VersionHunk> versionHunk;
    std::unique_ptr<InfoHunk> infoHunk;
    // What the reads of the outline found about links that lead nowhere or elsewhere.
    LinkNotes linkNotes;

private:
    void Replace(std::unique_ptr<Hunk> newRoot, TextArena newTexts,
                 std::vector<std::unique_ptr<Hunk>> newDetached, LinkNotes newNotes);

    std::vector<std::unique_ptr<Hunk>> detached_;
    std::uint64_t outlineNumber_ = 0;
    std::thread disposal_; // destroying the outline replaced last, when it was large
};

} // namespace zov
