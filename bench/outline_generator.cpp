#include "outline_generator.h"

#include "source/save.h"

namespace zov::bench {

void GenerateFile(const std::string& path, std::size_t bytes)
{
    zov::Document document;
    Generator(bytes).Fill(document);
    zov::WriteDocumentFile(document, path);
}

} // namespace zov::bench
