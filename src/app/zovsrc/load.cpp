#include "load.h"

#include "commands.h"
#include "source/source_error.h"
#include "source/source_reader.h"

namespace zov::cli {

bool LoadDocument(Document& document, const std::string& path, std::ostream& err)
{
    try {
        ReadDocumentFile(document, path);
        document.fileName = path;
        document.modified = false;
        return true;
    } catch (const SourceError& error) {
        Fail(err, error.what());
        return false;
    }
}

} // namespace zov::cli
