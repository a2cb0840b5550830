#include "editing/insert.h"

#include "editing/absolute_path.h"
#include "editing/document_commands.h"
#include "model/document.h"
#include "model/hint_hunk.h"
#include "source/line_reader.h"
#include "source/source_error.h"
#include "source/source_reader.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <new>

namespace zov {
namespace {

class InsertStep : public Step
{
public:
    InsertStep(std::string text, SubjectHunk& container, std::size_t first,
               std::vector<Hunk*> hunks, InfoState infoBefore, InfoState infoAfter)
        : text_(std::move(text)), container_(container), hint_(hunk_cast<HintHunk>(&container)),
          first_(first), hunks_(std::move(hunks)), infoBefore_(std::move(infoBefore)),
          infoAfter_(std::move(infoAfter))
    {
    }
    void RecordHint(HintHunk::State before, HintHunk::State after)
    {
        before_ = std::move(before);
        after_ = std::move(after);
    }
    void Undo(Document& document) override
    {
        for (Hunk* hunk : hunks_)
            hunk->DiscardWindow();
        if (hint_) {
            RestoreHint(*hint_, before_, document, false);
        } else {
            for (std::size_t i = hunks_.size(); i-- > 0;)
                document.KeepDetached(TakeListed(container_, first_ + i, *hunks_[i]));
        }
        RestoreInfo(*document.infoHunk, infoBefore_);
    }
    void Redo(Document& document) override
    {
        if (hint_) {
            RestoreHint(*hint_, after_, document, false);
        } else if (container_.ListedCount() == first_) {
            for (Hunk* hunk : hunks_)
                if (std::unique_ptr<Hunk> back = document.TakeDetached(*hunk))
                    container_.AppendListed(std::move(back));
        }
        RestoreInfo(*document.infoHunk, infoAfter_);
    }
    std::string_view Text() const override { return text_; }
    // Undone, the windows of the hunks read close.
    void Reloads(std::vector<Hunk*>& hunks) const override
    {
        hunks.insert(hunks.end(), hunks_.begin(), hunks_.end());
        ReloadsIfListedAnew(hint_, before_, after_, hunks);
    }

private:
    std::string text_;
    SubjectHunk& container_;
    HintHunk* hint_;
    std::size_t first_;
    std::vector<Hunk*> hunks_;
    InfoState infoBefore_;
    InfoState infoAfter_;
    HintHunk::State before_;
    HintHunk::State after_;
};

} // namespace

void Apply(const SourceInsertion& insertion, Document& document)
{
    LineReader lines(insertion.source.view());
    ReadInsert(document, *insertion.container, lines,
               insertion.ownTop ? &*insertion.ownTop : nullptr);
    document.modified = true;
}

void ApplyAndRecord(const SourceInsertion& insertion, Document& document, StepSink& steps,
                    std::string text)
{
    SubjectHunk& container = *insertion.container;
    auto* hint = hunk_cast<HintHunk>(&container);
    HintHunk::State before;
    if (hint)
        before = hint->Record();
    InfoState infoBefore = RecordInfo(*document.infoHunk);
    const std::size_t first = container.ListedCount();
    try {
        Apply(insertion, document);
    } catch (const std::bad_alloc&) {
        // Nothing of a read that stopped half-way stays.
        if (hint) {
            hint->Restore(before, {}); // what it gives up is what was read
        } else {
            while (container.ListedCount() > first)
                container.ReleaseListed(container.ListedCount() - 1);
        }
        RestoreInfo(*document.infoHunk, infoBefore);
        throw;
    }
    std::vector<Hunk*> read;
    for (std::size_t i = first; i < container.ListedCount(); ++i)
        read.push_back(container.ListedAt(i));
    InfoState infoAfter = RecordInfo(*document.infoHunk);
    if (read.empty() && infoAfter == infoBefore) {
        steps.ModifiedWithoutStep(); // nothing was read
        return;
    }
    auto step = std::make_unique<InsertStep>(std::move(text), container, first, std::move(read),
                                             std::move(infoBefore), std::move(infoAfter));
    if (hint)
        step->RecordHint(std::move(before), hint->Record());
    steps.Record(std::move(step));
}

FileRead ReadForInsertion(const EditContext& context, Owner owner, const std::string& path,
                          LinkRule links, const char* command, SourceInsertion& insertion)
{
    try {
        std::optional<FileBytes> bytes = ReadWholeFileIfThere(AbsolutePath(path), links);
        if (!bytes)
            return FileRead::Missing;
        insertion.source = std::move(*bytes);
        return FileRead::Done;
    } catch (const SourceError& error) {
        context.platform.MessageBox(owner, error.what(), command, Buttons::Ok, Icon::Stop);
        return FileRead::Failed;
    }
}

bool InsertAndRecord(const EditContext& context, Owner owner, const std::string& path,
                     const char* command, const SourceInsertion& insertion)
{
    try {
        ApplyAndRecord(insertion, context.document, context.frame, command);
        return true;
    } catch (const std::bad_alloc&) {
        context.platform.MessageBox(owner, CannotReadText(AbsolutePath(path), "out of memory"),
                                    command, Buttons::Ok, Icon::Stop);
        return false;
    }
}

bool InsertFile(const EditContext& context, SubjectHunk& container)
{
    const auto path = context.platform.OpenFileName(Owner::Of(container.window()),
                                                    {SourceFileFilters(), "", "95a", true});
    if (!path)
        return false;
    SourceInsertion insertion{&container, {}, std::vector<std::size_t>{}};
    const Owner owner = Owner::Of(container.window());
    switch (ReadForInsertion(context, owner, *path, LinkRule::Follow, "Insert", insertion)) {
    case FileRead::Missing:
        // Gone since the dialog saw it: said as for any file that cannot be opened.
        context.platform.MessageBox(
            owner, "cannot open '" + AbsolutePath(*path) + "': " + std::strerror(ENOENT), "Insert",
            Buttons::Ok, Icon::Stop);
        return false;
    case FileRead::Failed:
        return false;
    case FileRead::Done:
        break;
    }
    return InsertAndRecord(context, owner, *path, "Insert", insertion);
}

void InsertIntoShownContainer(const EditContext& context)
{
    SubjectHunk* container = ShownContainer(context);
    if (container && StillInOutline(context))
        InsertFile(context, *container);
}

void InsertBesideShown(const EditContext& context)
{
    if (!StillInOutline(context))
        return;
    auto* container = hunk_cast<SubjectHunk>(context.shown.parent());
    if (container && InsertFile(context, *container))
        context.window.RequestClose();
}

} // namespace zov
