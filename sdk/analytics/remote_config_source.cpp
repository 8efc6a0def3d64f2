#include "sdk/analytics/remote_config_source.h"

#include "engine/io/data_folder.h"
#include "engine/log/log.h"

namespace sdk {

namespace {
// Built by appending: GCC 12 warns falsely (-Warray-bounds) on a chain of + here.
std::string FileMessage(const std::string& what) {
    std::string message = "Remote config file ";
    message += RemoteConfigSource::fileName;
    message += ' ';
    message += what;
    return message;
}
}  // namespace

RemoteConfigSource::RemoteConfigSource(const std::optional<std::string>& fileText,
                                       engine::Settings settings)
    : fileValues_(std::make_shared<engine::Json>(ParseFileValues(fileText))),
      settings_(std::move(settings)) {}

RemoteConfigSource RemoteConfigSource::Load(const engine::DataFolder* folder,
                                            const engine::Settings& settings) {
    std::optional<std::string> text;
    // Without a folder the text stays empty, and only the settings can give values.
    if (folder) text = folder->ReadFile(fileName);
    return RemoteConfigSource(text, settings);
}

std::optional<std::string> RemoteConfigSource::Find(const std::string& key) const {
    if (auto it = fileValues_->find(key); it != fileValues_->end())
        return it->is_string() ? it->get<std::string>() : engine::ToJsonText(*it);
    std::string settingsKey = settingsPrefix + key;
    if (settings_.Has(settingsKey)) return settings_.GetString(settingsKey);
    return std::nullopt;
}

void RemoteConfigSource::Set(const std::string& key, const std::string& value) {
    (*fileValues_)[key] = value;
}

void RemoteConfigSource::Unset(const std::string& key) {
    fileValues_->erase(key);
}

std::string RemoteConfigSource::FileText() const {
    return engine::ToJsonText(*fileValues_);
}

engine::Json RemoteConfigSource::ParseFileValues(const std::optional<std::string>& fileText) {
    if (!fileText) return engine::Json::object();
    auto parsed = engine::ParseJson(*fileText);
    if (!parsed) {
        engine::Log::Error(FileMessage("is unreadable (" + parsed.error + "); ignored"));
        return engine::Json::object();
    }
    if (!parsed.value->is_object()) {
        engine::Log::Warning(FileMessage("is not a JSON object; ignored"));
        return engine::Json::object();
    }
    return *parsed.value;
}

}  // namespace sdk
