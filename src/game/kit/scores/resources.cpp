/*
 * Keeps saved amounts by id and shows them in widgets. `Add` and `Purchase` both end in
 * `OverrideValue`, which saves the amount, caches it and then raises a static event; widgets
 * filter that event by their own id. Saved amounts are read only at registration, so an id must be
 * registered before a widget for it is created.
 */
#include "game/kit/scores/resources.h"

#include <stdexcept>

#include "game/kit/preferences_extension.h"
#include "game/progress/coin_format.h"
#include "game/progress/economy_math.h"

namespace VXGameplay {

void ResourcesManager::RegisterResource(const std::string& resourceId) {
    const int64_t amount = PreferencesExtension::GetLong(PREFS_RESOURCE + resourceId, 0);
    if (!m_resourcesValues.emplace(resourceId, amount).second) {
        throw std::logic_error("the resource \"" + resourceId + "\" is registered already");
    }
    // Raised after storing, so a listener that calls `GetResource` finds the id.
    SendResourceValueChanged(resourceId, amount);
}

void ResourcesManager::Add(const std::string& resourceId, int64_t value) {
    OverrideValue(resourceId, economy::Add(GetResource(resourceId), value));
}

void ResourcesManager::OverrideValue(const std::string& resourceId, int64_t newValue) {
    PreferencesExtension::SetLong(PREFS_RESOURCE + resourceId, newValue);
    m_resourcesValues[resourceId] = newValue;
    SendResourceValueChanged(resourceId, newValue);
}

bool ResourcesManager::Purchase(const std::string& resourceId, int64_t cost) {
    // A cost equal to the amount passes: 50 minus 50 leaves 0.
    if (!CanAfford(resourceId, cost)) return false;
    OverrideValue(resourceId, economy::Subtract(GetResource(resourceId), cost));
    return true;
}

void ResourcesWidget::OnCreate() {
    ResourcesManager::ResourceValueChanged.Subscribe(*this, [this](const std::string& resource, int64_t amount) {
        if (resource == m_resource) SetValue(amount, true);
    });
    Init();
}

void ResourcesWidget::Show(int64_t amount) {
    m_currentValue->m_text = m_resourcePrefix + FormatCoins(amount) + m_resourceSuffix;
}

} // namespace VXGameplay
