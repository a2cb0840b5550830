#include "source/save.h"

#include "model/document.h"
#include "source/source_error.h"
#include "source/source_writer.h"

namespace zov {

std::string BackupName(std::string_view path)
{
    const std::size_t slash = path.find_last_of("\\/");
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    const std::size_t dot = path.rfind('.');
    std::string backup(path);
    if (dot != std::string_view::npos && dot >= nameStart)
        backup.resize(dot);
    backup += ".BAK";
    return backup;
}

void WriteDocumentFile(const Document& document, const std::string& path, SafeFileOptions options)
{
    WriteFileSafely(
        path, [&document](std::ostream& out) { WriteDocument(document, out); }, options);
}

void SaveDocument(Document& document, SafeFileOptions options)
{
    // What an earlier save that was killed left beside the file goes first: it may hold room
    // that this save needs.
    RemoveStaleTemporaries(document.fileName);
    SafeFile file(document.fileName, options);
    file.Write([&document](std::ostream& out) { WriteDocument(document, out); });
    // A file that is itself named like its backup keeps no backup: Commit ignores the name.
    file.Commit(BackupName(file.target()));
    document.modified = false;
}

} // namespace zov
