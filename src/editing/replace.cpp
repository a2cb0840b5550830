/*
 * Replaces search hits across the outline as one undoable step, or a single hit found again. Text
 * typed into open windows is stored first, then the search runs, and the hits of each hunk go
 * through a HunkReplacement, which works on copies of the title and the typed lines and refuses a
 * hit that would break a rule. Its result is a HunkChange holding both states; nothing in the
 * hunks changes until the ReplaceStep made of these runs. Refused hits are reported at the places
 * they have after the step.
 */
#include "editing/replace.h"

#include "editing/hint_listing.h"
#include "editing/rename.h"
#include "editing/typed_lines.h"
#include "model/document.h"
#include "model/hint_hunk.h"
#include "model/outline_walk.h"
#include "model/subject_hunk.h"
#include "model/text_ops.h"
#include "model/window_host.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>

namespace zov {
namespace {

// The title limit the error check reports past.
constexpr std::size_t kTitleLimit = 78;
// The stored lines a comment or credit may hold.
constexpr std::size_t kLineLimit = 10;

// What the replacement changes in one hunk, before and after.
struct HunkChange
{
    // Each before/after pair is set together or not at all, and an empty pair means that part
    // stays untouched. A text change fills either the lines pair or, for a hint, the hint pair,
    // never both.
    Hunk* hunk;
    std::optional<std::string> titleBefore, titleAfter;
    std::optional<std::vector<std::string>> linesBefore, linesAfter; // comments, credits, texts
    std::optional<HintHunk::State> hintBefore, hintAfter;
};

class ReplaceStep : public Step
{
public:
    ReplaceStep(std::string text, std::vector<HunkChange> changes)
        : text_(std::move(text)), changes_(std::move(changes))
    {
    }
    void Undo(Document& document) override
    {
        // Undo goes last to first, the mirror of Redo, so each hunk is put back after those
        // changed later than it.
        for (auto change = changes_.rbegin(); change != changes_.rend(); ++change)
            Put(*change, document, false);
    }
    void Redo(Document& document) override
    {
        for (HunkChange& change : changes_)
            Put(change, document, true);
    }
    std::string_view Text() const override { return text_; }
    void Reloads(std::vector<Hunk*>& hunks) const override
    {
        // A hunk whose title alone changed is left out, since Retitle already updates its caption
        // and its entry.
        for (const HunkChange& change : changes_)
            if (change.linesBefore || change.hintBefore)
                hunks.push_back(change.hunk);
    }
    void Refers(std::vector<const Hunk*>& hunks) const override
    {
        for (const HunkChange& change : changes_) {
            hunks.push_back(change.hunk);
            // Both states are reported, as the step holds each of them and may put either back.
            if (change.hintBefore) {
                ReferredBy(*change.hintBefore, hunks);
                ReferredBy(*change.hintAfter, hunks);
            }
        }
    }

private:
    static void Put(HunkChange& change, Document& document, bool after)
    {
        Hunk& hunk = *change.hunk;
        // The before value alone decides whether a part is touched, which holds because its
        // partner is always filled with it; `after` only picks the side.
        if (change.titleBefore)
            Retitle(hunk, after ? *change.titleAfter : *change.titleBefore);
        if (change.linesBefore) {
            hunk.ReplaceText(after ? *change.linesAfter : *change.linesBefore);
            ReloadWindow(hunk);
        }
        if (change.hintBefore)
            RestoreHint(static_cast<HintHunk&>(hunk),
                        after ? *change.hintAfter : *change.hintBefore, document, true);
    }

    std::string text_;
    std::vector<HunkChange> changes_;
};

// A refused hit, while the hunk's replacement is built: the typed line, or FindHit::kTitle.
struct Refused
{
    // An index into the typed lines, not a stored line. The offset is the one in the text at the
    // moment of refusal, and it stays right because later hits on the same line lie further right.
    std::size_t line;
    std::size_t offset;
    std::size_t length;
    Refusal reason;
};

// The hits of one hunk replaced one after the other, each checked against the hunk as the
// replacements before it left it.
class HunkReplacement
{
public:
    HunkReplacement(Hunk& hunk, std::string_view replacement)
        : hunk_(hunk), replacement_(replacement), hint_(hunk.kind() == HunkKind::Hint),
          title_(hunk.title), plain_(IsPlainAscii(replacement))
    {
        // Without typed text the line tables stay empty, so only a title hit can be replaced.
        if (!HasTypedText(hunk))
            return;
        lines_ = TypedLines(hunk.members());
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            // A hit names its line by the line's first stored line, hence the map from that
            // position to the typed line.
            lineOf_.emplace(lines_[i].first, i);
            texts_.push_back(lines_[i].text);
            stored_ += lines_[i].count;
        }
        shifts_.assign(lines_.size(), 0);
        changed_.assign(lines_.size(), false);
        hunks_ = hunk.HunkCount();
    }

