#pragma once

// What Links Here: the links of the outline that lead to a hunk or into it, to choose one and
// open its window.

#include "editing/edit_context.h"

#include <string>

namespace zov {

class Hunk;

inline constexpr const char* kLinksHereCaption = "What Links Here";

// The hunk a command from the window asks about: the selected entry of a container's window,
// otherwise the hunk the window shows.
Hunk& LinksHereSubject(const EditContext& context);

// Lists the links under the root that lead to the hunk or into it, each as its path of titles;
// the window of the one chosen opens. When there is none, a box says so.
void ShowLinksInto(Hunk& hunk, Document& document, Platform& platform, WindowHost& host,
                   Owner owner);

// From a hunk window: the links into LinksHereSubject.
void WhatLinksHere(const EditContext& context);

} // namespace zov
