#pragma once
// Helpers of the ad tests: a hand-steered ad library, an analytics back-end that keeps what it is
// given, and a scene holding the logging hub and the ad manager.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "game/ads/ad_manager.h"
#include "game/ads/i_ad_library.h"
#include "game/analytics/i_logger.h"
#include "game/analytics/log_manager.h"

namespace game::testing_ads {

// An ad library whose readiness the test sets; it keeps the game time of each load asked for.
class FakeAdLibrary : public IAdLibrary {
public:
    explicit FakeAdLibrary(const engine::Clock& clock) : clock_(clock) {}

    bool manual = true;
    bool interReady = true;
    bool rewardedReady = true;
    std::vector<double> interstitialLoads;
    std::vector<double> rewardedLoads;
    std::vector<std::string> shows;  // "interstitial", "rewarded", "banner", "mrec"

    bool manuallyLoadAds() const override { return manual; }
    void SetManuallyLoadAds(bool value) override { manual = value; }
    void Initialize(bool) override {}
    void ShowBanner() override { shows.push_back("banner"); }
    void HideBanner() override {}
    void DestroyBanner() override {}
    void ShowMrec() override { shows.push_back("mrec"); }
    void HideMrec() override {}
    void LoadInterstitial() override { interstitialLoads.push_back(clock_.time()); }
    void LoadRewarded() override { rewardedLoads.push_back(clock_.time()); }
    void ShowInterstitial() override { shows.push_back("interstitial"); }
    void ShowRewarded() override { shows.push_back("rewarded"); }
    bool IsMrecReady() const override { return true; }
    bool IsInterReady() const override { return interReady; }
    bool IsRewardedReady() const override { return rewardedReady; }

private:
    const engine::Clock& clock_;
};

// Keeps each ad event as "type action placement".
class RecordingLogger : public ILogger {
public:
    std::vector<std::string> ads;

    void Initialize() override {}
    void LogAd(Enums::AdType adType, Enums::AdAction adAction,
               const std::string& adPlacement) override {
        ads.push_back(ToString(adType) + " " + ToString(adAction) + " " + adPlacement);
    }
    void LogLevelState(int, Enums::LevelState) override {}
    void LogPurchase(const std::string&, float, const std::string&, const std::string&,
                     const std::string&) override {}
    void LogCustomEvent(const std::string&, const std::vector<std::string>&) override {}
};

// What a completion callback received, and on which thread.
struct Completions {
    std::vector<bool> results;
    std::vector<std::thread::id> threads;

    AdManager::Completion Callback() {
        return [this](bool result) {
            results.push_back(result);
            threads.push_back(std::this_thread::get_id());
        };
    }
};

// A scene with the logging hub (its back-ends replaced by one RecordingLogger) and the ad
// manager. Configure `ads` in Configure(), before the scene loads.
class AdsSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& hub = scene.CreateObject("LogManager").AddComponent<LogManager>();
        ads = &scene.CreateObject("AdManager").AddComponent<AdManager>();
        Configure();
        scene.Load();
        hub.loggers.clear();
        auto recording = std::make_unique<RecordingLogger>();
        analytics = recording.get();
        hub.loggers.push_back(std::move(recording));
    }
    void TearDown() override { log->Uninstall(); }
    virtual void Configure() {}

    // Swaps in a hand-steered library and reports it ready, as a library does after start-up.
    FakeAdLibrary& UseReadyFakeLibrary() {
        auto fake = std::make_unique<FakeAdLibrary>(scene.clock());
        FakeAdLibrary& made = *fake;
        ads->adLibrary = std::move(fake);
        ads->OnInitialized();
        return made;
    }
    // Frames of a quarter second (exact in binary, so times add up exactly).
    void Run(double seconds) { scene.Advance(seconds, kFrame); }
    bool Logged(const std::string& text) const { return log->Contains(text); }

    static constexpr double kFrame = 0.25;
    std::shared_ptr<engine::LogCapture> log = engine::LogCapture::Install();
    engine::Scene scene;
    AdManager* ads = nullptr;
    RecordingLogger* analytics = nullptr;
};

}  // namespace game::testing_ads
