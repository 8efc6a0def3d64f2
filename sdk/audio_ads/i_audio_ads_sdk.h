#pragma once
// The audio-ad SDK as the game drives it: start it with the app key, get told when it is ready,
// make one audio logo ad unit, place its logo and play a spot when one is available. Calls and
// handlers run on the main thread.

#include <functional>
#include <memory>
#include <string>

namespace sdk {

enum class AudioAdsLogLevel { Debug, Info, Warning, Error };
// The privacy rules the SDK found for the player's region.
enum class AudioAdsRegulationType { Undefined, None, Gdpr, Ccpa };
// Where the logo's corner is anchored on the screen.
enum class AudioLogoPosition { TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight };

// Where and how large the logo is drawn while a spot plays, in screen points.
struct AudioLogoPlacement {
    AudioLogoPosition position = AudioLogoPosition::TopLeft;
    int xOffset = 0;
    int yOffset = 0;
    int size = 0;
};

// The handlers a unit calls; any may be empty.
struct AudioLogoAdListener {
    std::function<void(bool isAdAvailable)> onAvailabilityChanged;
    std::function<void()> onShow;
    std::function<void()> onClose;
    std::function<void()> onClick;
};

class IAudioLogoAd {
public:
    virtual ~IAudioLogoAd() = default;
    virtual void SetLogo(const AudioLogoPlacement& placement) = 0;
    virtual bool IsAdAvailable() const = 0;
    virtual void Show() = 0;
    virtual AudioLogoAdListener& listener() = 0;
};

class IAudioAdsSdk {
public:
    virtual ~IAudioAdsSdk() = default;
    virtual void AddInitializationFinished(std::function<void()> handler) = 0;
    virtual void Initialize(const std::string& appKey, const std::string& storeId) = 0;
    virtual void SetLogLevel(AudioAdsLogLevel level) = 0;
    virtual AudioAdsRegulationType GetRegulationType() = 0;
    virtual std::shared_ptr<IAudioLogoAd> CreateAudioLogoAd() = 0;
    virtual void OnApplicationPause(bool paused) = 0;
};

}  // namespace sdk
