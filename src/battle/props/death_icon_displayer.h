#pragma once

#include "engine/ui/graphic.h"

/// Keeps an icon on a canvas over a point of the battlefield. It stays where it is once its target is gone.
class DeathIconDisplayer : public engine::Component {
public:
    /// With no sprite the image keeps its own. Without `updatePos` the icon is placed only once.
    void Init(engine::Object& target, bool isEnabled, engine::Colour colour, engine::BitmapPtr sprite, bool updatePos);
    void DeleteSelf();

    engine::Ref<engine::ui::Image> m_image;

private:
    void OnLateFrame() override;

    engine::Ref<engine::Object> m_target;
    bool m_updatePos = true;
};

/// Anchors a centred UI object over a point of the world, or far off the screen for one behind the camera.
void PlaceOverWorldPoint(engine::Object& icon, engine::Vec3 point);
