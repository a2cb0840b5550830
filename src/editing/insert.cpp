#include "editing/insert.h"

#include "editing/absolute_path.h"
#include "editing/container_change.h"
#include "editing/document_commands.h"
#include "model/document.h"
#include "source/line_reader.h"
#include "source/source_reader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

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
    LineReader lines(insertion.source);
    ReadInsert(document, container, lines, insertion.ownTop ? &*insertion.ownTop : nullptr);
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
    std::vector<Hunk*> read = ReadAside(insertion, document);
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

FileRead ReadWholeFile(const std::string& path, std::string& text, std::string& reason)
{
    text.clear();
    errno = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                         &std::fclose);
    if (!file) {
        const int error = errno;
        reason = std::strerror(error);
        return error == ENOENT ? FileRead::Missing : FileRead::Failed;
    }
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        text.append(buffer, got);
    if (std::ferror(file.get())) {
        reason = std::strerror(errno);
        text.clear();
        return FileRead::Failed;
    }
    return FileRead::Done;
}

std::string CannotReadMessage(const std::string& path, const std::string& reason)
{
    return "cannot read '" + AbsolutePath(path) + "': " + reason;
}

bool InsertFile(const EditContext& context, SubjectHunk& container)
{
    const auto path = context.platform.OpenFileName(Owner::Of(container.window()),
                                                    {SourceFileFilters(), "", "95a", true});
    if (!path)
        return false;
    SourceInsertion insertion{&container, {}, std::vector<std::size_t>{}};
    std::string reason;
    if (ReadWholeFile(*path, insertion.source, reason) != FileRead::Done) {
        context.platform.MessageBox(Owner::Of(container.window()), CannotReadMessage(*path, reason),
                                    "Insert", Buttons::Ok, Icon::Stop);
        return false;
    }
    ApplyAndRecord(insertion, context.document, context.frame, "Insert");
    return true;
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
