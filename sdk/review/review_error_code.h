#pragma once
// The in-app review service's answers: no error, or why a request or a launch of the review
// flow failed. The game writes an error's name to its debug log and knows nothing else.

#include <optional>
#include <string>

namespace sdk {

enum class ReviewErrorCode {
    NoError,
    // The device has no review service (no store app, or one too old).
    ServiceUnavailable,
    // The review info handed to a launch is not one the service gave out.
    InvalidRequest,
    // The service could not reach its servers.
    NetworkError,
    // The service turned the request down (its own quota, a signed-out player).
    RequestRefused,
    InternalError,
};

const char* ReviewErrorName(ReviewErrorCode code);
std::optional<ReviewErrorCode> ParseReviewErrorCode(const std::string& name);
// The names of the error codes (every code but NoError), joined by ", ".
std::string ReviewErrorNames();

}  // namespace sdk
