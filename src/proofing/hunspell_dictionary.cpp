/*
 * Finds the spelling dictionaries on disk and answers questions about words through Hunspell. A
 * language counts only when its .aff and .dic files both stand readable in one folder, and opening
 * it yields a Dictionary that owns the loaded Hunspell object. Callers speak Latin-1 while the
 * dictionary may hold another encoding, so each word is converted on its way in and each
 * suggestion on its way out. A word that cannot be converted counts as unknown; such a suggestion
 * is dropped.
 */
#include "proofing/hunspell_dictionary.h"

#include <hunspell.hxx>

#include <iconv.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>

namespace zov {
namespace {

namespace fs = std::filesystem;

// A file the library may open and read: a regular file (a FIFO would keep it waiting) that the
// user may read.
bool Readable(const fs::path& path)
{
    // The error_code overload makes a missing or unreachable path a plain false instead of an
    // exception.
    std::error_code error;
    return fs::is_regular_file(path, error) && ::access(path.c_str(), R_OK) == 0;
}

// A language names files in a folder: letters, digits, "_" and "-" only ("en_US", "sr-Latn").
bool IsLanguageName(std::string_view language)
{
    // The name becomes part of a path. As neither "/" nor "." is allowed, it cannot lead out of
    // the folder it is looked up in.
    if (language.empty() || language.size() > 64)
        return false;
    return std::all_of(language.begin(), language.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-';
    });
}

// "ISO8859-1", "iso-8859-1" and "latin1" name one encoding.
std::string EncodingKey(std::string_view name)
{
    // Only separators and ASCII case are dropped, so "ISO8859-1" gives "iso88591", while
    // "ISO-8859-15" gives "iso885915" and stays a different encoding.
    std::string key;
    for (const char c : name)
        if (c != '-' && c != '_' && c != ' ')
            key.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c));
    return key;
}

// Between Latin-1 and what the dictionary holds its words in: UTF-8 and Latin-1 directly, any
// other encoding through iconv.
class Coding
{
public:
    explicit Coding(const std::string& encoding)
    {
        const std::string key = EncodingKey(encoding);
        if (key == "utf8") {
            kind_ = Kind::Utf8;
        } else if (key == "iso88591" || key == "latin1") {
            kind_ = Kind::Latin1;
        } else {
            kind_ = Kind::Iconv;
            // iconv_open takes the target encoding first. On failure it returns the value of
            // kNoConversion, so an unknown encoding needs no check here: Convert and the
            // destructor both test for it.
            to_ = iconv_open(encoding.c_str(), "ISO-8859-1");
            from_ = iconv_open("ISO-8859-1", encoding.c_str());
        }
    }
    ~Coding()
    {
        if (to_ != kNoConversion)
            iconv_close(to_);
        if (from_ != kNoConversion)
            iconv_close(from_);
    }
    // The destructor closes the iconv handles, so a copy would close them a second time.
    Coding(const Coding&) = delete;
    Coding& operator=(const Coding&) = delete;

    // False when the dictionary's encoding cannot hold the word.
    bool ToDictionary(std::string_view word, std::string& coded) const
    {
        coded.clear();
        switch (kind_) {
        case Kind::Latin1:
            coded.assign(word);
            return true;
        case Kind::Utf8:
            for (const char c : word) {
                const auto code = static_cast<unsigned char>(c);
                if (code < 0x80) {
                    coded.push_back(c);
                } else {
                    // A Latin-1 code is also its Unicode code point, so two bytes are enough: 0xE9
                    // becomes 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
                    coded.push_back(static_cast<char>(0xC0 | (code >> 6)));
                    coded.push_back(static_cast<char>(0x80 | (code & 0x3F)));
                }
            }
            return true;
        case Kind::Iconv:
            // Leaves room for four bytes per Latin-1 character; the way back needs at most one per
            // input byte.
            return Convert(to_, word, coded, 4);
        }
        return false;
    }

    // False when Latin-1 cannot hold the word.
    bool FromDictionary(std::string_view coded, std::string& word) const
    {
        word.clear();
        switch (kind_) {
        case Kind::Latin1:
            word.assign(coded);
            return true;
        case Kind::Utf8:
            for (std::size_t i = 0; i < coded.size(); ++i) {
                const auto code = static_cast<unsigned char>(coded[i]);
                if (code < 0x80) {
                    word.push_back(coded[i]);
                    continue;
                }
                // Only the two-byte forms of U+0080 to U+00FF fit.
                if ((code != 0xC2 && code != 0xC3) || i + 1 >= coded.size())
                    return false;
                const auto next = static_cast<unsigned char>(coded[++i]);
                if ((next & 0xC0) != 0x80)
                    return false;
                // The reverse of the two-byte form: 0xC3 0xA9 gives (3 << 6) | 0x29 = 0xE9. The
                // lead byte was limited to 0xC2 and 0xC3, so the result lies between 0x80 and
                // 0xFF.
                word.push_back(static_cast<char>(((code & 0x03) << 6) | (next & 0x3F)));
            }
            return true;
        case Kind::Iconv:
            return Convert(from_, coded, word, 1);
        }
        return false;
    }

private:
    enum class Kind
    {
        Utf8,
        Latin1,
        Iconv
    };
    static inline const iconv_t kNoConversion =
        reinterpret_cast<iconv_t>(static_cast<std::intptr_t>(-1));

