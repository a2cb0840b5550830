#pragma once

#include "model/hunk.h"

namespace zov {

// Where a newly created hunk goes, as the creation dialog asked: beside the hunk whose window
// the command came from, or into it.
enum class Placement : std::uint8_t
{
    Sibling,
    Child,
};

// A branch of the outline, and the base of the two other containers (hints and HyperPNG
// pictures). Its members are child hunks in document order.
//
// The listed children are the hunks its window lists and into which reading and creating add:
// the member hunks, in order (text lines, which only hints and HyperPNG pictures hold, are not
// listed); a hint's window keeps a list of its own while it is open (see HintHunk). Every change
// of the listed children goes through the calls below, which tell the container's open window,
// so that its entry i always shows listed child i.
class SubjectHunk : public Hunk
{
public:
    SubjectHunk() : SubjectHunk(HunkKind::Subject) {}
    static bool Covers(HunkKind kind) { return FactsOf(kind).container; }

    virtual std::size_t ListedCount() const;
    virtual Hunk* ListedAt(std::size_t index) const;
    virtual bool ListedIndexOf(const Hunk& child, std::size_t& index) const;
    std::vector<Hunk*> ListedChildren() const;

    // Appends the hunk to the listed children; it becomes this container's child.
    virtual void AppendListed(std::unique_ptr<Hunk> hunk);
    // Inserts the hunk so that it becomes listed child `index` (at the end when past it).
    virtual void InsertListed(std::size_t index, std::unique_ptr<Hunk> hunk);
    // Takes listed child `index` out of the container; it then has no parent.
    virtual std::unique_ptr<Hunk> ReleaseListed(std::size_t index);
    // Moves listed child `from` so that it becomes listed child `to`; the children between move
    // up or down by one. Text lines among the members keep their places.
    virtual void MoveListed(std::size_t from, std::size_t to);
    // Puts a hunk back where ReleaseListed took it from: listed child `index`, at member
    // `position` (which counts the text lines among the members) when that position lies
    // between the members of listed children index - 1 and index; at the first possible place
    // otherwise.
    virtual void PutBackListed(std::size_t index, std::size_t position, std::unique_ptr<Hunk> hunk);

    // The member position of hunk member `index`; members().size() past the last.
    std::size_t MemberOfHunk(std::size_t index) const;

    // Places a newly created hunk: subjects and HyperPNG pictures append it, whatever the
    // placement; a hint follows it (see HintHunk).
    virtual void AddChild(std::unique_ptr<Hunk> hunk, Placement placement);

protected:
    explicit SubjectHunk(HunkKind kind) : Hunk(kind) {}
};

// Redraws the hunk's line wherever it stands in the container's open window, keeping the
// window's selection.
void RefreshEntry(const Hunk& hunk, SubjectHunk& container);

} // namespace zov
