/*
 * Queues scene loads and unloads and carries them out together in ApplyRequests. Load and Unload
 * only record what is wanted, so no object is built or destroyed inside the caller. Unloads are
 * applied before loads, and loads run in the order requested.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "platform/log.h"

namespace engine {

bool Scenes::Load(const std::string& name, Mode mode) {
    if (!m_catalogue.Find(name)) {
        platform::LogWarning("no scene named \"{}\"", name);
        return false;
    }
    m_requests.push_back({name, mode});
    return true;
}

bool Scenes::Unload(const std::string& name) {
    // An instance whose root is going anyway is the one that the caller means.
    Instance* chosen = nullptr;
    const auto isGoing = [](const Instance& instance) { return !instance.m_root || instance.m_root->IsDoomed(); };
    for (Instance& instance : m_loaded) {
        // Skipping marked instances lets two calls unload two copies of the same scene.
        if (instance.m_name != name || instance.m_unloading) continue;
        if (!chosen || (isGoing(instance) && !isGoing(*chosen))) chosen = &instance;
    }
    if (chosen) chosen->m_unloading = true;
    return chosen != nullptr;
}

int Scenes::LoadedCount(const std::string& name) const {
    return static_cast<int>(std::ranges::count(m_loaded, name, &Instance::m_name));
}

void Scenes::ApplyRequests() {
    // Taken out first, so a Load made while these are applied waits for the next call.
    Apply(std::exchange(m_requests, {}));
}

void Scenes::Apply(const std::vector<Request>& requests) {
    World& world = World::Get();
    std::vector<Ref<Object>> leaving;
    for (const Instance& instance : m_loaded) {
        if (instance.m_unloading) leaving.push_back(instance.m_root);
    }
    // Forgotten before the objects are destroyed, so hooks that run then no longer count these
    // scenes as loaded.
    std::erase_if(m_loaded, [](const Instance& instance) { return instance.m_unloading; });
    Remove(leaving);

    for (const auto& [name, mode] : requests) {
        if (mode == Mode::SINGLE) {
            m_loaded.clear();
            // Takes everything at the top of the tree, whether or not a scene made it, as a copy,
            // because destroying changes the child list.
            Remove({world.Root().Children().begin(), world.Root().Children().end()});
            m_activeName = name;
            world.m_time.m_sceneLoadedAt = world.m_time.m_now;
        }
        // Load has already turned away names that the catalogue lacks.
        Object& root = world.Build(name, *m_catalogue.Find(name), nullptr, {});
        m_loaded.push_back({name, root});
    }
}

void Scenes::Remove(const std::vector<Ref<Object>>& roots) {
    for (const auto& root : roots) {
        if (!root || root->m_kept) continue;
        RescueKept(*root);
        World::Get().DestroyNow(*root);
    }
}

void Scenes::RescueKept(const Object& parent) {
    // A copy, since SetParent takes children out of the live list.
    for (Object* child : std::vector(parent.Children())) {
        if (child->m_kept) {
            // Its whole branch moves along, so nothing below it needs a search.
            child->SetParent(nullptr);
        } else {
            RescueKept(*child);
        }
    }
}

} // namespace engine
