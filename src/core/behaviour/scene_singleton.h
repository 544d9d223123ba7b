#pragma once

#include <string>
#include <typeinfo>
#include <utility>

#include "core/behaviour/base_behaviour.h"
#include "engine/scene/per_run.h"
#include "engine/scene/world.h"

namespace VXCore {

/// A class's name with its namespace.
std::string TypeName(const std::type_info& type);

/// The base of a manager T that has one instance a run: found in the scene or made on the first request, kept
/// across scenes and initialised once.
template <class T>
class SceneSingleton : public BaseBehaviour {
public:
    /// Null only when there is none and the app is quitting or the world is ending. `Init` may call it.
    static T* Instance() {
        if (s_instance) return Existing();
        engine::World& world = engine::World::Get();
        if (*s_isQuitting || world.IsEnding()) return nullptr;
        SceneSingleton* found = world.FindActive<T>();
        if (!found) found = &engine::CreateObject(TypeName(typeid(T))).template Add<T>();
        found->Register();
        return Existing();
    }

    /// The registered instance; never finds or makes one.
    static T* Existing() { return static_cast<T*>(s_instance.Get()); }

protected:
    /// Runs once a run, before the first caller gets the instance.
    virtual void Init() {}

    /// A manager that replaces this step is registered by its first `Instance` request.
    void OnCreate() override {
        if (s_instance && s_instance != this) return DestroyNow();
        Register();
    }

    void OnQuit() override { *s_isQuitting = true; }

private:
    void Register() {
        s_instance = this;
        if (std::exchange(*s_isInitialized, true)) return;
        Owner().KeepAcrossScenes();
        Init();
    }

    static inline engine::Ref<SceneSingleton> s_instance;
    static inline engine::PerRun<bool> s_isInitialized;
    static inline engine::PerRun<bool> s_isQuitting;
};

} // namespace VXCore
