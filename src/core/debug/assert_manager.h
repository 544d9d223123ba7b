#pragma once

#include <deque>
#include <set>

#include "core/debug/assert_dialog.h"

namespace VXCore {

/// Shows failed assertions one at a time. For development: the shipped game makes none.
class AssertManager : public engine::Tracked {
public:
    using ErrorContainer = VXCore::ErrorContainer;

    void HandleError(const std::string& system, const std::string& message);
    void CheckForNextAssert();
    bool CanShowNextAssert() const;
    void ShowAssert(ErrorContainer container);
    void AssertClosedCallback();
    void AssertIgnoreCallback(const std::string& key);

private:
    std::deque<ErrorContainer> m_pendingErrors;
    engine::Ref<AssertDialog> m_assertDialog;
    std::set<std::string> m_ignoreAsserts;
};

} // namespace VXCore
