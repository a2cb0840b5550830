// Reading any bytes and writing them back as Save does must never crash, leak or hang, and a
// second pass must give the first pass's bytes again. The one change a second pass may make is
// the rule for links saved without a target: they read back as links to the root, so behind such
// a link's header the second pass writes the root's path line. The findings of every hunk and
// link of what was read are made too, each with its text.

#include "editing/problems.h"
#include "model/document.h"
#include "source/line_reader.h"
#include "source/source_reader.h"
#include "source/source_writer.h"
#include "support/root_link_rule.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string Format(std::string_view input)
{
    zov::Document document;
    zov::LineReader lines(input);
    zov::ReadDocument(document, lines);
    for (const zov::Finding& finding : zov::CollectFindings(document))
        (void)zov::FindingText(finding);
    std::ostringstream out;
    zov::WriteDocument(document, out);
    return out.str();
}

[[noreturn]] void Differ(const std::string& first, const std::string& second)
{
    std::fprintf(stderr, "format is not idempotent\n--- first pass\n%s\n--- second pass\n%s\n",
                 first.c_str(), second.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string once = Format(input);
    const std::string twice = Format(once);
    if (twice != once) {
        if (!zov::test::SameButRootLinks(once, twice))
            Differ(once, twice);
        if (Format(twice) != twice)
            Differ(twice, Format(twice));
    }
    return 0;
}
