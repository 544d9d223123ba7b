#pragma once

#include <string>
#include <vector>

namespace VXGDPR {

/// The consent text. Members named `...Key` are localisation keys.
struct GDPRData {
    /// A paragraph and the link below it; either key may be empty.
    struct BodyLink {
        std::string bodyKey;
        std::string linkKey;
        std::string link;
    };

    std::string revokeConsentIosKey;
    std::string revokeConsentAndroidKey;
    std::string titleKey;
    std::string footerKey;
    std::vector<BodyLink> bodyLinks;
    /// The consent id under which the answer is kept, so a new version asks every player again.
    std::string version;
};

} // namespace VXGDPR
