#include "editing/problems.h"

#include "model/hunk.h"

namespace zov {
namespace {

class Collector : public ErrorReporter
{
public:
    explicit Collector(std::vector<Finding>& findings) : findings_(findings) {}
    Answer Report(Hunk& hunk, Rule rule) override
    {
        findings_.push_back({&hunk, rule});
        return Answer::Later;
    }

private:
    std::vector<Finding>& findings_;
};

} // namespace

std::vector<Finding> CollectFindings(Hunk& top)
{
    std::vector<Finding> findings;
    Collector collector(findings);
    ValidateAll(top, collector);
    return findings;
}

std::string FindingText(const Finding& finding)
{
    return finding.hunk->KindCode() + " \"" + finding.hunk->title +
           "\": " + std::string(RuleMessage(finding.rule));
}

} // namespace zov
