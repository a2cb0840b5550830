#include "load.h"

#include "commands.h"
#include "source/source_error.h"
#include "source/source_reader.h"

#include <new>

namespace zov::cli {
namespace {

bool gProcessEnds = false;

constexpr bool kSanitized =
#if defined(__SANITIZE_ADDRESS__)
    true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    true;
#else
    false;
#endif
#else
    false;
#endif

} // namespace

void SetProcessEndsAfterCommand(bool ends)
{
    gProcessEnds = ends;
}

CommandDocument::~CommandDocument()
{
    if (gProcessEnds && !kSanitized)
        (void)document_.release(); // the system takes it all back at exit, at once
}

bool LoadDocument(Document& document, const std::string& path, std::ostream& err,
                  ReadOptions options)
{
    try {
        ReadDocumentFile(document, path, options);
        document.fileName = path;
        document.modified = false;
        return true;
    } catch (const SourceError& error) {
        Fail(err, error.what());
        return false;
    } catch (const std::bad_alloc&) {
        document.ReplaceRoot(nullptr); // what was read so far goes before anything is said
        Fail(err, path + ": out of memory");
        return false;
    }
}

} // namespace zov::cli
