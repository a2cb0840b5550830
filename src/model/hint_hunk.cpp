#include "model/hint_hunk.h"

#include "model/text_ops.h"
#include "model/window_host.h"

#include <unordered_map>

namespace zov {

void HintHunk::OpenWindow(WindowHost& host)
{
    className = KindName() == "hint" ? "HINT_ICON" : "NEST_ICON";
    ShowOrCreateWindow(host);
}

std::vector<Hunk*> HintHunk::ListedChildren() const
{
    return listing_ ? listing_->listed : SubjectHunk::ListedChildren();
}

void HintHunk::AppendListed(std::unique_ptr<Hunk> hunk)
{
    if (!listing_) {
        SubjectHunk::AppendListed(std::move(hunk));
        return;
    }
    Hunk& added = *hunk;
    Adopt(std::move(hunk));
    listing_->listed.push_back(&added);
    if (window)
        window->AppendEntry(DisplayLine(added));
}

void HintHunk::AddChild(std::unique_ptr<Hunk> hunk, Choice choice)
{
    auto* container = hunk_cast<SubjectHunk>(parent);
    if (choice != Choice::Child && container) {
        hunk->parent = container;
        container->AddChild(std::move(hunk), Choice::Child);
        if (window)
            window->RequestClose();
        return;
    }
    hunk->parent = this;
    if (listing_ && window) {
        Hunk& added = *hunk;
        Adopt(std::move(hunk));
        window->EmbedAtCaret(added);
        // Embedding may have turned the hint into a nested hint.
        if (auto* outer = hunk_cast<SubjectHunk>(parent))
            RefreshEntry(*this, *outer);
        return;
    }
    hunk->startsHint = false;
    members.emplace_back(std::move(hunk));
}

std::string HintHunk::BeginListing()
{
    HintText form = BuildHintText(members);
    listing_.emplace();
    listing_->listed = std::move(form.hunks);
    return std::move(form.text);
}

std::vector<std::unique_ptr<Hunk>> HintHunk::EndListing()
{
    std::vector<std::unique_ptr<Hunk>> dropped;
    if (listing_)
        dropped = std::move(listing_->unplaced);
    listing_.reset();
    return dropped;
}

void HintHunk::Adopt(std::unique_ptr<Hunk> hunk)
{
    if (!listing_)
        listing_.emplace();
    listing_->unplaced.push_back(std::move(hunk));
}

void HintHunk::RebuildFromText(std::string_view text)
{
    if (!listing_)
        listing_.emplace();
    // Every hunk the hint owns goes into a pool; the reference lines take them out again.
    std::unordered_map<const Hunk*, std::unique_ptr<Hunk>> pool;
    for (Member& member : members)
        if (member.IsHunk()) {
            std::unique_ptr<Hunk> owned = member.ReleaseHunk();
            const Hunk* key = owned.get();
            pool.emplace(key, std::move(owned));
        }
    for (std::unique_ptr<Hunk>& owned : listing_->unplaced) {
        const Hunk* key = owned.get();
        pool.emplace(key, std::move(owned));
    }
    listing_->unplaced.clear();
    members.clear();

    const std::vector<Hunk*>& listed = listing_->listed;
    std::size_t reference = 0;
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        bool starts = false;
        if (line.empty())
            continue; // lines without any character are dropped
        if (IsReferenceLine(line, starts)) {
            if (reference < listed.size()) {
                auto found = pool.find(listed[reference]);
                if (found != pool.end()) {
                    found->second->startsHint = starts;
                    members.emplace_back(std::move(found->second));
                    pool.erase(found);
                }
            }
            ++reference;
            continue;
        }
        while (!line.empty())
            members.emplace_back(TextLine{WrapPiece(line)});
    }
    // Listed hunks without a reference line stay the hint's, outside members.
    for (Hunk* hunk : listed) {
        auto found = pool.find(hunk);
        if (found != pool.end()) {
            listing_->unplaced.push_back(std::move(found->second));
            pool.erase(found);
        }
    }
    // Anything else the hint owned stays the hint's too, until the listing ends.
    for (auto& entry : pool)
        listing_->unplaced.push_back(std::move(entry.second));
}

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
            form.text += hunk->startsHint ? ">> HUNK\n" : "HUNK\n";
            form.hunks.push_back(hunk);
            continue;
        }
        const std::string& text = member.line()->text;
        if (text.ends_with('\\')) {
            form.text.append(text, 0, text.size() - 1);
            form.text.push_back(' ');
        } else {
            form.text += text;
            if (i + 1 < members.size())
                form.text.push_back('\n');
        }
    }
    return form;
}

bool IsReferenceLine(std::string_view line, bool& startsHint)
{
    startsHint = line == ">> HUNK";
    return startsHint || line == "HUNK";
}

} // namespace zov