    // Without a conversion (an encoding iconv does not know) plain ASCII still passes, since
    // every dictionary encoding holds it.
    static bool Convert(iconv_t conversion, std::string_view in, std::string& out,
                        std::size_t growth)
    {
        if (conversion == kNoConversion) {
            if (!std::all_of(in.begin(), in.end(),
                             [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
                return false;
            out.assign(in);
            return true;
        }
        // Puts the descriptor back into its initial state, since an earlier word that failed
        // halfway may have left it in another one.
        iconv(conversion, nullptr, nullptr, nullptr, nullptr);
        // iconv wants a pointer to non-const input, hence the copy.
        std::string input(in);
        // The 8 extra bytes leave room for the shift sequences of a stateful encoding, even when
        // the word is short.
        out.assign(input.size() * growth + 8, '\0');
        char* from = input.data();
        std::size_t fromLeft = input.size();
        char* to = out.data();
        std::size_t toLeft = out.size();
        // The second call, without input, writes whatever sequence ends the text in a stateful
        // encoding. Either call failing, also for lack of room, rejects the whole word.
        if (iconv(conversion, &from, &fromLeft, &to, &toLeft) == static_cast<std::size_t>(-1) ||
            iconv(conversion, nullptr, nullptr, &to, &toLeft) == static_cast<std::size_t>(-1))
            return false;
        // toLeft counts the bytes that were not written, so this cuts the buffer to the converted
        // text.
        out.resize(out.size() - toLeft);
        return true;
    }

    Kind kind_ = Kind::Latin1;
    iconv_t to_ = kNoConversion;
    iconv_t from_ = kNoConversion;
};

class HunspellDictionary : public Dictionary
{
public:
    HunspellDictionary(const fs::path& aff, const fs::path& dic)
        : hunspell_(aff.c_str(), dic.c_str()), coding_(hunspell_.get_dict_encoding())
    {
    }

    bool Knows(std::string_view word) override
    {
        // A word that the dictionary's encoding cannot hold is never put to Hunspell and counts as
        // misspelt.
        return coding_.ToDictionary(word, coded_) && hunspell_.spell(coded_);
    }

    std::vector<std::string> Suggest(std::string_view word) override
    {
        std::vector<std::string> suggestions;
        if (!coding_.ToDictionary(word, coded_))
            return suggestions;
        std::string plain;
        // Hunspell's order is kept. `plain` is reused, as FromDictionary clears it each time.
        for (const std::string& suggestion : hunspell_.suggest(coded_))
            if (coding_.FromDictionary(suggestion, plain))
                suggestions.push_back(plain);
        return suggestions;
    }

private:
    // Must stay declared before coding_: members are initialized in this order, and coding_ is
    // built from the encoding that the loaded dictionary reports.
    Hunspell hunspell_;
    Coding coding_;
    // Scratch buffer that Knows and Suggest both overwrite, so one object must not serve two
    // threads at once.
    std::string coded_;
};

} // namespace

std::vector<std::string> DictionaryFolders()
{
    std::vector<std::string> folders;
    const char* path = std::getenv(std::string(kDictionaryPathVariable).c_str());
    // Only an unset variable brings in the default folder. One that is set but empty gives an
    // empty list, and no dictionary is found.
    if (!path)
        return {std::string(kDictionaryFolder)};
    std::string_view rest = path;
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        if (!folder.empty())
            folders.emplace_back(folder);
        // Drops the entry with its colon, or everything after the last one. "/a::/b" yields "/a"
        // and "/b", as the empty entry between is skipped.
        rest.remove_prefix(colon == std::string_view::npos ? rest.size() : colon + 1);
    }
    return folders;
}

std::vector<std::string> InstalledLanguages(const std::vector<std::string>& folders)
{
    // The set does the sorting and merges a language that several folders hold.
    std::set<std::string> languages;
    for (const std::string& folder : folders) {
        std::error_code error;
        // A folder that cannot be opened is passed over, and an error midway ends that folder but
        // keeps the languages found so far. Neither throws.
        for (fs::directory_iterator it(folder, error), end; !error && it != end;
             it.increment(error)) {
            const fs::path& path = it->path();
            const std::string language = path.stem().string();
            // replace_extension changes the path in place, so it works on a copy. A stem with a
            // dot in it, as in "a.b.aff", fails the name check.
            if (path.extension() == ".aff" && IsLanguageName(language) && Readable(path) &&
                Readable(fs::path(path).replace_extension(".dic")))
                languages.insert(language);
        }
    }
    return {languages.begin(), languages.end()};
}

std::unique_ptr<Dictionary> OpenDictionary(std::string_view language,
                                           const std::vector<std::string>& folders,
                                           std::string& error)
{
    error.clear();
    // An unacceptable name skips the search and ends in the same message as a language that is not
    // installed.
    if (IsLanguageName(language)) {
        for (const std::string& folder : folders) {
            const fs::path aff = fs::path(folder) / (std::string(language) + ".aff");
            const fs::path dic = fs::path(folder) / (std::string(language) + ".dic");
            if (Readable(aff) && Readable(dic))
                return std::make_unique<HunspellDictionary>(aff, dic);
        }
    }
    error = "no dictionary for '" + std::string(language) + "' in ";
    // For "xx" and the folders "/a" and "/b" the message reads: no dictionary for 'xx' in /a, /b.
    for (std::size_t i = 0; i < folders.size(); ++i)
        error += (i ? ", " : "") + folders[i];
    if (folders.empty())
        error += "no folder";
    return nullptr;
}

} // namespace zov
