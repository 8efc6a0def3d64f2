#pragma once
// How much memory a piece of work holds at its peak, measured as the growth of the largest
// resident set of a child process that runs it (so the measure is the whole process's, the PNG
// library's own allocations included, and nothing of it stays behind in the test).

#include <cstddef>
#include <functional>
#include <optional>

namespace testing_support {

// Nothing when the work did not return true or the child did not end normally.
std::optional<std::size_t> PeakMemoryGrowthOf(const std::function<bool()>& work);

}  // namespace testing_support
