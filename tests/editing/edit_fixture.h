#pragma once

// An outline read from source text, fake windows on it, a scripted platform, and a current
// folder of the test's own (the hunk clipboard lives there).

#include "editing/edit_context.h"
#include "fakes/fake_windows.h"
#include "fakes/scripted_platform.h"
#include "model/document.h"
#include "source/outline_dump.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>

namespace zov::test {

class EditFixture : public ::testing::Test
{
protected:
    CurrentTestFolder here_{"zov-edit"}; // first, so that it goes last
    const std::filesystem::path folder_ = here_.path();

    void Load(std::string_view source)
    {
        LineReader lines(source);
        ReadDocument(document_, lines);
    }
    // The hunk at the member positions from the root.
    Hunk& At(std::initializer_list<std::size_t> path)
    {
        Hunk* at = document_.root.get();
        for (std::size_t index : path)
            at = at->members().at(index).hunk();
        return *at;
    }
    SubjectHunk& Container(std::initializer_list<std::size_t> path)
    {
        return *hunk_cast<SubjectHunk>(&At(path));
    }
    FakeWindow& WindowOf(Hunk& hunk)
    {
        if (!hunk.window())
            hunk.OpenWindow(host_);
        return static_cast<FakeWindow&>(*hunk.window());
    }
    // A command from the hunk's window (opened when it is not), with entry `selected` selected.
    EditContext From(Hunk& shown, long selected = -1)
    {
        WindowOf(shown).selected = selected;
        return {document_, platform_, host_, WindowOf(shown), shown};
    }
    std::string Outline() const { return Dump(document_); }
    std::vector<std::string> Asked() const { return platform_.Asked(); }

    Document document_;
    ScriptedPlatform platform_;
    FakeHost host_{document_};
};

} // namespace zov::test
