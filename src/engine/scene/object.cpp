/*
 * Keeps the scene tree and the state that flows down it: activity and world transforms. Activity
 * is spread at once and then reported to components through Refresh, while a world transform is
 * only marked stale and worked out when Global is next read. Each object is owned through its
 * parent's child list, so moves between lists must leave it in exactly one. Destroy merely queues
 * the object with the world.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/world.h"

namespace engine {

Object::Object(std::string name) : m_name(std::move(name)) {
    ++World::Get().m_objectCount;
}

Object::~Object() {
    // Handles must read as empty before the children and components are torn down.
    Expire();
    for (Object* child : m_children) delete child;
    --World::Get().m_objectCount;
}

Object& Object::AddChild(std::string name, Vec3 localPosition, Quat localRotation) {
    Object& child = *m_children.emplace_back(new Object(std::move(name)));
    child.m_parent = this;
    // A new child has no components, so its state can be copied without running hooks.
    child.m_active = m_active;
    child.m_layer = m_layer;
    child.m_local = {localPosition, localRotation};
    return child;
}

Object* Object::Parent() const {
    // The world's root is the one object without a parent, and it is hidden from callers: its
    // children report none.
    return m_parent && m_parent->m_parent ? m_parent : nullptr;
}

void Object::Detach() {
    std::erase(m_parent->m_children, this);
}

void Object::SetParent(Object* parent, bool keepWorldPose) {
    if (!parent) parent = &World::Get().Root();
    // Checked before anything changes, so a throw leaves the tree as it was.
    if (parent->IsWithin(*this)) throw std::logic_error("\"" + m_name + "\" cannot be its own ancestor");
    // Must be read while the old parent is still in place.
    const Transform pose = Global();
    Detach();
    m_parent = parent;
    parent->m_children.push_back(this);
    MarkMoved();
    if (keepWorldPose) {
        // A world scale of 2 under a parent scaled by 4 becomes a local scale of 0.5.
        m_local.m_scale = pose.m_scale / parent->Global().m_scale;
        SetPose(pose.m_position, pose.m_rotation);
    }
    // Comes last, so that hooks see the new parent and the final pose.
    RefreshActive();
}

int Object::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(m_parent->m_children, this) - m_parent->m_children.begin());
}

void Object::SetSiblingIndex(int index) {
    // The index counts the siblings without this object: in A, B, C, moving A to 2 gives B, C, A.
    Detach();
    auto& siblings = m_parent->m_children;
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

Object* Object::Find(std::string_view path) {
    if (path.empty()) return this;
    const size_t slash = path.find('/');
    // Only the first child of that name is followed, even if a later namesake holds the rest of
    // the path.
    const auto child = std::ranges::find(m_children, path.substr(0, slash), &Object::m_name);
    if (child == m_children.end()) return nullptr;
    return slash == std::string_view::npos ? *child : (*child)->Find(path.substr(slash + 1));
}

Object* Object::FindDescendant(std::string_view name) {
    for (Object* child : m_children) {
        if (child->m_name == name) return child;
        if (Object* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

bool Object::IsWithin(const Object& other) const {
    return this == &other || (m_parent && m_parent->IsWithin(other));
}

void Object::SetActive(bool active) {
    m_activeSelf = active;
    RefreshActive();
}

// The whole branch changes state before any hook runs, so that a hook sees its children as they will be.
void Object::RefreshActive() {
    // Weak handles, because one component's hook may destroy another in the list.
    std::vector<Ref<Component>> affected;
    SpreadActive(affected);
    for (const auto& component : affected) {
        if (component) component->Refresh();
    }
}

void Object::SpreadActive(std::vector<Ref<Component>>& affected) {
    const bool active = m_activeSelf && !m_building && m_parent->m_active;
    // An unchanged object ends the walk: everything below depends on it and is already right, such
    // as a branch under a child that is itself switched off.
    if (active == m_active) return;
    m_active = active;
    for (const auto& component : m_components) affected.emplace_back(component.get());
    for (Object* child : m_children) child->SpreadActive(affected);
}

void Object::Destroy() {
    if (!std::exchange(m_doomed, true)) World::Get().m_doomed.emplace_back(this);
}

bool Object::IsDoomed() const {
    // Destroy marks only the object it is called on, so the parents have to be asked.
    return m_doomed || (m_parent && m_parent->IsDoomed());
}

Component& Object::Attach(std::unique_ptr<Component> owned) {
    Component& component = *m_components.emplace_back(std::move(owned));
    component.m_owner = this;
    // The owner is set and the component listed by now, as Refresh reads the owner and OnCreate
    // may look its own component up.
    component.Refresh();
    return component;
}

void Object::VisitComponents(bool includeInactive, const std::function<void(Component&)>& visit) const {
    for (const auto& component : m_components) visit(*component);
    for (const Object* child : m_children) {
        // Tests the child's own switch and not its overall state, so a search that starts on an
        // inactive object still covers its children.
        if (includeInactive || child->m_activeSelf) child->VisitComponents(includeInactive, visit);
    }
}

void Object::SetLocal(const Transform& local) {
    m_local = local;
    MarkMoved();
}

void Object::SetLocalPosition(Vec3 position) {
    m_local.m_position = position;
    MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    m_local.m_rotation = rotation;
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    m_local.m_scale = scale;
    MarkMoved();
}

void Object::SetPosition(Vec3 position) {
    // With an unrotated parent at x = 10 and scale 2, world x = 14 becomes local x = 2.
    SetLocalPosition(m_parent->Global().Unapply(position));
}

void Object::SetRotation(Quat rotation) {
    // The conjugate undoes the parent's turn only because rotations are of unit length.
    SetLocalRotation(glm::conjugate(m_parent->Rotation()) * rotation);
}

void Object::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

// The children of a moved object are always marked already, which keeps repeated moves cheap.
void Object::MarkMoved() {
    if (std::exchange(m_moved, true)) return;
    for (Object* child : m_children) child->MarkMoved();
}

void Object::UpdateGlobal() const {
    // Global refreshes stale parents first, so an object is never left current below a stale one,
    // which MarkMoved relies on to stop early.
    m_global = m_parent ? m_parent->Global() * m_local : m_local;
    m_moved = false;
}

} // namespace engine
