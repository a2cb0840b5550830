#include "editing/insert.h"

#include "editing/document_commands.h"
#include "model/document.h"
#include "model/subject_hunk.h"
#include "source/line_reader.h"
#include "source/source_reader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace zov {

void Apply(const SourceInsertion& insertion, Document& document)
{
    LineReader lines(insertion.source);
    ReadInsert(document, *insertion.container, lines,
               insertion.ownTop ? &*insertion.ownTop : nullptr);
    document.modified = true;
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
    std::error_code ignored;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
    return "cannot read '" + (absolute.empty() ? path : absolute.string()) + "': " + reason;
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
    Apply(insertion, context.document);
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
