/*
 * Joins the answers of the steps into one list with a single cursor, so step boundaries do not
 * matter; with no recorded answer it reports true.
 */
#include "app/common/replayed_reachability.h"

namespace app {

ReplayedReachability::ReplayedReachability(const std::vector<ReplayStep>& steps) {
    for (const ReplayStep& step : steps)
        answers_.insert(answers_.end(), step.reachable.begin(), step.reachable.end());
}

bool ReplayedReachability::InternetReachable() {
    if (next_ < answers_.size()) return answers_[next_++];
    ranOut_ = true;
    return answers_.empty() ? true : answers_.back();
}

}  // namespace app
