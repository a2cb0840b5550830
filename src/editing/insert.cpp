#include "editing/insert.h"

#include "editing/absolute_path.h"
#include "editing/container_change.h"
#include "editing/document_commands.h"
#include "model/document.h"
#include "source/line_reader.h"
#include "source/source_error.h"
#include "source/source_reader.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <new>

namespace zov {
namespace {

// The hunks read come to the end of the container's listed children and the info texts become
// those read; taken back, the hunks leave the container for the document (their windows close)
// and the info texts are as before.
class InsertStep : public Step
{
public:
    InsertStep(std::string text, SubjectHunk& container, std::vector<Hunk*> hunks,
               InfoState infoBefore, InfoState infoAfter)
        : text_(std::move(text)), hunks_(hunks),
          change_(InContainer(container, Append(container, std::move(hunks)))),
          infoBefore_(std::move(infoBefore)), infoAfter_(std::move(infoAfter))
    {
    }
    void Undo(Document& document) override
    {
        for (Hunk* hunk : hunks_)
            hunk->DiscardWindow();
        change_->Undo(document);
        RestoreInfo(*document.infoHunk, infoBefore_);
    }
    void Redo(Document& document) override
    {
        change_->Redo(document);
        RestoreInfo(*document.infoHunk, infoAfter_);
    }
    std::string_view Text() const override { return text_; }
    // Undone, the windows of the hunks read close.
    void Reloads(std::vector<Hunk*>& hunks) const override
    {
        hunks.insert(hunks.end(), hunks_.begin(), hunks_.end());
        change_->Reloads(hunks);
    }
    void Refers(std::vector<const Hunk*>& hunks) const override
    {
        hunks.insert(hunks.end(), hunks_.begin(), hunks_.end());
        change_->Refers(hunks);
    }

private:
    std::string text_;
    std::vector<Hunk*> hunks_;
    std::unique_ptr<ContainerChange> change_;
    InfoState infoBefore_;
    InfoState infoAfter_;
};

// Reads the text into the container, where its links find the places they lead to, and hands
// the top-level hunks read to the document, as an undone Insert leaves them: the step puts them
// in. Returns them in order.
std::vector<Hunk*> ReadAside(const SourceInsertion& insertion, Document& document)
{
    SubjectHunk& container = *insertion.container;
    const std::size_t first = container.ListedCount();
    LineReader lines(insertion.source.view());
    try {
        ReadInsert(document, container, lines, insertion.ownTop ? &*insertion.ownTop : nullptr);
    } catch (const std::bad_alloc&) {
        // Nothing of a read that stopped half-way stays.
        while (container.ListedCount() > first)
            container.ReleaseListed(container.ListedCount() - 1);
        throw;
    }
    std::vector<Hunk*> read;
    for (std::size_t i = first; i < container.ListedCount(); ++i)
        read.push_back(container.ListedAt(i));
    for (std::size_t i = read.size(); i-- > 0;)
        document.KeepDetached(container.ReleaseListed(first + i));
    return read;
}

} // namespace

void ApplyAndRecord(const SourceInsertion& insertion, Document& document, StepSink& steps,
                    std::string text)
{
    InfoState infoBefore = RecordInfo(*document.infoHunk);
    std::vector<Hunk*> read;
    try {
        read = ReadAside(insertion, document);
    } catch (const std::bad_alloc&) {
        RestoreInfo(*document.infoHunk, infoBefore);
        throw;
    }
    InfoState infoAfter = RecordInfo(*document.infoHunk);
    if (read.empty() && infoAfter == infoBefore) {
        steps.ModifiedWithoutStep(); // nothing was read
        return;
    }
    RunAndRecord(std::make_unique<InsertStep>(std::move(text), *insertion.container,
                                              std::move(read), std::move(infoBefore),
                                              std::move(infoAfter)),
                 document, steps);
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
