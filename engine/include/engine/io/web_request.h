#pragma once
// One web GET and what came back. The limits are part of the request, so each caller states
// what it is willing to receive: a body larger than maxBytes, a connection slower than
// connectTimeout or a transfer longer than totalTimeout ends the request as a failure.

#include <chrono>
#include <cstddef>
#include <string>

namespace engine {

struct WebRequest {
    std::string url;
    std::size_t maxBytes = std::size_t{1} << 20;
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds totalTimeout{60'000};
};

struct WebResponse {
    bool ok = false;
    // The HTTP status (0 for a file or when nothing was answered).
    long status = 0;
    std::string body;
    // Why the request failed; empty when it succeeded.
    std::string error;
};

}  // namespace engine
