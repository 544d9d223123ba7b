#include "game/kit/scores/resources.h"

#include <stdexcept>

#include "game/kit/preferences_extension.h"
#include "game/progress/coin_format.h"
#include "game/progress/economy_math.h"

namespace VXGameplay {
namespace {

int64_t Difference(int64_t a, int64_t b) {
    return economy::Add(a, economy::Multiply(b, int64_t{-1}));
}

} // namespace

void ResourcesManager::RegisterResource(const std::string& resourceId) {
    const int64_t amount = PreferencesExtension::GetLong(PREFS_RESOURCE + resourceId, 0);
    if (!m_resourcesValues.emplace(resourceId, amount).second) {
        throw std::logic_error("the resource \"" + resourceId + "\" is registered already");
    }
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
    if (!CanAfford(resourceId, cost)) return false;
    OverrideValue(resourceId, Difference(GetResource(resourceId), cost));
    return true;
}

void ResourcesWidget::OnCreate() {
    ResourcesManager::ResourceValueChanged.Subscribe(*this, [this](const std::string& resource, int64_t amount) {
        if (resource == m_resource) SetValue(amount, true);
    });
    Init();
}

void ResourcesWidget::SetValue(int64_t newValue, bool animate) {
    if (!animate || newValue != m_value) Show(animate ? m_value : newValue);
    m_value = newValue;
}

engine::Routine ResourcesWidget::Count() {
    while (true) {
        if (const int64_t left = Difference(m_value, m_followValue); left != 0) {
            const int64_t step = m_valueInterpSpeed > 0 ? left / m_valueInterpSpeed : 0;
            Show(m_followValue + (step != 0 ? step : left > 0 ? 1 : -1));
        }
        co_await engine::Seconds(m_valueDelay);
    }
}

void ResourcesWidget::Show(int64_t amount) {
    m_followValue = amount;
    m_currentValue->m_text = m_resourcePrefix + FormatCoins(amount) + m_resourceSuffix;
}

} // namespace VXGameplay
