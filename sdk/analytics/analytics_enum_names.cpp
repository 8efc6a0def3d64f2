// Names of the analytics SDKs' value sets, as the stand-ins write them.

#include "sdk/analytics/i_custom_event_analytics.h"
#include "sdk/analytics/i_install_attribution.h"
#include "sdk/analytics/i_progression_analytics.h"

namespace sdk {

// There is no default label, so a compiler that checks switches can point out an enumerator added
// without a name.
std::string_view ToString(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Undefined:
            return "Undefined";
        case ProgressionStatus::Start:
            return "Start";
        case ProgressionStatus::Complete:
            return "Complete";
        case ProgressionStatus::Fail:
            return "Fail";
    }
    // Reached by a value outside the enumerators. It differs from "Undefined", which is a real
    // status.
    return "unknown";
}

// The views point at string literals, so they stay valid for the whole run.
std::string_view ToString(ProgressionType type) {
    switch (type) {
        case ProgressionType::Started:
            return "Started";
        case ProgressionType::Completed:
            return "Completed";
        case ProgressionType::Failed:
            return "Failed";
    }
    return "unknown";
}

// "other" is a store type of its own, while "unknown" marks a value outside the set.
std::string_view ToString(AppStoreType type) {
    switch (type) {
        case AppStoreType::unspecified:
            return "unspecified";
        case AppStoreType::googleplay:
            return "googleplay";
        case AppStoreType::amazon:
            return "amazon";
        case AppStoreType::other:
            return "other";
    }
    return "unknown";
}

}  // namespace sdk
