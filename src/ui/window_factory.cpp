/*
 * Makes the window that fits a hunk, choosing the class by the window kind in the hunk's facts.
 */
#include "ui/window_factory.h"

#include "model/hunks.h"
#include "ui/container_window.h"
#include "ui/gifa_window.h"
#include "ui/hint_window.h"
#include "ui/hyper_png_window.h"
#include "ui/link_window.h"
#include "ui/overlay_window.h"
#include "ui/sound_window.h"
#include "ui/text_edit_window.h"
#include "ui/text_window.h"

namespace zov::ui {

HunkWindowBase* MakeHunkWindow(Hunk& hunk, MainWindow& frame)
{
    // The casts are unchecked, so a kind may be given only to hunks of the class it is cast to
    // here; a new kind needs its case with the matching class. TextEdit takes the plain Hunk and
    // so can serve several classes.
    switch (hunk.facts().window) {
    case WindowKind::List:
        return new ContainerWindow(static_cast<SubjectHunk&>(hunk), frame);
    case WindowKind::Hint:
        return new HintWindow(static_cast<HintHunk&>(hunk), frame);
    case WindowKind::HyperPng:
        return new HyperPngWindow(static_cast<HyperPngHunk&>(hunk), frame);
    case WindowKind::TextEdit:
        return new TextEditWindow(hunk, frame);
    case WindowKind::Gifa:
        return new GifaWindow(static_cast<GifaHunk&>(hunk), frame);
    case WindowKind::Link:
        return new LinkWindow(static_cast<LinkHunk&>(hunk), frame);
    case WindowKind::Overlay:
        return new OverlayWindow(static_cast<OverlayHunk&>(hunk), frame);
    case WindowKind::Sound:
        return new SoundWindow(static_cast<SoundHunk&>(hunk), frame);
    case WindowKind::Text:
        return new TextWindow(static_cast<TextHunk&>(hunk), frame);
    // Named instead of covered by a default, so that a compiler warning about unhandled
    // enumerators can point out a kind added later.
    case WindowKind::None:
        break;
    }
    return nullptr;
}

} // namespace zov::ui
