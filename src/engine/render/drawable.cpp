/*
 * Keeps running drawables in an unordered list; each knows its slot, so removal fills the gap with
 * the last one.
 */
#include "engine/render/drawable.h"

namespace engine {

void Drawable::OnEnable() {
    auto& all = World::Get().Use<Drawables>().m_all;
    m_slot = all.size();
    all.push_back(this);
}

void Drawable::OnDisable() {
    auto& all = World::Get().Use<Drawables>().m_all;
    all[m_slot] = all.back();
    all[m_slot]->m_slot = m_slot;
    all.pop_back();
}

} // namespace engine
