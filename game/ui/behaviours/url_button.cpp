/*
 * Checks the address at the moment of the click and passes it to the platform only if it has a web
 * scheme and no blanks, logging a warning when it is refused or cannot be opened.
 */
#include "game/ui/behaviours/url_button.h"

#include <algorithm>
#include <cctype>

#include "engine/io/url_opening.h"
#include "engine/log/log.h"
#include "engine/present/ui_button.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/shared/button_binding.h"

namespace game {

bool URLButton::IsWebAddress(const std::string& address) {
    const auto colon = address.find("://");
    if (colon == std::string::npos || colon + 3 >= address.size()) return false;
    std::string scheme = address.substr(0, colon);
    // The character goes through unsigned char because tolower is undefined for negative values
    // other than EOF.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (scheme != "http" && scheme != "https") return false;
    // No spaces or control characters: the browser gets one plain address.
    return std::none_of(address.begin(), address.end(),
                        [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

void URLButton::OnStart() {
    BindClick(engine::ComponentRef<engine::UiButton>(gameObject().GetComponent<engine::UiButton>()),
              *this, &URLButton::Click);
}

void URLButton::Click() {
    if (!IsWebAddress(url)) {
        engine::Log::Warning("URLButton: refused to open \"" + url +
                             "\": only http and https addresses are opened");
        return;
    }
    if (!scene().GetSystem<engine::UrlOpening>().Open(url))
        engine::Log::Warning("URLButton: the platform could not open \"" + url + "\"");
}

}  // namespace game
