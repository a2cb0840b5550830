#include "publish/reader_titles.h"

#include "publish/reader_walk.h"

namespace zov {
namespace {

bool Listed(ReaderKind kind)
{
    return kind == ReaderKind::Subject || kind == ReaderKind::HotPicture ||
           kind == ReaderKind::Question;
}

class Titles : public ReaderVisitor
{
public:
    explicit Titles(std::vector<ReaderTitle>& titles) : titles_(titles) {}

    void Enter(const ReaderView& view, const ReaderPlace& place) override
    {
        if (Listed(view.kind))
            titles_.push_back({view.hunk, view.kind, place.depth});
    }
    bool GoesInto(const ReaderView& view, const ReaderPlace&) override
    {
        return view.kind == ReaderKind::Subject || view.kind == ReaderKind::HotPicture;
    }

private:
    std::vector<ReaderTitle>& titles_;
};

} // namespace

std::vector<ReaderTitle> QuestionTitles(const Hunk& top)
{
    std::vector<ReaderTitle> titles;
    Titles visitor(titles);
    WalkAsReader(top, visitor);
    return titles;
}

} // namespace zov
