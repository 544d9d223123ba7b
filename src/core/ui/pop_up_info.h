#pragma once

#include <optional>
#include <string>

#include "core/ui/pop_up_base.h"
#include "engine/ui/text.h"

namespace VXCore {

/// Tells the player of a problem; unless told otherwise, that there is no connection.
class PopUpInfo : public PopUpBase {
public:
    void Init(const std::optional<std::string>& bodyTextOverride) {
        if (m_bodyText && bodyTextOverride && !bodyTextOverride->empty()) m_bodyText->m_text = *bodyTextOverride;
    }

    engine::Ref<engine::ui::Text> m_bodyText;
};

} // namespace VXCore
