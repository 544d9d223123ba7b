/*
 * Sets the material colour of each listed renderer, taking team 0 as friendly and every other
 * number as enemy; empty entries in the list are skipped.
 */
#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"

/// Paints parts of a unit in its team's colour.
class TeamColorPicker : public engine::Component {
public:
    void ColorObject(int team) const {
        for (const auto& renderer : m_renderers) {
            if (renderer) renderer->m_material.m_colour = team == 0 ? m_friendlyColor : m_enemyColor;
        }
    }

    std::vector<engine::Ref<engine::MeshRenderer>> m_renderers;
    engine::Colour m_friendlyColor{1};
    engine::Colour m_enemyColor{1};
};
