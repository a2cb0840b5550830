#include "editing/insert.h"

#include "editing/absolute_path.h"
#include "editing/document_commands.h"
#include "model/document.h"
#include "model/hint_hunk.h"
#include "source/line_reader.h"
#include "source/source_reader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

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
    LineReader lines(insertion.source);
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
    Apply(insertion, document);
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
