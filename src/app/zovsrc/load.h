#pragma once

#include "model/document.h"

#include <ostream>
#include <string>

namespace zov::cli {

// Reads FILE as the editor's Open does, into a fresh document. On failure (running out of
// memory included) reports it on `err` and returns false.
bool LoadDocument(Document& document, const std::string& path, std::ostream& err);

} // namespace zov::cli
