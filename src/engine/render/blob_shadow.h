#pragma once

#include "engine/render/drawable.h"

namespace engine {

/// A soft dark spot on the ground below its object, drawn only while the environment casts no real shadows.
class BlobShadow : public Drawable {
public:
    explicit BlobShadow(float radius = 0.55f) : m_radius(radius) {}

    void Submit(DrawList& list) const override;

    float m_radius;
    float m_groundHeight = 0;
};

} // namespace engine