    // Replaces the hit, or refuses it and says why.
    void Take(const FindHit& hit, std::vector<Refused>& refused)
    {
        if (hit.member == FindHit::kTitle) {
            // The hit's offset comes from the text as searched, so earlier replacements must be
            // added in. With "X" replaced by "long" in "aXbX", the hits are at 1 and 3; the first
            // grows the title by 3, and the second is then found at 6 in "alongbX".
            const std::size_t at = Shifted(hit.offset, titleShift_);
            std::string title = title_;
            title.replace(at, hit.length, replacement_);
            // A title already over the limit may still change as long as it doesn't grow: 85 to 82
            // characters passes, 77 to 80 is refused. Only the replacement is tested for plain
            // ASCII, so other characters already in the title don't block it.
            std::optional<Refusal> reason;
            if (title.empty() && !title_.empty())
                reason = Refusal::NoTitle;
            else if (title.size() > kTitleLimit && title.size() > title_.size())
                reason = Refusal::TitleTooLong;
            else if (!plain_)
                reason = Refusal::TitleNotAscii;
            if (reason) {
                refused.push_back({FindHit::kTitle, at, hit.length, *reason});
                return;
            }
            // Shift and title move on only when the hit is accepted; a refused one leaves both as
            // they were for the next hit.
            titleShift_ += Growth(hit.length);
            title_ = std::move(title);
            titleChanged_ = true;
            ++replaced_;
            return;
        }
        const auto found = lineOf_.find(hit.member);
        if (found == lineOf_.end())
            return; // found in no typed line of this hunk: nothing to replace
        const std::size_t line = found->second;
        const std::size_t at = Shifted(hit.offset, shifts_[line]);
        std::string text = texts_[line];
        text.replace(at, hit.length, replacement_);
        const std::size_t pieces = Pieces(line, text);
        // The hunk's total with this line's present pieces exchanged for the new ones. With 10
        // stored lines, a line going from one piece to two gives 11.
        const std::size_t stored = stored_ - Pieces(line, texts_[line]) + pieces;
        const KindFacts& facts = hunk_.facts();
        bool startsHint = false;
        // The first rule that applies gives the reason. Limits count only against what the hunk
        // has now: a comment with 12 stored lines may stay at 12 or shrink to 11, but not reach
        // 13. Embedded hunks count as content, so a hunk that still holds one is not empty.
        std::optional<Refusal> reason;
        if (hint_ && IsReferenceLine(text, startsHint))
            reason = Refusal::ReferenceLine;
        else if (stored + hunks_ == 0 && stored_ + hunks_ > 0 && !facts.mayBeEmpty)
            reason = Refusal::Empty;
        else if (facts.lineLimit && stored > kLineLimit && stored > stored_)
            reason = Refusal::TooManyLines;
        else if (facts.plainText && !plain_)
            reason = Refusal::TextNotAscii;
        if (reason) {
            refused.push_back({line, at, hit.length, *reason});
            return;
        }
        // All the line's state is updated together, after the checks, so the next hit is measured
        // against the accepted text and count.
        shifts_[line] += Growth(hit.length);
        texts_[line] = std::move(text);
        changed_[line] = true;
        stored_ = stored;
        ++replaced_;
    }

    std::size_t replaced() const { return replaced_; }

    // Where each typed line's first stored line stands.
    std::vector<std::size_t> Firsts() const
    {
        std::vector<std::size_t> firsts;
        for (const TypedLine& line : lines_)
            firsts.push_back(line.first);
        return firsts;
    }

