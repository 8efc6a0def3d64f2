/*
 * Sits between the game and an ad-mediation SDK and turns the traffic in both directions into JSON
 * lines. A command writes its line first and is then passed on, so an event raised during the
 * command comes after it in the file; a query goes to the SDK first, because its line holds the
 * answer. Events take another path: the constructor subscribes recording handlers on the SDK's own
 * event objects, and the accessors hand out those same objects. Handlers the game adds through
 * them stand later in the list, so within one raise the line is written before they run.
 */
#include "sdk/ads_mediation/recording_ads_mediation.h"

namespace sdk {

namespace {

const char* PositionName(AdViewPosition position) {
    switch (position) {
        case AdViewPosition::TopCenter: return "TopCenter";
        case AdViewPosition::Centered: return "Centered";
        case AdViewPosition::BottomCenter: return "BottomCenter";
    }
    // A value outside the enumerators, such as one made by a cast, gets past the switch and is
    // recorded as an empty position.
    return "";
}

// Leaves out the ad unit id, which AdInfo also holds. A field added here shows up in the view,
// full-screen and reward lines alike.
engine::Json InfoArgs(const AdInfo& info) {
    return {{"format", std::string(ToString(info.format))},
            {"network", info.networkName},
            {"placement", info.placement},
            {"revenue", info.revenue}};
}

engine::Json ErrorArgs(const AdError& error) {
    return {{"code", error.code}, {"message", error.message}};
}

}  // namespace

// The SDK must not be null, since its events are subscribed to right here. Members are destroyed
// in reverse order of declaration, so the connections drop while the writer and the SDK are still
// held.
RecordingAdsMediation::RecordingAdsMediation(std::shared_ptr<IAdsMediationSdk> sdk, LineSink sink)
    : sdk_(std::move(sdk)), writer_(std::make_shared<EventLineWriter>(std::move(sink))) {
    // The handler holds the writer and not this: a raise copies its handler list before calling
    // it, so a handler can still run after its connection has been dropped.
    connections_.push_back(sdk_->sdkInitializedEvent().Subscribe(
        [writer = writer_](const SdkConfiguration& configuration) {
            writer->WriteEvent("sdkInitialized",
                               {{"success", configuration.isSuccessfullyInitialized},
                                {"testMode", configuration.isTestMode}});
        }));
    RecordViewEvents("banner", sdk_->bannerEvents());
    RecordViewEvents("mrec", sdk_->mrecEvents());
    RecordFullScreenEvents("interstitial", sdk_->interstitialEvents());
    RewardedAdEvents& rewarded = sdk_->rewardedAdEvents();
    // Rewarded events are full-screen events too, so the shared set goes through the same method
    // and just the reward itself is added below.
    RecordFullScreenEvents("rewarded", rewarded);
    connections_.push_back(rewarded.rewardReceived.Subscribe(
        [writer = writer_](const std::string&, const AdReward& reward, const AdInfo& info) {
            // A reward of 50 coins gives the ad's four fields plus "label":"coins" and
            // "amount":50.
            engine::Json args = InfoArgs(info);
            args["label"] = reward.label;
            args["amount"] = reward.amount;
            writer->WriteEvent("rewarded.rewardReceived", std::move(args));
        }));
}

// The lambda needs this just while the method runs, to store the connections. The handlers it
// subscribes own their full name and share the writer, so they do not depend on this object's
// lifetime.
void RecordingAdsMediation::RecordViewEvents(const char* format, AdViewEvents& events) {
    auto info = [this, format](SdkEvent<std::string, AdInfo>& event, const char* name) {
        // Joined once per subscription, not per event: "banner" and "loaded" give "banner.loaded".
        std::string full = std::string(format) + "." + name;
        connections_.push_back(event.Subscribe(
            [writer = writer_, full](const std::string&, const AdInfo& adInfo) {
                writer->WriteEvent(full, InfoArgs(adInfo));
            }));
    };
    info(events.loaded, "loaded");
    info(events.clicked, "clicked");
    info(events.revenuePaid, "revenuePaid");
    info(events.expanded, "expanded");
    info(events.collapsed, "collapsed");
    // A failed load brings an AdError and no AdInfo, so it does not fit the lambda above, and its
    // line has no network or placement.
    std::string failed = std::string(format) + ".loadFailed";
    connections_.push_back(events.loadFailed.Subscribe(
        [writer = writer_, failed](const std::string&, const AdError& error) {
            writer->WriteEvent(failed, ErrorArgs(error));
        }));
}

// Serves interstitial and rewarded ads; the prefix tells their lines apart, as in
// "rewarded.hidden".
void RecordingAdsMediation::RecordFullScreenEvents(const char* format, FullScreenAdEvents& events) {
    auto info = [this, format](SdkEvent<std::string, AdInfo>& event, const char* name) {
        std::string full = std::string(format) + "." + name;
        connections_.push_back(event.Subscribe(
            [writer = writer_, full](const std::string&, const AdInfo& adInfo) {
                writer->WriteEvent(full, InfoArgs(adInfo));
            }));
    };
    info(events.loaded, "loaded");
    info(events.displayed, "displayed");
    info(events.clicked, "clicked");
    info(events.hidden, "hidden");
    info(events.revenuePaid, "revenuePaid");
    std::string loadFailed = std::string(format) + ".loadFailed";
    connections_.push_back(events.loadFailed.Subscribe(
        [writer = writer_, loadFailed](const std::string&, const AdError& error) {
            writer->WriteEvent(loadFailed, ErrorArgs(error));
        }));
    std::string displayFailed = std::string(format) + ".displayFailed";
    connections_.push_back(events.displayFailed.Subscribe(
        [writer = writer_, displayFailed](const std::string&, const AdError& error,
                                          const AdInfo& adInfo) {
            // A failed display has both an ad and an error, so the error's code and message join
            // the ad's fields in one flat object.
            engine::Json args = InfoArgs(adInfo);
            args["code"] = error.code;
            args["message"] = error.message;
            writer->WriteEvent(displayFailed, std::move(args));
        }));
}

// Const so that the const queries can record too; the writer is reached through a pointer, so
// writing leaves this object's own members unchanged.
void RecordingAdsMediation::Call(std::string_view name, engine::Json args) const {
    writer_->Write(name, std::move(args));
}

// The key is a secret of the build: only whether one was given is recorded.
void RecordingAdsMediation::SetSdkKey(const std::string& sdkKey) {
    Call("SetSdkKey", {{"keyGiven", !sdkKey.empty()}});
    sdk_->SetSdkKey(sdkKey);
}

void RecordingAdsMediation::InitializeSdk() {
    Call("InitializeSdk");
    sdk_->InitializeSdk();
}

// Each query writes a line, so polling once per frame adds a line per frame.
bool RecordingAdsMediation::IsInitialized() const {
    bool initialized = sdk_->IsInitialized();
    Call("IsInitialized", {{"result", initialized}});
    return initialized;
}

SdkEvent<SdkConfiguration>& RecordingAdsMediation::sdkInitializedEvent() {
    return sdk_->sdkInitializedEvent();
}

void RecordingAdsMediation::ShowMediationDebugger() {
    Call("ShowMediationDebugger");
    sdk_->ShowMediationDebugger();
}

void RecordingAdsMediation::SetMediatedNetworkDataProcessingOptions(
    const std::vector<std::string>& options) {
    Call("SetMediatedNetworkDataProcessingOptions", {{"options", options}});
    sdk_->SetMediatedNetworkDataProcessingOptions(options);
}

void RecordingAdsMediation::CreateBanner(const std::string& adUnitId, AdViewPosition position) {
    Call("CreateBanner", {{"position", PositionName(position)}});
    sdk_->CreateBanner(adUnitId, position);
}

void RecordingAdsMediation::ShowBanner(const std::string& adUnitId) {
    Call("ShowBanner");
    sdk_->ShowBanner(adUnitId);
}

void RecordingAdsMediation::HideBanner(const std::string& adUnitId) {
    Call("HideBanner");
    sdk_->HideBanner(adUnitId);
}

void RecordingAdsMediation::DestroyBanner(const std::string& adUnitId) {
    Call("DestroyBanner");
    sdk_->DestroyBanner(adUnitId);
}

void RecordingAdsMediation::CreateMrec(const std::string& adUnitId, AdViewPosition position) {
    Call("CreateMrec", {{"position", PositionName(position)}});
    sdk_->CreateMrec(adUnitId, position);
}

void RecordingAdsMediation::ShowMrec(const std::string& adUnitId) {
    Call("ShowMrec");
    sdk_->ShowMrec(adUnitId);
}

void RecordingAdsMediation::HideMrec(const std::string& adUnitId) {
    Call("HideMrec");
    sdk_->HideMrec(adUnitId);
}

void RecordingAdsMediation::LoadInterstitial(const std::string& adUnitId) {
    Call("LoadInterstitial");
    sdk_->LoadInterstitial(adUnitId);
}

bool RecordingAdsMediation::IsInterstitialReady(const std::string& adUnitId) const {
    bool ready = sdk_->IsInterstitialReady(adUnitId);
    Call("IsInterstitialReady", {{"result", ready}});
    return ready;
}

// Placement and custom data are recorded word for word, so whatever the game puts in them ends up
// in the file.
void RecordingAdsMediation::ShowInterstitial(const std::string& adUnitId,
                                             const std::string& placement,
                                             const std::string& customData) {
    Call("ShowInterstitial", {{"placement", placement}, {"customData", customData}});
    sdk_->ShowInterstitial(adUnitId, placement, customData);
}

void RecordingAdsMediation::LoadRewardedAd(const std::string& adUnitId) {
    Call("LoadRewardedAd");
    sdk_->LoadRewardedAd(adUnitId);
}

bool RecordingAdsMediation::IsRewardedAdReady(const std::string& adUnitId) const {
    bool ready = sdk_->IsRewardedAdReady(adUnitId);
    Call("IsRewardedAdReady", {{"result", ready}});
    return ready;
}

// The line marks the request; whether the ad appeared is told by a "rewarded.displayed" or
// "rewarded.displayFailed" event line.
void RecordingAdsMediation::ShowRewardedAd(const std::string& adUnitId,
                                           const std::string& placement,
                                           const std::string& customData) {
    Call("ShowRewardedAd", {{"placement", placement}, {"customData", customData}});
    sdk_->ShowRewardedAd(adUnitId, placement, customData);
}

}  // namespace sdk
