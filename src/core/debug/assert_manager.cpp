/*
 * Queues failed assertions and feeds them to a single reused dialog, skipping those whose hash the
 * user chose to ignore. Each answer hides the dialog and pulls the next entry, so the queue drains
 * one answer at a time.
 */
#include "core/debug/assert_manager.h"

#include "core/utils/crypto.h"
#include "engine/scene/template.h"

namespace VXCore {

void AssertManager::HandleError(const std::string& system, const std::string& message) {
    const std::string text = system + "\n" + message;
    const std::string key = Encryption::CalculateMD5Hash(text);
    if (m_ignoreAsserts.contains(key)) return;
    m_pendingErrors.push_back({text, key});
    CheckForNextAssert();
}

void AssertManager::CheckForNextAssert() {
    while (CanShowNextAssert() && !m_pendingErrors.empty()) {
        ErrorContainer next = std::move(m_pendingErrors.front());
        m_pendingErrors.pop_front();
        // Tested again because the key may have been ignored while the entry waited: if the same
        // error is queued three times, ignoring the first skips the other two.
        if (!m_ignoreAsserts.contains(next.m_encrypt)) ShowAssert(std::move(next));
    }
}

bool AssertManager::CanShowNextAssert() const {
    // An active dialog is one still waiting for its answer.
    return !m_assertDialog || !m_assertDialog->Owner().IsActive();
}

void AssertManager::ShowAssert(ErrorContainer container) {
    if (!m_assertDialog) m_assertDialog = engine::CreateObject("Assert").Add<AssertDialog>();
    m_assertDialog->Owner().SetActive(true);
    m_assertDialog->Initialise(std::move(container), engine::WhileAlive(*this, &AssertManager::AssertClosedCallback),
                               engine::WhileAlive(*this, &AssertManager::AssertIgnoreCallback));
}

void AssertManager::AssertClosedCallback() {
    if (m_assertDialog) m_assertDialog->Owner().SetActive(false);
    CheckForNextAssert();
}

void AssertManager::AssertIgnoreCallback(const std::string& key) {
    // The key must be stored before closing, which looks at the queue straight away.
    m_ignoreAsserts.insert(key);
    AssertClosedCallback();
}

} // namespace VXCore
