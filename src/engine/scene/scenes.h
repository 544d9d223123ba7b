#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"

namespace engine {

/// Loads and unloads scenes. A scene is a builder that fills one root object, named after the scene.
/// Requests take effect at the start of the next frame, in order; one scene can be loaded many times.
class Scenes {
public:
    enum class Mode {
        /// Replaces everything that is not kept across scenes.
        SINGLE,
        ADDITIVE
    };

    Catalogue m_catalogue;

    /// False, with a log line, for an unknown scene.
    bool Load(const std::string& name, Mode mode = Mode::ADDITIVE);
    /// Binds to one loaded instance that is not already unloading: one whose root was destroyed, else the oldest.
    /// False when there is none.
    bool Unload(const std::string& name);
    /// The scene last loaded as SINGLE.
    const std::string& ActiveName() const { return m_activeName; }
    int LoadedCount(const std::string& name) const;

    /// Carries out the requests now. The world does this at the start of each frame.
    void ApplyRequests();

private:
    friend class World;

    struct Instance {
        std::string m_name;
        Ref<Object> m_root;
        bool m_unloading = false;
    };
    struct Request {
        std::string m_name;
        Mode m_mode;
    };

    void Apply(const std::vector<Request>& requests);
    static void Remove(const std::vector<Ref<Object>>& roots);
    static void RescueKept(const Object& parent);

    std::vector<Instance> m_loaded;
    std::vector<Request> m_requests;
    std::string m_activeName;
};

} // namespace engine
