/*
 * Keeps builders in a flat list that is searched by path, and has the world turn them into
 * objects. `InstantiatePath` looks a builder up and passes it to `World::Build`, the same call
 * that `Instantiate` makes with a builder of the caller's own.
 */
#include "engine/scene/template.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "platform/log.h"

namespace engine {

void Catalogue::Add(std::string path, Template build) {
    for (auto& [known, builder] : m_entries) {
        if (known != path) continue;
        builder = std::move(build);
        return;
    }
    // Growing the vector may move its entries, so a pointer from an earlier `Find` does not hold
    // across an `Add`.
    m_entries.emplace_back(std::move(path), std::move(build));
}

const Template* Catalogue::Find(std::string_view path) const {
    const auto found = std::ranges::find(
        m_entries, path, [](const auto& entry) -> auto& { return entry.first; });
    return found == m_entries.end() ? nullptr : &found->second;
}

std::vector<std::string> Catalogue::List(std::string_view folder) const {
    std::vector<std::string> paths;
    for (const auto& [path, builder] : m_entries) {
        if (path.starts_with(folder)) paths.push_back(path);
    }
    return paths;
}

Object& CreateObject(std::string name) {
    return World::Get().Root().AddChild(std::move(name));
}

Object& Instantiate(const Template& build, Object* parent, const Transform& local) {
    return World::Get().Build("Copy", build, parent, local);
}

Object* InstantiatePath(std::string_view path, Object* parent, const Transform& local) {
    const Template* build = World::Get().m_templates.Find(path);
    if (!build) {
        platform::LogWarning("no template at \"{}\"", path);
        return nullptr;
    }
    // "UI/Button" gives the name "Button". Without a slash `rfind` gives `npos`, which wraps to 0
    // when 1 is added, so the whole path is the name.
    return &World::Get().Build(std::string(path.substr(path.rfind('/') + 1)), *build, parent, local);
}

} // namespace engine
