#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

/// A node of the scene tree: a name, a transform and components. The world owns it; keep a `Ref` to it.
class Object final : public Tracked {
public:
    std::string m_name;
    std::string m_tag;

    // Tree

    /// Makes an active, empty child on the same layer, last among its siblings.
    Object& AddChild(std::string name, Vec3 localPosition = {}, Quat localRotation = NO_ROTATION);
    /// Nothing for an object at the top of the tree.
    Object* Parent() const;
    /// A live view: copy it before a loop that adds or moves children.
    const std::vector<Object*>& Children() const { return m_children; }
    /// Moves the object to the end of `parent`'s children, or to the top of the tree.
    void SetParent(Object* parent, bool keepWorldPose = true);
    int SiblingIndex() const;
    /// An index past the end places it last.
    void SetSiblingIndex(int index);
    /// By a path of names such as "Panel/Title"; the empty path is the object itself.
    Object* Find(std::string_view path);
    /// The first descendant of that name, depth first.
    Object* FindDescendant(std::string_view name);
    /// True for `other` itself and for anything below it.
    bool IsWithin(const Object& other) const;

    // Life

    void SetActive(bool active);
    bool IsActiveSelf() const { return m_activeSelf; }
    /// Active along with all of its parents.
    bool IsActive() const { return m_active; }
    /// Takes effect, with all children, at the end of the frame.
    void Destroy();
    /// `Destroy` has been called on it or on a parent.
    bool IsDoomed() const;
    /// Lets the object and its children outlive their scene.
    void KeepAcrossScenes() { m_kept = true; }

    /// The collision layer, from 0 to 31.
    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }

    // Components

    /// On an active object the component's creation step runs before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component that is a T, which may be an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : m_components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// On the object itself, else on its nearest parent that has one.
    template <class T>
    T* GetInParents() const {
        if (auto* found = Get<T>()) return found;
        return m_parent ? m_parent->GetInParents<T>() : nullptr;
    }

    /// Every T on the object and below it, in tree order. Branches that are switched off count only if asked for.
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> all;
        VisitComponents(includeInactive, [&](Component& component) {
            if (auto* found = dynamic_cast<T*>(&component)) all.push_back(found);
        });
        return all;
    }

    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        const auto all = GetAllInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    // Transform: `Local` is relative to the parent, everything else is in world space.

    const Transform& Local() const { return m_local; }
    void SetLocal(const Transform& local);
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    const Transform& Global() const {
        if (m_moved) UpdateGlobal();
        return m_global;
    }
    Vec3 Position() const { return Global().m_position; }
    Quat Rotation() const { return Global().m_rotation; }
    Vec3 Forward() const { return Rotation() * FORWARD; }
    Vec3 Right() const { return Rotation() * RIGHT; }
    Vec3 Up() const { return Rotation() * UP; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

    ~Object();

private:
    friend class Component;
    friend class Scenes;
    friend class World;

    explicit Object(std::string name);

    Component& Attach(std::unique_ptr<Component> component);
    void VisitComponents(bool includeInactive, const std::function<void(Component&)>& visit) const;
    void Detach();
    void RefreshActive();
    void SpreadActive(std::vector<Ref<Component>>& affected);
    void MarkMoved();
    void UpdateGlobal() const;

    Object* m_parent = nullptr;
    /// Owned: an object deletes its children.
    std::vector<Object*> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    Transform m_local;
    mutable Transform m_global;
    mutable bool m_moved = true;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_active = false;
    /// Holds the object inactive while its template runs.
    bool m_building = false;
    bool m_doomed = false;
    bool m_kept = false;
};

} // namespace engine
