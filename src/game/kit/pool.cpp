/*
 * Recycles scene objects through a queue: copies leave at the front and come back at the back. A
 * copy in use is not tracked here; the pool knows it again once it is returned.
 */
#include "game/kit/pool.h"

namespace VXGameplay {

Pool::Pool(bool dynamicSize, engine::Template elementTemplate, int initialSize, engine::Object* defaultParent)
    : m_template(std::move(elementTemplate)), m_dynamicSize(dynamicSize), m_defaultParent(defaultParent) {
    for (int i = 0; i < initialSize; ++i) m_elements.push_back(MakeCopy());
}

void Pool::ReturnElement(const engine::Ref<engine::Component>& element) {
    if (!element) return;
    engine::Object& copy = element->Owner();
    copy.SetParent(m_defaultParent.Get());
    m_elements.push_back(copy);
    copy.SetActive(false);
}

void Pool::Clear() {
    // The list is emptied before the first Destroy, so code which that sets off cannot change the
    // sequence being walked.
    for (const auto& copy : std::exchange(m_elements, {})) {
        if (copy) copy->Destroy();
    }
}

engine::Object& Pool::MakeCopy() const {
    // Switched off while it is still being built, so that none of its components runs before it is handed out.
    const auto buildInactive = [this](engine::Object& copy) {
        m_template(copy);
        copy.SetActive(false);
    };
    return engine::Instantiate(buildInactive, m_defaultParent.Get());
}

engine::Object* Pool::Take() {
    // A copy made on demand joins the queue when it is returned: with 2 initial copies and 3 in
    // use at once, 3 wait afterwards.
    if (m_elements.empty()) return m_dynamicSize ? &MakeCopy() : nullptr;
    engine::Object* oldest = m_elements.front().Get();
    m_elements.pop_front();
    return oldest;
}

void Pool::HandOut(engine::Object& copy, engine::Object* newParent, bool worldPositionStays) const {
    // The parent is set before activation, so that components start in their final place.
    copy.SetParent(newParent ? newParent : m_defaultParent.Get(), worldPositionStays);
    copy.SetActive(true);
}

} // namespace VXGameplay
