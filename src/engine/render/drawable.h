#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {

class DrawList;

/// A component that is drawn while it is running. Drawing never changes it.
class Drawable : public Component {
public:
    virtual void Submit(DrawList& list) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    size_t m_slot = 0;
};

/// The world's running drawables.
struct Drawables : System {
    std::vector<Drawable*> m_all;
};

} // namespace engine
