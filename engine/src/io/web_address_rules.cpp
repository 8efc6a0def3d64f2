/*
 * Judges a web address and gives back either the address to use with an empty reason, or an empty
 * address with the reason for refusal. Check turns away spaces and control characters, splits at
 * "://" and goes by the lower-cased scheme: https needs a host, http must name a loopback host,
 * and file goes on to CheckFile, which puts the path under fileRoot_.
 */
#include "engine/io/web_address_rules.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool HasControlOrSpace(const std::string& url) {
    return std::any_of(url.begin(), url.end(),
                       [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

// The host of "scheme://host[:port][/...]", lower-cased; brackets kept for IPv6.
std::string HostOf(const std::string& rest) {
    // The cut at the first '/', '?' or '#' comes first, so an '@' or ':' in the path is not taken
    // for part of the host: "me@LOCALHOST:80/a@b" becomes "me@LOCALHOST:80", then "LOCALHOST:80",
    // then "localhost".
    std::string authority = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto at = authority.rfind('@'); at != std::string::npos)
        authority = authority.substr(at + 1);
    // An IPv6 host holds colons itself, so it ends at ']'. Without one, npos + 1 wraps to 0 and
    // Check refuses the empty host.
    if (!authority.empty() && authority.front() == '[')
        return Lower(authority.substr(0, authority.find(']') + 1));
    return Lower(authority.substr(0, authority.find(':')));
}

bool IsLoopback(const std::string& host) {
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

WebAddressRules::Checked Refused(std::string why) {
    return {"", std::move(why)};
}

}  // namespace

WebAddressRules::Checked WebAddressRules::Check(const std::string& url) const {
    if (HasControlOrSpace(url)) return Refused("the address holds a space or control character");
    const auto colon = url.find("://");
    if (colon == std::string::npos) return Refused("the address has no scheme");
    const std::string scheme = Lower(url.substr(0, colon));
    const std::string rest = url.substr(colon + 3);
    if (scheme == "https") {
        if (HostOf(rest).empty()) return Refused("the address has no host");
        return {url, ""};
    }
    if (scheme == "http") {
        if (!IsLoopback(HostOf(rest)))
            return Refused("http is only allowed to the loopback address; use https");
        return {url, ""};
    }
    if (scheme == "file") {
        // Only "file:///path" (an empty host) names a path.
        if (rest.empty() || rest.front() != '/')
            return Refused("a file address must start file:///");
        return CheckFile(rest);
    }
    return Refused("the scheme \"" + scheme + "\" is not allowed (https, file, loopback http)");
}

WebAddressRules::Checked WebAddressRules::CheckFile(const std::string& path) const {
    if (fileRoot_.empty()) return Refused("file addresses are not allowed here");
    // '%' is not decoded here, so "%2e%2e" would pass the ".." test below as a plain name.
    if (path.find_first_of("%?#\\") != std::string::npos)
        return Refused("a file address may not hold '%', '?', '#' or '\\'");
    const std::filesystem::path relative = std::filesystem::path(path).relative_path();
    for (const auto& part : relative)
        if (part == "..") return Refused("a file address may not climb out with \"..\"");
    if (relative.empty() || !relative.has_filename())
        return Refused("a file address names no file");
    return {"file://" + (fileRoot_ / relative).lexically_normal().string(), ""};
}

}  // namespace engine
