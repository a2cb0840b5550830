#include "editing/create.h"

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

class CreateStep : public Step
{
public:
    CreateStep(Hunk& created, SubjectHunk& container, std::size_t index, std::size_t position)
        : created_(created), container_(container), index_(index), position_(position)
    {
    }
    void Undo(Document& document) override
    {
        created_.DiscardWindow();
        document.KeepDetached(TakeListed(container_, index_, created_));
    }
    void Redo(Document& document) override
    {
        if (std::unique_ptr<Hunk> back = document.TakeDetached(created_))
            container_.PutBackListed(index_, position_, std::move(back));
    }
    std::string_view Text() const override { return "Add"; }
    // Undone, the new hunk's window closes: what was typed there is stored first.
    void Reloads(std::vector<Hunk*>& hunks) const override { hunks.push_back(&created_); }

private:
    Hunk& created_;
    SubjectHunk& container_;
    std::size_t index_;
    std::size_t position_;
};

// A new hunk in a hint: the hint's members and listing are put back whole.
class CreateInHintStep : public Step
{
public:
    CreateInHintStep(Hunk& created, std::unique_ptr<Step> change)
        : created_(created), change_(std::move(change))
    {
    }
    void Undo(Document& document) override
    {
        created_.DiscardWindow();
        change_->Undo(document);
    }
    void Redo(Document& document) override { change_->Redo(document); }
    std::string_view Text() const override { return "Add"; }
    void Reloads(std::vector<Hunk*>& hunks) const override
    {
        change_->Reloads(hunks);
        hunks.push_back(&created_);
    }

private:
    Hunk& created_;
    std::unique_ptr<Step> change_;
};

} // namespace

Hunk& ApplyAndRecord(Creation creation, Document& document, StepSink& steps)
{
    SubjectHunk& receiver = Receiver(*creation.container, creation.placement);
    auto* hint = hunk_cast<HintHunk>(&receiver);
    HintHunk::State before;
    bool embeds = false;
    if (hint) {
        // Embedding at the caret stores the window's text: what was typed there before is a
        // change of its own.
        embeds = hint->IsListing() && hint->window();
        if (embeds)
            hint->window()->CommitEdits();
        before = hint->Record();
    }
    Hunk& created = Apply(std::move(creation), document);
    if (hint && created.parent() == hint) {
        steps.Record(std::make_unique<CreateInHintStep>(
            created, MakeHintStep("Add", *hint, std::move(before), hint->Record(), embeds)));
        return created;
    }
    auto* container = hunk_cast<SubjectHunk>(created.parent());
    std::size_t index = 0;
    if (container && !container->ListedIndexOf(created, index))
        container = nullptr;
    if (!container) {
        steps.ModifiedWithoutStep(); // nowhere to take it back from
        return created;
    }
    steps.Record(
        std::make_unique<CreateStep>(created, *container, index, container->MemberOfHunk(index)));
    return created;
}

Hunk& Apply(Creation creation, Document& document)
{
    Hunk& created = *creation.hunk;
    creation.container->AddChild(std::move(creation.hunk), creation.placement);
    document.modified = true;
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
