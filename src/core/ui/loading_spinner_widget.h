#pragma once

#include <vector>

#include "core/behaviour/base_behaviour.h"

namespace VXCore {

/// Shows its object while any request is pending.
class LoadingSpinnerWidget : public BaseBehaviour {
public:
    void AddRequest() {
        ++m_numPendingRequests;
        ActivateSpinner(true);
    }
    void RemoveRequest() {
        if (--m_numPendingRequests < 1) Clear();
    }
    void Clear() {
        m_numPendingRequests = 0;
        ActivateSpinner(false);
    }
    /// Leaves the count alone.
    void ActivateSpinner(bool activate) {
        ActivateTurnOnObjects(activate);
        Owner().SetActive(activate);
    }
    void ActivateTurnOnObjects(bool activate) {
        for (const auto& object : m_turnOnObjects) {
            if (object) object->SetActive(activate);
        }
    }

    /// Shown and hidden with the spinner.
    std::vector<engine::Ref<engine::Object>> m_turnOnObjects;

private:
    /// A request can come first, when it is what activates the object.
    void OnCreate() override { ActivateSpinner(m_numPendingRequests > 0); }

    int m_numPendingRequests = 0;
};

} // namespace VXCore
