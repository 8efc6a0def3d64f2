#pragma once
// The remote configuration values an analytics stand-in hands out, as texts by key.
// They come from the JSON object in the data folder's "analytics/remote_config.json"
// ({"adinterval": "45", ...}) and, for keys the file does not hold, from the config keys
// "analytics.remoteConfig.<key>" (so BEADS_ANALYTICS_REMOTECONFIG_<KEY> overrides work).
// A source is a handle on one set of values: its copies share them, so a value changed through
// one (the remote side changing its configuration mid-session) is seen by every SDK holding a copy.

#include <memory>
#include <optional>
#include <string>

#include "engine/io/settings.h"
#include "engine/storage/json.h"

namespace engine {
class DataFolder;
}

namespace sdk {

class RemoteConfigSource {
public:
    static constexpr const char* fileName = "analytics/remote_config.json";
    static constexpr const char* settingsPrefix = "analytics.remoteConfig.";

    RemoteConfigSource() = default;
    // A file that is missing gives no values; one that is not a JSON object is logged and ignored.
    RemoteConfigSource(const std::optional<std::string>& fileText, engine::Settings settings);

    // Reads the file from the folder when there is one.
    static RemoteConfigSource Load(const engine::DataFolder* folder,
                                   const engine::Settings& settings);

    // Texts stay as they are; numbers and other values come as their JSON text ("45", "true").
    std::optional<std::string> Find(const std::string& key) const;

    // The remote side sets a key to a text, or removes it (the config key, if any, shows again).
    void Set(const std::string& key, const std::string& value);
    void Unset(const std::string& key);
    // The file's values as the file would hold them now.
    std::string FileText() const;

private:
    static engine::Json ParseFileValues(const std::optional<std::string>& fileText);

    std::shared_ptr<engine::Json> fileValues_ = std::make_shared<engine::Json>(engine::Json::object());
    engine::Settings settings_;
};

}  // namespace sdk
