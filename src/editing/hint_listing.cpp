#include "editing/hint_listing.h"

#include "model/document.h"
#include "model/hint_hunk.h"
#include "model/text_ops.h"

#include <unordered_set>

namespace zov {
namespace {

constexpr std::string_view kReference = "HUNK\n";
constexpr std::string_view kHintReference = ">> HUNK\n";

} // namespace

HintText BuildHintText(const Members& members)
{
    HintText form;
    if (members.empty()) {
        form.text = ">> ";
        return form;
    }
    for (std::size_t i = 0; i < members.size(); ++i) {
        const Member& member = members[i];
        if (Hunk* hunk = member.hunk()) {
            form.text += hunk->startsHint ? kHintReference : kReference;
            form.hunks.push_back(hunk);
            continue;
        }
        const std::string_view text = member.text();
        const bool last = i + 1 == members.size();
        // A piece continues on the next line, unless a hunk follows: a reference line always
        // stands alone.
        if (text.ends_with('\\') && (last || !members[i + 1].IsHunk())) {
            form.text.append(text.substr(0, text.size() - 1));
            form.text.push_back(' ');
            continue;
        }
        form.text += text.ends_with('\\') ? text.substr(0, text.size() - 1) : text;
        if (!last)
            form.text.push_back('\n');
    }
    return form;
}

std::size_t HintTextPosition(const Members& members, std::size_t member, std::size_t offset)
{
    // A text line keeps its length: the backslash that continues it becomes a blank, or the line
    // break before a hunk. Every other line is followed by its line break.
    std::size_t position = 0;
    for (std::size_t i = 0; i < member && i < members.size(); ++i) {
        if (const Hunk* hunk = members[i].hunk()) {
            position += (hunk->startsHint ? kHintReference : kReference).size();
            continue;
        }
        const std::string_view text = members[i].text();
        position += text.size() + (text.ends_with('\\') ? 0 : 1);
    }
    return position + offset;
}

bool IsReferenceLine(std::string_view line, bool& startsHint)
{
    startsHint = line == ">> HUNK";
    return startsHint || line == "HUNK";
}

namespace {

template <class Visit> void ForEachLine(std::string_view text, Visit visit)
{
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        visit(text.substr(start, end - start));
        start = end + 1;
    }
}

// The items of the text as the hint stores them: the k-th reference line stands for the k-th
// listed hunk; lines without any character are dropped, every other line goes through WrapPiece.
std::vector<HintHunk::Item> StoredItems(std::string_view text)
{
    std::vector<HintHunk::Item> items;
    std::size_t reference = 0;
    ForEachLine(text, [&](std::string_view line) {
        if (line.empty())
            return;
        bool starts = false;
        if (IsReferenceLine(line, starts)) {
            items.push_back({{}, reference++, starts});
            return;
        }
        while (!line.empty())
            items.push_back({WrapPiece(line), HintHunk::kNoListed, false});
    });
    return items;
}

} // namespace

std::vector<UnstoredMember> MembersOnStore(const HintHunk& hint, std::string_view text)
{
    // As HintHunk::Rebuild places them: a reference past the listing names nothing, and each
    // listed hunk stands in members at most once.
    std::vector<UnstoredMember> members;
    std::unordered_set<const Hunk*> placed;
    for (HintHunk::Item& item : StoredItems(text)) {
        if (item.listed == HintHunk::kNoListed) {
            members.push_back({std::move(item.text), nullptr, false});
            continue;
        }
        const Hunk* hunk = hint.ListedAt(item.listed);
        if (hunk && placed.insert(hunk).second)
            members.push_back({{}, hunk, item.startsHint});
    }
    return members;
}

std::size_t CountReferenceLines(std::string_view text)
{
    std::size_t count = 0;
    ForEachLine(text, [&](std::string_view line) {
        bool starts = false;
        if (IsReferenceLine(line, starts))
            ++count;
    });
    return count;
}

HintListing::HintListing(HintHunk& hint, Document& document, StepSink& steps)
    : hint_(&hint), document_(document), steps_(steps)
{
    initialText_ = BuildHintText(hint.members()).text;
    hint.OpenListing();
}

HintListing::~HintListing()
{
    End();
}

void HintListing::Rebuild(std::string_view text)
{
    hint_->Rebuild(StoredItems(text));
}

bool HintListing::RecordSince(HintHunk& hint, HintHunk::State before, bool edited)
{
    HintHunk::State after = hint.Record();
    if (SameHintContent(before, after))
        return false;
    // Unedited, only the hunks' places make a change to save; the lines only take their form.
    const bool marksModified = edited || !SameHintContent(before, after, true);
    steps_.Record(MakeTypingStep(hint, std::move(before), std::move(after), marksModified));
    return marksModified;
}

bool HintListing::Store(std::string_view text, bool edited)
{
    if (!hint_)
        return false;
    HintHunk::State before = hint_->Record();
    Rebuild(text);
    return RecordSince(*hint_, std::move(before), edited);
}

void HintListing::StoreUnrecorded(std::string_view text)
{
    if (hint_)
        Rebuild(text);
}

bool HintListing::StoreAndDropUnplaced(std::string_view text, bool edited)
{
    if (!hint_)
        return false;
    HintHunk::State before = hint_->Record();
    Rebuild(text);
    DropUnplaced();
    return RecordSince(*hint_, std::move(before), edited);
}

bool HintListing::StoreAndEnd(std::string_view text, bool edited)
{
    if (!hint_)
        return false;
    HintHunk& hint = *hint_;
    HintHunk::State before = hint.Record();
    Rebuild(text);
    End();
    return RecordSince(hint, std::move(before), edited);
}

void HintListing::DropUnplaced()
{
    if (!hint_)
        return;
    for (std::unique_ptr<Hunk>& dropped : hint_->ReleaseHeldBack())
        document_.KeepDetached(std::move(dropped));
}

void HintListing::End()
{
    if (!hint_)
        return;
    for (std::unique_ptr<Hunk>& dropped : hint_->CloseListing())
        document_.KeepDetached(std::move(dropped));
    hint_ = nullptr;
}

} // namespace zov
