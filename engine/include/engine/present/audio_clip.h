#pragma once
// A sound asset: the name the front-end loads it under and its length in seconds.

#include <string>

namespace engine {

struct AudioClip {
    std::string name;
    double length = 0;
};

}  // namespace engine
