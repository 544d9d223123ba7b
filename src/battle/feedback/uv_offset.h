#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

/// Scrolls the texture offset of its object's material.
class UVOffset : public engine::Component {
public:
    /// In texture units a second.
    float scrollSpeed = 0.5f;
    /// Despite its name, this chooses the first axis.
    bool scrollY = true;

private:
    void OnStart() override { renderer = Owner().Get<engine::MeshRenderer>(); }
    void OnFrame() override {
        const float offset = static_cast<float>(engine::Time().m_now) * scrollSpeed;
        if (renderer)
            renderer->m_material.m_textureOffset = scrollY ? engine::Vec2(offset, 0) : engine::Vec2(0, offset);
    }

    engine::Ref<engine::MeshRenderer> renderer;
};
