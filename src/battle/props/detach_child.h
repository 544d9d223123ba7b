#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

/// Lets a child move freely in the world, and still takes it along when it is destroyed.
class DetachChild : public engine::Component {
public:
    engine::MeshRenderer* GetChildMeshRenderer() const {
        return m_child ? m_child->GetInChildren<engine::MeshRenderer>() : nullptr;
    }

    engine::Ref<engine::Object> m_child;

private:
    void OnStart() override {
        if (m_child) m_child->SetParent(nullptr);
    }
    void OnDestroy() override {
        if (m_child) m_child->Destroy();
    }
};
