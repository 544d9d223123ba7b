#pragma once

#include <map>
#include <string>

#include "core/behaviour/scene_singleton.h"
#include "engine/scene/event.h"
#include "engine/ui/text.h"
#include "game/kit/widgets/counting_widget.h"

namespace VXGameplay {

/// Named counters, each saved in the preferences. Using an id that was never registered throws, and so does
/// registering one twice.
class ResourcesManager : public VXCore::SceneSingleton<ResourcesManager> {
public:
    static constexpr auto PREFS_RESOURCE = "Resource_";

    /// The resource's id and its new amount.
    static inline engine::Event<const std::string&, int64_t> ResourceValueChanged;
    static void SendResourceValueChanged(const std::string& resource, int64_t newValue) {
        ResourceValueChanged.Raise(resource, newValue);
    }

    void RegisterResource(const std::string& resourceId);
    int64_t GetResource(const std::string& resourceId) const { return m_resourcesValues.at(resourceId); }
    bool CanAfford(const std::string& resourceId, int64_t cost) const { return GetResource(resourceId) >= cost; }
    void Add(const std::string& resourceId, int64_t value);
    void OverrideValue(const std::string& resourceId, int64_t newValue);
    /// False, with nothing changed, when it cannot be afforded.
    bool Purchase(const std::string& resourceId, int64_t cost);

private:
    std::map<std::string, int64_t> m_resourcesValues;
};

/// Shows one resource, which must be registered by then, and counts towards each new amount.
class ResourcesWidget : public CountingWidget {
public:
    void Init() { SetValue(ResourcesManager::Instance()->GetResource(m_resource), false); }

    engine::Ref<engine::ui::Text> m_currentValue;
    std::string m_resource;
    std::string m_resourcePrefix;
    std::string m_resourceSuffix;

private:
    void OnCreate() override;
    void Show(int64_t amount) override;
};

} // namespace VXGameplay
