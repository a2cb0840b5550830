#include "editing/create.h"

#include "editing/container_change.h"
#include "editing/kind_faces.h"
#include "model/document.h"
#include "model/hunks.h"
#include "model/window_host.h"

#include <string_view>

namespace zov {
namespace {

// Title fields take 78 characters.
constexpr std::size_t kTitleCapacity = 79;

std::string Prompt(std::string_view word, const SubjectHunk& container)
{
    return "Enter a title for the [" + std::string(word) + "] hunk to be placed inside \"" +
           container.title + "\"";
}

InputForm FormOf(TitleDialogForm form)
{
    switch (form.kind) {
    case TitleDialogForm::Kind::Plain:
        return InputForm::Plain;
    case TitleDialogForm::Kind::Choice:
        return InputForm::Choice;
    case TitleDialogForm::Kind::HotSpot:
        return InputForm::HotSpot;
    }
    return InputForm::Plain;
}

// The title dialog of the Add commands, owned by the frame; nothing when cancelled.
std::optional<InputAnswer> AskTitle(const EditContext& context, HunkKind kind,
                                    const SubjectHunk& container, TitleDialogForm form,
                                    std::string initialTitle)
{
    const KindFace& face = FaceOf(kind);
    InputAnswer answer = context.platform.Input(
        Owner::Frame(),
        {FormOf(form), std::string(face.caption), Prompt(face.promptWord, container),
         std::move(initialTitle), kTitleCapacity, form.childPreselected});
    if (answer.endCode == kEndCancel)
        return std::nullopt;
    return answer;
}

// Any end but Child asks for a sibling, as AddChild reads the choice.
Placement PlacementOf(const InputAnswer& answer)
{
    return answer.endCode == kEndChild ? Placement::Child : Placement::Sibling;
}

std::unique_ptr<Hunk> Titled(HunkKind kind, const InputAnswer& answer)
{
    std::unique_ptr<Hunk> hunk = MakeHunk(kind);
    hunk->hotSpot = answer.hotSpot;
    hunk->title = answer.text.substr(0, kTitleCapacity - 1);
    return hunk;
}

bool CreateOfKind(const EditContext& context, HunkKind kind, SubjectHunk& container,
                  TitleDialogForm form)
{
    switch (kind) {
    case HunkKind::Link:
        return CreateLink(context, container, form);
    case HunkKind::Blank:
        return CreateBlank(context, container);
    default:
        return CreateHunk(context, kind, container, form);
    }
}

// The container that takes a new hunk: a hint passes a sibling on to its parent.
SubjectHunk& Receiver(SubjectHunk& container, Placement placement)
{
    if (placement == Placement::Sibling && hunk_cast<HintHunk>(&container))
        if (auto* parent = hunk_cast<SubjectHunk>(container.parent()))
            return *parent;
    return container;
}

// The new hunk, kept by the document until then, goes to the container as a child (AddChild: a
// hint embeds it at its window's caret); taken back, it leaves the container for the document.
class Added : public ContainerChange
{
public:
    Added(SubjectHunk& receiver, Hunk& created) : receiver_(receiver), created_(created) {}
    void Redo(Document& document) override
    {
        if (std::unique_ptr<Hunk> hunk = TakeKept(document, created_))
            receiver_.AddChild(std::move(hunk), Placement::Child);
        ZOV_AS_RECORDED(created_.parent() == &receiver_);
    }
    void Undo(Document& document) override
    {
        std::size_t index = 0;
        if (ZOV_AS_RECORDED(receiver_.ListedIndexOf(created_, index)))
            document.KeepDetached(TakeListed(receiver_, index, created_));
    }
    void Refers(std::vector<const Hunk*>& hunks) const override
    {
        hunks.insert(hunks.end(), {&receiver_, &created_});
    }

private:
    SubjectHunk& receiver_;
    Hunk& created_;
};

// Undone, the new hunk leaves the outline (its window closes) for the document, which keeps it;
// redone, the same hunk comes back.
class CreateStep : public Step
{
public:
    CreateStep(Hunk& created, SubjectHunk& receiver, bool embeds)
        : created_(created),
          change_(InContainer(receiver, std::make_unique<Added>(receiver, created), embeds))
    {
    }
    void Undo(Document& document) override
    {
        created_.DiscardWindow();
        change_->Undo(document);
    }
    void Redo(Document& document) override { change_->Redo(document); }
    std::string_view Text() const override { return "Add"; }
    // Undone, the new hunk's window closes: what was typed there is stored first.
    void Reloads(std::vector<Hunk*>& hunks) const override
    {
        change_->Reloads(hunks);
        hunks.push_back(&created_);
    }
    void Refers(std::vector<const Hunk*>& hunks) const override
    {
        hunks.push_back(&created_);
        change_->Refers(hunks);
    }

private:
    Hunk& created_;
    std::unique_ptr<ContainerChange> change_;
};

} // namespace

Hunk& ApplyAndRecord(Creation creation, Document& document, StepSink& steps)
{
    SubjectHunk& container = *creation.container;
    SubjectHunk& receiver = Receiver(container, creation.placement);
    // A hint that passes the new hunk on asks its window to close, as the user had closed it.
    if (&receiver != &container)
        if (HunkWindow* open = container.window())
            open->RequestClose();
    // Embedding at the caret stores the window's text: what was typed there before is a change
    // of its own.
    auto* hint = hunk_cast<HintHunk>(&receiver);
    const bool embeds = hint && hint->IsListing() && hint->window();
    if (embeds)
        hint->window()->CommitEdits();
    Hunk& created = *creation.hunk;
    document.KeepDetached(std::move(creation.hunk)); // where an undone Add leaves it
    RunAndRecord(std::make_unique<CreateStep>(created, receiver, embeds), document, steps);
    return created;
}

bool CreateHunk(const EditContext& context, HunkKind kind, SubjectHunk& container,
                TitleDialogForm form)
{
    // Links and blanks have routines of their own; the kinds without an Add command are never
    // created.
    if (kind == HunkKind::Link || kind == HunkKind::Blank || FaceOf(kind).command == 0)
        return false;
    const auto answer =
        AskTitle(context, kind, container, form, std::string(FaceOf(kind).initialTitle));
    if (!answer)
        return false;
    Hunk& created = ApplyAndRecord({&container, Titled(kind, *answer), PlacementOf(*answer)},
                                   context.document, context.frame);
    created.OpenWindow(context.frame);
    return true;
}

bool CreateLink(const EditContext& context, SubjectHunk& container, TitleDialogForm form)
{
    Hunk* root = context.document.root.get();
    if (!root)
        return false;
    std::vector<std::string> texts;
    std::vector<Hunk*> hunks;
    root->AddToHunkList(texts, hunks, 0, false);
    HunkWindow* owner = container.window();
    const HunkAnswer destination = context.platform.ChooseHunk(
        owner ? Owner::Of(owner) : Owner::None(),
        {"Assign Hunk Link", "Select the destination for the link.", std::move(texts), -1});
    if (destination.endCode != kEndOk || destination.selection < 0 ||
        static_cast<std::size_t>(destination.selection) >= hunks.size())
        return false;
    Hunk* target = hunks[static_cast<std::size_t>(destination.selection)];

    const auto answer = AskTitle(context, HunkKind::Link, container, form, target->title);
    if (!answer)
        return false;
    std::unique_ptr<Hunk> link = Titled(HunkKind::Link, *answer);
    static_cast<LinkHunk&>(*link).target = target;
    ApplyAndRecord({&container, std::move(link), PlacementOf(*answer)}, context.document,
                   context.frame);
    return true;
}

bool CreateBlank(const EditContext& context, SubjectHunk& container)
{
    std::unique_ptr<Hunk> blank = MakeHunk(HunkKind::Blank);
    blank->title = "-";
    ApplyAndRecord({&container, std::move(blank), Placement::Child}, context.document,
                   context.frame);
    return true;
}

void AddToShownContainer(const EditContext& context, HunkKind kind)
{
    SubjectHunk* container = ShownContainer(context);
    if (!container || !StillInOutline(context))
        return;
    CreateOfKind(context, kind, *container, context.window.NewHunkForm(kind == HunkKind::Link));
}

void AddBesideShown(const EditContext& context, HunkKind kind)
{
    if (!StillInOutline(context))
        return;
    auto* container = hunk_cast<SubjectHunk>(context.shown.parent());
    if (!container)
        return;
    if (CreateOfKind(context, kind, *container, TitleDialogForm{}))
        context.window.RequestClose();
}

} // namespace zov
