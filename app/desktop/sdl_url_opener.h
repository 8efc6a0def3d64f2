#pragma once
// Opens a web address in the user's browser through SDL. The caller has checked the address.

#include "engine/io/url_opening.h"

namespace app {

class SdlUrlOpener : public engine::UrlOpener {
public:
    bool Open(const std::string& url) override;
};

}  // namespace app
