// Any bytes read as a source file give a web page that is whole and holds nothing of the file as
// markup: valid UTF-8 without control characters, every element it opens closed again, no
// script. Bytes that begin like a PNG picture go to its check instead, which must never read
// outside them.

#include "model/document.h"
#include "publish/html_page.h"
#include "publish/png_check.h"
#include "source/line_reader.h"
#include "source/source_reader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Broken(const char* what, const std::string& page)
{
    std::fprintf(stderr, "the page %s\n%s\n", what, page.c_str());
    std::abort();
}

std::size_t Count(std::string_view text, std::string_view part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos;
         at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// Well-formed UTF-8 with no control character but the blanks HTML allows.
bool CleanUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if ((c < 0x20 && c != '\t' && c != '\n' && c != '\f' && c != '\r') || c == 0x7F)
                return false;
            ++i;
            continue;
        }
        const std::size_t length = c >= 0xE0 ? 3 : 2;
        if (c < 0xC2 || c >= 0xF0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        if (c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0)
            return false; // a C1 control
        i += length;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.starts_with("\x89PNG")) {
        const zov::PngCheck check = zov::CheckPng({data, size});
        if (check.ok && (check.width <= 0 || check.height <= 0))
            std::abort();
        return 0;
    }
    zov::Document document;
    zov::LineReader lines(input);
    zov::ReadDocument(document, lines);
    std::ostringstream out;
    zov::PageOptions options;
    options.folder = "/nonexistent/zov-fuzz"; // every picture missing, no file ever read
    zov::WritePage(document, out, options);
    const std::string page = out.str();
    if (!CleanUtf8(page))
        Broken("is no clean UTF-8", page);
    if (page.find("<script") != std::string::npos)
        Broken("holds a script", page);
    for (const char* element : {"section", "details", "div", "p", "pre", "ul", "li", "map"})
        if (Count(page, "<" + std::string(element) + ">") +
                Count(page, "<" + std::string(element) + " ") !=
            Count(page, "</" + std::string(element) + ">"))
            Broken("leaves an element open or closes one too many", page);
    return 0;
}
