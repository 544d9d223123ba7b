#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// Builds an object's components and children. It runs on an inactive object, so each component's creation
/// step finds its fields set.
using Template = std::function<void(Object&)>;

/// Builders by path or name, in the order that they were added.
class Catalogue {
public:
    /// Replaces a builder of the same path.
    void Add(std::string path, Template build);
    const Template* Find(std::string_view path) const;
    /// The paths that begin with `folder`.
    std::vector<std::string> List(std::string_view folder) const;

private:
    std::vector<std::pair<std::string, Template>> m_entries;
};

/// Makes an empty, active object at the top of the tree.
Object& CreateObject(std::string name);

/// Builds a copy under `parent`, or at the top of the tree, starting from the pose `local`, then activates it.
Object& Instantiate(const Template& build, Object* parent = nullptr, const Transform& local = {});

/// The same for a template of the world's catalogue, named after the end of its path. Logs an unknown path and
/// gives nothing.
Object* InstantiatePath(std::string_view path, Object* parent = nullptr, const Transform& local = {});

} // namespace engine
