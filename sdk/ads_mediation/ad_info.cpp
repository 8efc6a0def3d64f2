/*
 * Turns an ad format into its fixed name; the returned views point at string literals, so they
 * stay valid.
 */
#include "sdk/ads_mediation/ad_info.h"

namespace sdk {

std::string_view ToString(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "Banner";
        case AdFormat::Mrec:
            return "Mrec";
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::Rewarded:
            return "Rewarded";
    }
    return "unknown";
}

}  // namespace sdk
