#include "source/save.h"

#include "model/document.h"
#include "source/source_error.h"
#include "source/source_writer.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace zov {
namespace fs = std::filesystem;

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

void WriteDocumentFile(const Document& document, const std::string& path)
{
    const std::string temporary = path + ".zovtmp";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out)
        throw SourceError("cannot create '" + temporary + "': " + std::strerror(errno));
    std::error_code ignored;
    try {
        WriteDocument(document, out);
        out.close();
        if (!out)
            throw SourceError("close failed");
    } catch (const SourceError& failure) {
        out.close();
        fs::remove(temporary, ignored);
        throw SourceError("cannot write '" + path + "': " + failure.what());
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    if (error) {
        fs::remove(temporary, ignored);
        throw SourceError("cannot write '" + path + "': " + error.message());
    }
}

void SaveDocument(Document& document)
{
    const std::string& path = document.fileName;
    const std::string backup = BackupName(path);
    std::error_code error;
    // A file that is itself named like its backup keeps its only copy: no backup then.
    if (backup != path) {
        if (fs::exists(fs::symlink_status(backup, error))) {
            fs::remove(backup, error);
            if (error)
                throw SourceError("cannot remove '" + backup + "': " + error.message());
        }
        fs::rename(path, backup, error); // no file yet: no backup, no message
    }
    WriteDocumentFile(document, path);
    document.modified = false;
}

} // namespace zov
