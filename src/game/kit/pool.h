#pragma once

#include <deque>

#include "engine/scene/template.h"

namespace VXGameplay {

/// Keeps inactive copies of a template, so that short-lived effects are reused. A copy that has been taken
/// belongs to its user until it is returned.
class Pool {
public:
    /// With `dynamicSize`, an empty pool makes a new copy on demand.
    Pool(bool dynamicSize, engine::Template elementTemplate, int initialSize, engine::Object* defaultParent);

    /// Activates the copy that has waited longest and gives its T. No parent means the default one.
    template <class T>
    T* GetElement(engine::Object* newParent = nullptr, bool worldPositionStays = true) {
        engine::Object* copy = Take();
        T* element = copy ? copy->Get<T>() : nullptr;
        if (element) HandOut(*copy, newParent, worldPositionStays);
        return element;
    }

    void ReturnElement(const engine::Ref<engine::Component>& element);
    /// Destroys the waiting copies.
    void Clear();

private:
    engine::Object& MakeCopy() const;
    engine::Object* Take();
    void HandOut(engine::Object& copy, engine::Object* newParent, bool worldPositionStays) const;

    std::deque<engine::Ref<engine::Object>> m_elements;
    engine::Template m_template;
    bool m_dynamicSize;
    engine::Ref<engine::Object> m_defaultParent;
};

} // namespace VXGameplay