    // The change; `firsts` (as Firsts gave them) become where the typed lines will stand after it.
    HunkChange Change(std::vector<std::size_t>& firsts) const
    {
        // The hunk itself is only read here; the step built from the result makes the change.
        HunkChange change{&hunk_, {}, {}, {}, {}, {}, {}};
        if (titleChanged_) {
            change.titleBefore = hunk_.title;
            change.titleAfter = title_;
        }
        // With no line changed there is no text to record, and `firsts` keeps its old positions.
        if (std::find(changed_.begin(), changed_.end(), true) == changed_.end())
            return change;
        const Members& members = hunk_.members();
        std::vector<std::string> lines;
        std::vector<HintHunk::State::Entry> entries;
        // Walks the members one typed line or one embedded hunk at a time. A text member reached
        // here must be the first of a typed line, or lineOf_.at throws; adding the line's count at
        // the end keeps that true.
        for (std::size_t i = 0; i < members.size();) {
            if (Hunk* embedded = members[i].hunk()) {
                // Embedded hunks keep their place between the lines, and their startsHint flag
                // goes into the entry so that it is recorded too.
                entries.push_back({{}, embedded, embedded->startsHint});
                ++i;
                continue;
            }
            const std::size_t line = lineOf_.at(i);
            // The position is counted in the new list: when the first line grows from one piece to
            // two, the second line's first moves from 1 to 2.
            firsts[line] = hint_ ? entries.size() : lines.size();
            std::vector<std::string> pieces;
            // Only changed lines are split anew; the others are copied piece by piece, so their
            // stored breaks don't move.
            if (changed_[line]) {
                pieces = StoredPieces(texts_[line], hint_, line + 1 == lines_.size());
            } else {
                for (std::size_t k = i; k < i + lines_[line].count; ++k)
                    pieces.emplace_back(members[k].text());
            }
            for (std::string& piece : pieces) {
                if (hint_)
                    entries.push_back({std::move(piece), nullptr, false});
                else
                    lines.push_back(std::move(piece));
            }
            i += lines_[line].count;
        }
        if (hint_) {
            auto& hint = static_cast<HintHunk&>(hunk_);
            // The after state starts as a copy of the recorded one and only its members are
            // exchanged, so whatever else the state holds is carried over unchanged.
            change.hintBefore = hint.Record();
            change.hintAfter = *change.hintBefore;
            change.hintAfter->members = std::move(entries);
        } else {
            change.linesBefore = StoredLinesOf(hunk_);
            change.linesAfter = std::move(lines);
        }
        return change;
    }

    // The typed line's text once replaced, and the hunk's title.
    const std::string& Text(std::size_t line) const { return texts_[line]; }
    const std::string& Title() const { return title_; }

private:
    static std::size_t Shifted(std::size_t offset, std::ptrdiff_t shift)
    {
        // Computed signed, as the shift is negative when the replacement is shorter than the hits.
        return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(offset) + shift);
    }
    std::ptrdiff_t Growth(std::size_t length) const
    {
        // Negative for a shorter replacement: 2 characters for a hit of 5 gives -3.
        return static_cast<std::ptrdiff_t>(replacement_.size()) -
               static_cast<std::ptrdiff_t>(length);
    }
    std::size_t Pieces(std::size_t line, std::string_view text) const
    {
        // An untouched line counts as the pieces it has now, which need not be how a fresh split
        // would cut it. This matches Change, which keeps those pieces.
        if (!changed_[line] && text == texts_[line])
            return lines_[line].count;
        return StoredPieces(text, hint_, line + 1 == lines_.size()).size();
    }

    Hunk& hunk_;
    // A view only: the caller's replacement text must live as long as this object.
    std::string_view replacement_;
    bool hint_;
    std::string title_;
    bool plain_;
    bool titleChanged_ = false;
    std::ptrdiff_t titleShift_ = 0; // how far the replacements so far moved what follows them
    std::vector<TypedLine> lines_;
    std::unordered_map<std::size_t, std::size_t> lineOf_; // first stored line -> typed line
    std::vector<std::string> texts_;
    std::vector<std::ptrdiff_t> shifts_;
    std::vector<bool> changed_;
    std::size_t stored_ = 0; // the stored lines the typed lines take now
    // Embedded hunks in the hunk; replacing text never changes this number, and it serves only the
    // check for emptiness.
    std::size_t hunks_ = 0;
    std::size_t replaced_ = 0;
};

