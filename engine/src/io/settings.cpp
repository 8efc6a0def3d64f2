/*
 * Reads named settings from a JSON object, with environment variables taking precedence. The typed
 * getters go through Lookup, which tries the environment first and the stored values second, then
 * convert what it finds or return the caller's fallback. A missing or unreadable file is logged
 * and leaves the stored values at their defaults.
 */
#include "engine/io/settings.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <fstream>
#include <sstream>

#include "engine/log/log.h"
#include "engine/storage/json.h"

namespace engine {

using Json = nlohmann::ordered_json;

Settings Settings::FromFile(const std::string& path, EnvironmentLookup environment) {
    Settings settings;
    // Set before the file is opened, so overrides still work when one of the early returns is
    // taken.
    settings.environment_ = std::move(environment);
    std::ifstream file(path);
    if (!file) {
        Log::Warning("Settings file not found: " + path);
        return settings;
    }
    std::ostringstream text;
    text << file.rdbuf();
    JsonParseResult parsed = ParseJson(text.str());
    if (!parsed) {
        Log::Error("Settings file " + path + " is unreadable (" + parsed.error + "); using defaults");
        return settings;
    }
    if (!parsed.value->is_object()) {
        Log::Warning("Settings file is not a JSON object: " + path);
        return settings;
    }
    settings.values_ = std::move(*parsed.value);
    return settings;
}

Settings Settings::FromJson(const Json& values, EnvironmentLookup environment) {
    Settings settings;
    if (values.is_object()) settings.values_ = values;
    settings.environment_ = std::move(environment);
    return settings;
}

// "audio.volume" becomes BEADS_AUDIO_VOLUME. A dot and an underscore give the same name, so keys
// must differ in more than that.
std::string Settings::EnvironmentName(const std::string& key) {
    std::string name = "BEADS_";
    for (char c : key) name += c == '.' ? '_' : static_cast<char>(std::toupper((unsigned char)c));
    return name;
}

std::optional<Json> Settings::Lookup(const std::string& key) const {
    if (auto overridden = environment_(EnvironmentName(key))) {
        // An override is read as JSON when it parses (numbers, true/false), else as text.
        JsonParseResult parsed = ParseJson(*overridden);
        // Only single values count as JSON: 12 becomes a number, but [1] stays the text "[1]".
        if (parsed && !parsed.value->is_object() && !parsed.value->is_array()) return *parsed.value;
        return Json(*overridden);
    }
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return *it;
}

bool Settings::Has(const std::string& key) const {
    return Lookup(key).has_value();
}

// Values of other types come back as their JSON text, so true gives "true".
std::string Settings::GetString(const std::string& key, const std::string& fallback) const {
    auto value = Lookup(key);
    if (!value) return fallback;
    if (value->is_string()) return value->get<std::string>();
    return value->dump();
}

double Settings::GetDouble(const std::string& key, double fallback) const {
    auto value = Lookup(key);
    return value && value->is_number() ? value->get<double>() : fallback;
}

// A value that is no number falls back silently; a number that does not fit is logged as well.
int Settings::GetInt(const std::string& key, int fallback) const {
    auto value = Lookup(key);
    if (!value || !value->is_number()) return fallback;
    std::optional<int> number = ToInt(*value);
    if (!number) {
        // The key only: a value may be a secret.
        Log::Error("Setting " + key + " is outside the int range; using its default");
        return fallback;
    }
    return *number;
}

std::optional<int> Settings::ToInt(const Json& number) {
    if (!number.is_number_float()) return JsonToInt(number);
    // A fraction is cut towards zero, as before; only a whole part inside the range is kept.
    double whole = std::trunc(number.get<double>());
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    // 2147483647.5 is cut to 2147483647 and kept; 2147483648.0 is refused.
    if (!(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max()))
        return std::nullopt;
    return static_cast<int>(whole);
}

// Any number but zero is true, so an override of 1 works; text such as "yes" gives the fallback.
bool Settings::GetBool(const std::string& key, bool fallback) const {
    auto value = Lookup(key);
    if (!value) return fallback;
    if (value->is_boolean()) return value->get<bool>();
    if (value->is_number()) return value->get<double>() != 0;
    return fallback;
}

// Changes the stored value only; an environment override of the same key still wins in Lookup.
void Settings::Set(const std::string& key, Json value) {
    values_[key] = std::move(value);
}

}  // namespace engine
