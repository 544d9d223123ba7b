#pragma once

#include "engine/scene/object.h"

namespace VXGameplay {

/// On the root of a chunk scene: lays the scene at the end of the chunk that was loaded before it.
class Chunk : public engine::Component {
public:
    /// From this root to the next chunk's, in world axes.
    engine::Vec3 m_endPoint{0};

    engine::Vec3 EndPoint() const { return m_endPoint; }
    void HandleCleanChunks() { Owner().Destroy(); }

private:
    void OnCreate() override;
};

} // namespace VXGameplay
