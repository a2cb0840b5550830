#pragma once

// What a read learned about a link that the link itself does not keep: that its file gave it no
// path at all, or the titles its path was written with, when the numbers reached other hunks.
// Only such links have a note, and a note counts only while its link keeps the target it had
// when the note was made.

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace zov {

class Hunk;
class LinkHunk;

struct LinkNote
{
    const Hunk* target = nullptr;     // the link's target when the note was made
    bool noPath = false;              // no path lines: the root became the target
    std::vector<std::string> written; // otherwise the titles of the path as written, root first

    bool operator==(const LinkNote&) const = default;
};

class LinkNotes
{
public:
    void Put(const LinkHunk& link, LinkNote note);
    // The link's note while the link still has the target it was made for; null otherwise.
    const LinkNote* Find(const LinkHunk& link) const;
    // The link's note as Find gives it, no longer kept.
    std::optional<LinkNote> Take(const LinkHunk& link);
    void Forget(const LinkHunk& link) { notes_.erase(&link); }
    void Clear() { notes_.clear(); }

private:
    std::unordered_map<const LinkHunk*, LinkNote> notes_;
};

} // namespace zov
