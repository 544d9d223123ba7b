/*
 * Runs the content's registration functions in turn; the reward pop-ups and the screens get only
 * the world's templates, while the others get the world itself.
 */
#include "content/content.h"

#include "content/rewards/reward_pop_ups.h"
#include "content/screens/screens.h"
#include "content/stand_ins/ad_cards.h"
#include "content/stand_ins/purchase_sheet.h"
#include "content/ui/core_pop_ups.h"
#include "content/world/themes.h"

namespace content {

void RegisterContent(engine::World& world) {
    RegisterSettingsPopUp(world);
    RegisterRewardPopUps(world.m_templates);
    RegisterScreens(world.m_templates);
    RegisterThemes(world);
    RegisterAdCards(world);
    RegisterPurchaseSheet(world);
}

} // namespace content