ReplaceOutcome Replace(Document& document, const FindQuery& query, const FindHit* which,
                       std::string_view replacement, StepSink& steps)
{
    ReplaceOutcome outcome;
    if (!document.root)
        return outcome;
    // Has to come before the search: storing can rebuild members, and the hits are positions among
    // them.
    StoreTypedText(document);
    std::vector<FindHit> hits = FindInOutline(*document.root, query);
    if (which) {
        // The wanted hit is matched by hunk, member and offset, and the hunk is compared as a
        // pointer without being read. The length is not compared; the new search supplies it.
        std::erase_if(hits, [&](const FindHit& hit) {
            return hit.hunk != which->hunk || hit.member != which->member ||
                   hit.offset != which->offset;
        });
        outcome.found = !hits.empty();
    }

    std::vector<HunkChange> changes;
    // Each pass takes a run of hits in the same hunk, which gives one HunkReplacement and at most
    // one HunkChange. The inner loop takes at least one hit, so the outer one moves forward.
    for (std::size_t i = 0; i < hits.size();) {
        Hunk& hunk = *hits[i].hunk;
        HunkReplacement replacing(hunk, replacement);
        std::vector<Refused> refused;
        for (; i < hits.size() && hits[i].hunk == &hunk; ++i)
            replacing.Take(hits[i], refused);
        // Starts as the present positions and is rewritten by Change if the text changes;
        // otherwise a refused hit keeps its old position.
        std::vector<std::size_t> firsts = replacing.Firsts();
        if (replacing.replaced() > 0) {
            outcome.replaced += replacing.replaced();
            changes.push_back(replacing.Change(firsts));
        }
        // Where the refused hits will stand; their paths follow once the titles changed.
        for (const Refused& refusal : refused) {
            const bool title = refusal.line == FindHit::kTitle;
            const std::string& line = title ? replacing.Title() : replacing.Text(refusal.line);
            // Cut from the text with the accepted replacements in it, to match the shifted offset.
            Excerpt excerpt = MakeExcerpt(line, refusal.offset, refusal.length);
            outcome.refused.push_back({{&hunk,
                                        title ? FindHit::kTitle : firsts.at(refusal.line),
                                        refusal.offset,
                                        refusal.length,
                                        {},
                                        std::move(excerpt.text),
                                        excerpt.at},
                                       refusal.reason});
        }
    }
    // When every hit was refused or none was found, no step is made.
    if (!changes.empty()) {
        RunAndRecord(
            std::make_unique<ReplaceStep>(which ? "Replace" : "Replace All", std::move(changes)),
            document, steps);
    }
    for (RefusedHit& refused : outcome.refused)
        refused.hit.path = TitlePath(*refused.hit.hunk, document.root.get());
    return outcome;
}

} // namespace

std::string_view RefusalText(Refusal refusal)
{
    // The limits are spelled out in these texts, so they must be changed along with kTitleLimit
    // and kLineLimit.
    switch (refusal) {
    case Refusal::TitleTooLong:
        return "title over 78 characters";
    case Refusal::NoTitle:
        return "no title left";
    case Refusal::TitleNotAscii:
        return "non-ASCII character in a title";
    case Refusal::Empty:
        return "nothing left in the hunk";
    case Refusal::TooManyLines:
        return "more than ten stored lines";
    case Refusal::TextNotAscii:
        return "non-ASCII character in the text";
    case Refusal::ReferenceLine:
        return "the line would read as HUNK";
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

void StoreTypedText(Document& document)
{
    if (!document.root)
        return;
    std::vector<HunkWindow*> typedIn;
    ForEachHunk(*document.root, [&](Hunk& hunk, std::size_t) {
        // Windows without edits since their load are left alone, so nothing is stored for them.
        if (HunkWindow* open = hunk.window(); open && open->EditedSinceLoad())
            typedIn.push_back(open);
    });
    // Storing a hint's text rebuilds its members: not while they are walked.
    for (HunkWindow* open : typedIn)
        open->CommitEdits();
}

ReplaceOutcome ReplaceAll(Document& document, const FindQuery& query, std::string_view replacement,
                          StepSink& steps)
{
    return Replace(document, query, nullptr, replacement, steps);
}

ReplaceOutcome ReplaceOne(Document& document, const FindQuery& query, const FindHit& which,
                          std::string_view replacement, StepSink& steps)
{
    // A non-null hit both narrows the search result to that one and names the step "Replace".
    return Replace(document, query, &which, replacement, steps);
}

} // namespace zov
