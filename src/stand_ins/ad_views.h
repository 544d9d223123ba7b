#pragma once

#include "engine/scene/event.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace stand_ins {

/// A full-screen ad that counts down. With a close button it then waits for that; without, it ends by itself.
class AdCard : public engine::Component {
public:
    float m_seconds = 3;
    engine::Ref<engine::ui::Text> m_countdown;
    engine::Ref<engine::ui::Image> m_progress;
    engine::Ref<engine::Object> m_closeButton;
    /// Told whether the countdown ran out.
    std::function<void(bool watched)> m_ended;

    void Close();

private:
    void OnFrame() override;

    float m_elapsed = 0;
};

class AdBanner : public engine::Component {
public:
    /// Its rectangle is moved to the top or the bottom.
    engine::Ref<engine::Object> m_strip;
    engine::Event<> m_clicked;
};

} // namespace stand_ins
