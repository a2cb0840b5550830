/*
 * Lists the misspelt words of an outline and its info hunk by line number. The language and the
 * word list are settled first, then the file is read into memory, the dictionary opened and the
 * document parsed from those same bytes. Findings are gathered, sorted by line and written in one
 * go; any finding makes the status 1.
 */
#include "commands.h"
#include "load.h"
#include "text_line_numbers.h"

#include "editing/settings_file.h"
#include "editing/spelling_settings.h"
#include "model/hunk.h"
#include "proofing/hunspell_dictionary.h"
#include "proofing/misspellings.h"
#include "proofing/spell_checker.h"
#include "source/line_reader.h"
#include "source/source_error.h"
#include "source/source_reader.h"
#include "source/whole_file.h"

#include <algorithm>
#include <optional>

namespace zov::cli {
namespace {

struct Occurrence
{
    std::uint32_t line;
    std::string text;
};

} // namespace

// zovsrc spell [--lang LANG] [--words FILE] FILE
int RunSpell(const Args& args, std::ostream& out, std::ostream& err)
{
    std::optional<std::string> language, wordsFile;
    std::string file;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--lang" || arg == "--words") {
            // The next argument is taken as the value whatever it looks like, and a repeated
            // option overrides the earlier one.
            if (i + 1 >= args.size())
                return Fail(err, "spell: " + arg + " needs a value");
            (arg == "--lang" ? language : wordsFile) = args[++i];
        } else if (arg.size() > 1 && arg.front() == '-') {
            return Fail(err, "spell: unknown option '" + arg + "'");
        } else if (file.empty()) {
            file = arg;
        } else {
            return Fail(err, "spell: only one FILE, '" + arg + "' is one too many");
        }
    }
    if (file.empty())
        return Fail(err, "spell: no FILE given");

    // Without options the editor's choices hold: its language and its personal word list.
    const std::string settingsPath = SettingsFile::DefaultPath();
    // The settings file is consulted only when --lang is absent.
    if (!language) {
        SettingsFile settings(settingsPath);
        language = ReadSpellingLanguage(settings);
    }
    WordList words =
        wordsFile ? WordList::Load(*wordsFile, true) : WordList::Load(WordListPath(settingsPath));
    for (const WordListProblem& problem : words.problems()) {
        if (wordsFile && problem.line == 0)
            return Fail(err, problem.reason);
        err << "zovsrc: spell: " << WordListProblemText(words.path(), problem)
            << (problem.line ? " (the line is left out)\n" : " (the list is left out)\n");
    }

    // Kept until the end of the function, since the reader and the line numbers both work on views
    // of these bytes.
    FileBytes bytes;
    try {
        bytes = ReadWholeFile(file);
    } catch (const SourceError& error) {
        return Fail(err, error.what());
    }
    std::string error;
    std::unique_ptr<Dictionary> dictionary = OpenDictionary(*language, DictionaryFolders(), error);
    if (!dictionary)
        return Fail(err, "spell: " + error);
    // The checker takes over both the dictionary and the words, so the list's problems have to be
    // reported before this.
    SpellChecker checker(std::move(dictionary), std::move(words));

    CommandDocument owned;
    Document& document = *owned;
    LineReader lines(bytes.view());
    // Parsed here rather than by LoadDocument, because TextLineNumbers needs the bytes as well as
    // the document.
    ReadDocument(document, lines, {.noteLinks = false});
    const TextLineNumbers numbers(bytes.view(), document);

    std::vector<Occurrence> found;
    auto note = [&](const std::vector<Misspelling>& misspellings) {
        for (const Misspelling& each : misspellings)
            found.push_back({numbers.LineOf(*each.hunk, each.member),
                             MisspeltWordText(each.word, checker.Suggestions(each.word))});
    };
    note(FindMisspellings(*document.root, checker));
    note(FindMisspellingsInInfo(*document.infoHunk, checker));
    // A hint's text after an embedded hunk comes before that hunk's own in the walk.
    std::stable_sort(found.begin(), found.end(),
                     [](const Occurrence& a, const Occurrence& b) { return a.line < b.line; });
    std::string buffer;
    for (const Occurrence& each : found)
        buffer += file + ':' + std::to_string(each.line) + ": " + each.text + '\n';
    out << buffer;
    return found.empty() ? 0 : 1;
}

} // namespace zov::cli
