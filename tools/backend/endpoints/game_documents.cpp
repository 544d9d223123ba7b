/*
 * Answers with game documents picked from the store by type, the main ones as hits and those that
 * accompany them as helpers.
 */
#include "backend/endpoints/endpoints.h"

namespace devserver {

Reply GetSettings(Context& context) {
    return Answer(Resources({}, context.m_store.OfType({"game"})));
}

Reply GetLevels(Context& context) {
    const Store& store = context.m_store;
    return Answer(Resources(store.OfType({"fraywork_level"}),
                            store.OfType({"level_order", "fraywork_unit_template", "fraywork_weapon"})));
}

} // namespace devserver
