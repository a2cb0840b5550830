#include "model/hunk.h"

#include "model/window_host.h"

namespace zov {

Member::Member(TextLine line) : item_(std::move(line)) {}
Member::Member(std::unique_ptr<Hunk> hunk) : item_(std::move(hunk)) {}
Member::Member(Member&&) noexcept = default;
Member& Member::operator=(Member&&) noexcept = default;
Member::~Member() = default;

Hunk* Member::hunk() const
{
    const auto* owned = std::get_if<std::unique_ptr<Hunk>>(&item_);
    return owned ? owned->get() : nullptr;
}

const TextLine* Member::line() const
{
    return std::get_if<TextLine>(&item_);
}

TextLine* Member::line()
{
    return std::get_if<TextLine>(&item_);
}

std::unique_ptr<Hunk> Member::ReleaseHunk()
{
    auto* owned = std::get_if<std::unique_ptr<Hunk>>(&item_);
    return owned ? std::move(*owned) : nullptr;
}

Hunk::Hunk(HunkKind kind, Hunk* parentHunk)
    : parent(parentHunk), className(FactsOf(kind).className), kind_(kind)
{
}

Hunk::~Hunk()
{
    if (HunkWindow* open = window) {
        window = nullptr;
        open->HunkDestroyed();
    }
    // The subtree goes without recursion, however deep the outline: every member hunk is taken
    // out first, and destroyed only once its own member hunks are taken out too.
    std::vector<std::unique_ptr<Hunk>> pending;
    for (Member& member : members)
        if (auto child = member.ReleaseHunk())
            pending.push_back(std::move(child));
    while (!pending.empty()) {
        std::unique_ptr<Hunk> next = std::move(pending.back());
        pending.pop_back();
        for (Member& member : next->members)
            if (auto child = member.ReleaseHunk())
                pending.push_back(std::move(child));
    }
}

bool Hunk::IsContainer() const
{
    return kind_ == HunkKind::Subject || kind_ == HunkKind::Hint || kind_ == HunkKind::HyperPng;
}

std::string_view Hunk::KindName() const
{
    if (kind_ == HunkKind::Hint) {
        for (const Member& member : members)
            if (member.IsHunk())
                return "nesthint";
    }
    return FactsOf(kind_).name;
}

std::string Hunk::KindCode() const
{
    std::string code(KindName().substr(0, 4));
    for (char& c : code)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return code;
}

void Hunk::OpenWindow(WindowHost& host)
{
    if (FactsOf(kind_).hasWindow)
        ShowOrCreateWindow(host);
    else
        host.ShowOops();
}

void Hunk::ShowOrCreateWindow(WindowHost& host)
{
    if (window) {
        window->ShowNormalAndFocus();
        return;
    }
    window = host.CreateHunkWindow(*this);
    if (window && host.AutoCascade())
        host.CascadeHunkWindows();
}

void Hunk::AddPlaceholder()
{
    members.emplace_back(TextLine{"Dummy"});
}

void Hunk::AddToHunkList(std::vector<std::string>& texts, std::vector<Hunk*>& hunks,
                         std::size_t depth, bool withLinks)
{
    if (!withLinks && kind_ == HunkKind::Link)
        return;
    texts.push_back(std::string(4 * depth, ' ') + title);
    hunks.push_back(this);
    if (!IsContainer())
        return;
    for (const Member& member : members)
        if (Hunk* child = member.hunk())
            child->AddToHunkList(texts, hunks, depth + 1, withLinks);
}

} // namespace zov

namespace zov {

bool PositionInParent(const Hunk& hunk, std::size_t& position)
{
    const Hunk* parent = hunk.parent;
    if (!parent)
        return false;
    const Members& siblings = parent->members;
    auto holds = [&](std::size_t at) {
        return at < siblings.size() && siblings[at].hunk() == &hunk;
    };
    if (!holds(hunk.positionHint)) {
        // The outline changed since: renumber all siblings at once.
        for (std::size_t i = 0; i < siblings.size(); ++i)
            if (const Hunk* sibling = siblings[i].hunk())
                sibling->positionHint = static_cast<std::uint32_t>(i);
        if (!holds(hunk.positionHint))
            return false;
    }
    position = hunk.positionHint;
    return true;
}

} // namespace zov
