#pragma once
// Build and tuning settings: a JSON config file of dotted keys ("ads.interstitialUnitId") with
// environment overrides (BEADS_ADS_INTERSTITIALUNITID). Values that are secrets (SDK keys)
// are read here and nowhere else; Settings never logs a value.

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/io/environment.h"

namespace engine {

class Settings {
public:
    Settings() = default;
    // Reads the file (a missing or broken file logs a warning and leaves the settings empty).
    static Settings FromFile(const std::string& path,
                             EnvironmentLookup environment = ProcessEnvironment());
    static Settings FromJson(const nlohmann::ordered_json& values,
                             EnvironmentLookup environment = NoEnvironment());

    // The environment variable that overrides a key: BEADS_ + the key upper-cased, dots as '_'.
    static std::string EnvironmentName(const std::string& key);

    bool Has(const std::string& key) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    double GetDouble(const std::string& key, double fallback = 0) const;
    // A number outside the int range is an error: logged (by key) and the fallback returned.
    int GetInt(const std::string& key, int fallback = 0) const;
    bool GetBool(const std::string& key, bool fallback = false) const;

    void Set(const std::string& key, nlohmann::ordered_json value);

private:
    std::optional<nlohmann::ordered_json> Lookup(const std::string& key) const;
    static std::optional<int> ToInt(const nlohmann::ordered_json& number);

    nlohmann::ordered_json values_ = nlohmann::ordered_json::object();
    EnvironmentLookup environment_ = NoEnvironment();
};

}  // namespace engine
