/*
 * Sits between the game and an ad unit, writing calls on the way in and events on the way out. The
 * constructor fills the inner unit's listener with handlers that write a line and then call the
 * game's handler from listener_, the listener the game is given. Those handlers share ownership of
 * the writer and listener_, so they stay valid if this object goes first.
 */
#include "sdk/audio_ads/recording_audio_logo_ad.h"

namespace sdk {

namespace {

// An inner handler that writes the event, then calls the game's handler of that event.
std::function<void()> Relay(std::shared_ptr<EventLineWriter> writer,
                            std::shared_ptr<AudioLogoAdListener> listener, const char* event,
                            std::function<void()> AudioLogoAdListener::*handler) {
    // The member pointer is followed at each event, not now: the game may set or replace its
    // handler after this unit is built, and an empty one is skipped.
    return [writer, listener, event, handler] {
        writer->WriteEvent(event);
        if (auto& game = (*listener).*handler) game();
    };
}

}  // namespace

RecordingAudioLogoAd::RecordingAudioLogoAd(std::shared_ptr<IAudioLogoAd> unit,
                                           std::shared_ptr<EventLineWriter> writer)
    : unit_(std::move(unit)), writer_(std::move(writer)) {
    AudioLogoAdListener& inner = unit_->listener();
    inner.onAvailabilityChanged = [writer = writer_, listener = listener_](bool available) {
        writer->WriteEvent("availabilityChanged", {{"available", available}});
        if (listener->onAvailabilityChanged) listener->onAvailabilityChanged(available);
    };
    inner.onShow = Relay(writer_, listener_, "show", &AudioLogoAdListener::onShow);
    inner.onClose = Relay(writer_, listener_, "close", &AudioLogoAdListener::onClose);
    inner.onClick = Relay(writer_, listener_, "click", &AudioLogoAdListener::onClick);
}

const char* RecordingAudioLogoAd::PositionName(AudioLogoPosition position) {
    switch (position) {
        case AudioLogoPosition::TopLeft: return "TopLeft";
        case AudioLogoPosition::TopCenter: return "TopCenter";
        case AudioLogoPosition::TopRight: return "TopRight";
        case AudioLogoPosition::BottomLeft: return "BottomLeft";
        case AudioLogoPosition::BottomCenter: return "BottomCenter";
        case AudioLogoPosition::BottomRight: return "BottomRight";
    }
    return "";
}

void RecordingAudioLogoAd::SetLogo(const AudioLogoPlacement& placement) {
    writer_->Write("SetLogo", {{"position", PositionName(placement.position)},
                               {"xOffset", placement.xOffset},
                               {"yOffset", placement.yOffset},
                               {"size", placement.size}});
    unit_->SetLogo(placement);
}

bool RecordingAudioLogoAd::IsAdAvailable() const {
    // lastAnswer_ starts empty, which differs from both true and false, so the first answer is
    // always written. Answers false, false, true give two lines.
    bool available = unit_->IsAdAvailable();
    // The game asks every frame: a question answered as last time is not written again.
    if (lastAnswer_ != available) writer_->Write("IsAdAvailable", {{"result", available}});
    lastAnswer_ = available;
    return available;
}

void RecordingAudioLogoAd::Show() {
    // Written first because a unit may call onShow from within Show, as LocalAudioLogoAd does.
    writer_->Write("Show");
    unit_->Show();
}

}  // namespace sdk
