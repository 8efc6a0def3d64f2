#pragma once
// A video player on a scene object: which file it plays and whether it is playing. The
// front-end does the decoding and drawing (the window paints the file's frames into the
// object's rectangle; the headless runner reports what would play), so the scene stays the
// same with or without a screen. Looping and muted are the player's settings, read by the
// front-end.

#include <string>

#include "engine/scene/component.h"

namespace engine {

class VideoPlayer : public Component {
public:
    bool isLooping = true;
    bool isMuted = true;

    // The file to play, a path on this machine.
    const std::string& url() const { return url_; }
    void SetUrl(std::string path) { url_ = std::move(path); }

    // Plays the file set, from its start; counts the starts, so a front-end sees a restart.
    void Play() {
        playing_ = true;
        ++starts_;
    }
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_ && !url_.empty(); }
    int starts() const { return starts_; }

private:
    std::string url_;
    bool playing_ = false;
    int starts_ = 0;
};

}  // namespace engine
