#include "model/hunk.h"

#include "model/text_arena.h"
#include "model/window_host.h"

#include <algorithm>
#include <unordered_map>

namespace zov {

static_assert(sizeof(Hunk) == 88);

namespace {

// The windows of the hunks that have one, by hunk: a handful at a time, while every hunk of a
// large outline would pay for a field of its own. Only the program's one thread looks at it; a
// hunk destroyed elsewhere (an outline replaced) has no window left by then.
std::unordered_map<const Hunk*, HunkWindow*>& Windows()
{
    // Never destroyed: hunks that outlive the program's end may still look.
    static auto* windows = new std::unordered_map<const Hunk*, HunkWindow*>();
    return *windows;
}

} // namespace

HunkWindow* Hunk::WindowOf(const Hunk& hunk)
{
    const auto found = Windows().find(&hunk);
    return found == Windows().end() ? nullptr : found->second;
}

void Hunk::SetWindow(HunkWindow* window)
{
    if (window)
        Windows()[this] = window;
    else if (hasWindow_)
        Windows().erase(this);
    hasWindow_ = window != nullptr;
}

void* Hunk::operator new(std::size_t bytes, TextArena& arena)
{
    return arena.Allocate(bytes);
}

void Hunk::operator delete(Hunk* hunk, std::destroying_delete_t)
{
    const bool inArena = hunk->inArena_;
    hunk->~Hunk();
    if (!inArena)
        ::operator delete(static_cast<void*>(hunk));
}

Hunk::Hunk(HunkKind kind) : kind_(kind)
{
    if (facts().placeholder)
        members_.SharePlaceholder();
}

Hunk::~Hunk()
{
    if (HunkWindow* open = window()) {
        SetWindow(nullptr);
        open->HunkDestroyed();
    }
    // The subtree goes without recursion, however deep the outline, and without asking for
    // memory, which may have run out: every member hunk is taken out first, and destroyed only
    // once its own member hunks are taken out too. The hunks waiting their turn are chained
    // through their parent links, each to the next one waiting.
    Hunk* pending = nullptr;
    const auto wait = [&pending](Hunk& hunk) {
        if (hunk.hunkCount_ == 0)
            return;
        for (Member* member = hunk.members_.First(); member != hunk.members_.Past(); ++member)
            if (Hunk* child = member->TakeHunk().release()) {
                child->parent_ = pending;
                pending = child;
            }
    };
    wait(*this);
    while (pending) {
        std::unique_ptr<Hunk> next(pending);
        pending = next->parent_;
        next->parent_ = nullptr;
        wait(*next);
    }
}

std::string_view Hunk::KindName() const
{
    if (kind_ == HunkKind::Hint && hunkCount_ > 0)
        return "nesthint";
    return facts().name;
}

std::string Hunk::KindCode() const
{
    std::string code(KindName().substr(0, 4));
    for (char& c : code)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return code;
}

std::string Hunk::ClassName() const
{
    return KindCode() + "_ICON";
}

void Hunk::OpenWindow(WindowHost& host)
{
    if (facts().window == WindowKind::None) {
        host.ShowOops();
        return;
    }
    if (HunkWindow* open = window()) {
        open->ShowNormalAndFocus();
        return;
    }
    SetWindow(host.CreateHunkWindow(*this));
    if (hasWindow_ && host.AutoCascade())
        host.CascadeHunkWindows();
}

void Hunk::ForgetWindow(const HunkWindow& closing)
{
    if (window() == &closing)
        SetWindow(nullptr);
}

void Hunk::DiscardWindow()
{
    if (HunkWindow* open = window()) {
        SetWindow(nullptr);
        open->HunkDetached();
    }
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
    for (const Member& member : members_)
        if (Hunk* child = member.hunk())
            child->AddToHunkList(texts, hunks, depth + 1, withLinks);
}

bool Hunk::PositionInParent(std::size_t& position) const
{
    const Hunk* holder = parent_;
    if (!holder)
        return false;
    const Members& siblings = holder->members_;
    auto holds = [&](std::size_t at) {
        return at < siblings.size() && siblings[at].hunk() == this;
    };
    if (!holds(positionHint_)) {
        // The outline changed since: renumber all siblings at once.
        for (std::size_t i = 0; i < siblings.size(); ++i)
            if (const Hunk* sibling = siblings[i].hunk())
                sibling->positionHint_ = static_cast<std::uint32_t>(i);
        if (!holds(positionHint_))
            return false;
    }
    position = positionHint_;
    return true;
}

Hunk& Hunk::AppendMember(std::unique_ptr<Hunk> child)
{
    return InsertMember(members_.size(), std::move(child));
}

Hunk& Hunk::InsertMember(std::size_t position, std::unique_ptr<Hunk> child)
{
    Hunk& added = *child;
    position = std::min(position, members_.size());
    members_.Insert(position, Member(std::move(child)));
    added.parent_ = this;
    added.positionHint_ = static_cast<std::uint32_t>(position);
    ++hunkCount_;
    return added;
}

void Hunk::AppendText(std::string_view text)
{
    members_.PushBack(Member(text));
}

std::unique_ptr<Hunk> Hunk::ReleaseMember(std::size_t position)
{
    if (position >= members_.size())
        return nullptr;
    std::unique_ptr<Hunk> taken = members_.Mutable(position).TakeHunk();
    members_.Erase(position);
    if (taken) {
        --hunkCount_;
        taken->parent_ = nullptr;
    }
    return taken;
}

void Hunk::ReplaceText(std::vector<std::string> lines)
{
    // Hunks are never thrown away here; the kinds that call this hold none.
    members_.EraseText();
    members_.Reserve(members_.size() + lines.size());
    for (const std::string& line : lines)
        members_.PushBack(Member(std::string_view(line)));
}

std::vector<std::unique_ptr<Hunk>> Hunk::ReleaseAllMembers()
{
    std::vector<std::unique_ptr<Hunk>> hunks;
    hunks.reserve(hunkCount_);
    for (Member* member = members_.First(); member != members_.Past(); ++member)
        if (std::unique_ptr<Hunk> child = member->TakeHunk())
            hunks.push_back(std::move(child));
    members_.Clear();
    hunkCount_ = 0;
    return hunks;
}

} // namespace zov
