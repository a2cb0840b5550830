#include "editing/clipboard.h"

#include "editing/delete.h"
#include "editing/insert.h"
#include "model/document.h"
#include "model/subject_hunk.h"
#include "model/window_host.h"
#include "source/source_error.h"
#include "source/source_writer.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace zov {
namespace {

namespace fs = std::filesystem;

// What the windows open inside the subtree edit goes into its hunks first, as before a save; a
// hint's members are rebuilt before they are walked.
void CommitSubtree(Hunk& top)
{
    std::vector<Hunk*> pending{&top};
    while (!pending.empty()) {
        Hunk* next = pending.back();
        pending.pop_back();
        if (HunkWindow* open = next->window())
            open->CommitEdits();
        for (const Member& member : next->members())
            if (Hunk* child = member.hunk())
                pending.push_back(child);
    }
}

std::string Absolute(const std::string& path)
{
    std::error_code ignored;
    const fs::path absolute = fs::absolute(path, ignored);
    return absolute.empty() ? path : absolute.string();
}

} // namespace

bool WriteHunkFile(const Hunk& hunk, const Hunk* documentRoot, const std::string& path,
                   std::string& reason)
{
    const std::string temporary = path + ".zovtmp";
    std::error_code ignored;
    errno = 0;
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) {
        reason = std::strerror(errno);
        return false;
    }
    try {
        SourceWriter writer(out, documentRoot);
        writer.SaveSource(hunk, 0);
        writer.Finish();
        out.close();
        if (!out)
            throw SourceError(std::strerror(errno));
    } catch (const SourceError& failure) {
        reason = failure.what();
        out.close();
        fs::remove(temporary, ignored);
        return false;
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    if (error) {
        reason = error.message();
        fs::remove(temporary, ignored);
        return false;
    }
    return true;
}

CopyResult Copy(const EditContext& context)
{
    std::size_t index = 0;
    Hunk* copied = SelectedChild(context, index);
    if (!copied)
        return CopyResult::NothingSelected;
    CommitSubtree(*copied);
    std::string reason;
    if (!WriteHunkFile(*copied, context.document.root.get(), kHunkClipboard, reason)) {
        context.platform.MessageBox(Owner::Of(&context.window),
                                    "cannot write '" + Absolute(kHunkClipboard) + "': " + reason,
                                    "Copy", Buttons::Ok, Icon::Stop);
        return CopyResult::Failed;
    }
    context.document.modified = true;
    return CopyResult::Copied;
}

void Cut(const EditContext& context)
{
    if (Copy(context) != CopyResult::Failed)
        Delete(context);
}

void Paste(const EditContext& context)
{
    SubjectHunk* container = ShownContainer(context);
    if (!container || !StillInOutline(context))
        return;
    SourceInsertion insertion{container, {}};
    std::string reason;
    switch (ReadWholeFile(kHunkClipboard, insertion.source, reason)) {
    case FileRead::Failed:
        context.platform.MessageBox(Owner::Of(&context.window),
                                    CannotReadMessage(kHunkClipboard, reason), "Paste", Buttons::Ok,
                                    Icon::Stop);
        return;
    case FileRead::Missing:
        context.document.modified = true;
        context.platform.MessageBox(Owner::Of(&context.window),
                                    "The hunk clipboard is currently empty.", "Paste", Buttons::Ok,
                                    Icon::Information);
        return;
    case FileRead::Done:
        Apply(insertion, context.document);
        return;
    }
}

} // namespace zov
