/*
 * Creates the game's managers, each on a child object of its own, and fills in the data and
 * references they work with. Screens and units are handed over as builder functions, so they are
 * made when needed and not here. BuildProgression looks nothing up in the scene, whereas
 * BuildGameFlow takes its cameras from objects that must already exist beside its root.
 */
#include "content/managers/game_managers.h"

#include "battle/camera/camera_controller.h"
#include "battle/teams/teams_manager.h"
#include "content/battle/agents.h"
#include "content/characters/cavalry.h"
#include "content/effects/battle_effects.h"
#include "content/rewards/formations.h"
#include "content/screens/screens.h"
#include "content/ui/widgets.h"
#include "content/world/themes.h"
#include "game/cosmetics/cosmetic_manager.h"
#include "game/cosmetics/formation_manager.h"
#include "game/game_manager.h"
#include "game/hooks/project_debug_page_creator.h"
#include "game/levels/level_unit_manager.h"
#include "game/prizes/prize_manager.h"
#include "game/progress/friendly_player_manager.h"
#include "game/progress/game_progress_manager.h"
#include "game/progress/simple_bank.h"
#include "game/upgrades/project_upgrade_manager.h"
#include "game/upgrades/upgrade_manager.h"

namespace content {
namespace {

using engine::Object;

// Names the child after the manager's type and returns the component, so that the caller can fill
// in its fields.
template <class Manager>
Manager& AddManager(Object& root) {
    return root.AddChild(VXCore::TypeName(typeid(Manager))).template Add<Manager>();
}

/// What the player sees until the first level stands.
Object& AddScreenCover(Object& canvas) {
    Object& cover = Backdrop(canvas, "ScreenCover", engine::Rgb(0x8FD3FF)).Owner();
    Heading(cover, "Generic.GameName", {{900, 260}}, 190);
    return cover;
}

} // namespace

void BuildProgression(Object& root) {
    AddManager<SimpleBank>(root);
    AddManager<GameProgressManager>(root);
    AddManager<UpgradeManager>(root);
    AddManager<ProjectUpgradeManager>(root).m_weaponUpgradedUI = BuildWeaponUpgradedDisplay;
    AddManager<FriendlyPlayerManager>(root);
    AddManager<PrizeManager>(root);
    // Ties each client ID to the function that builds its unit; a new kind of unit needs an entry
    // here.
    AddManager<LevelUnitManager>(root).m_unitContainers = {{TeamsManager::SOLDIER_CLIENT_ID, BuildSoldier},
                                                           {TeamsManager::CAVALRY_CLIENT_ID, BuildCavalry},
                                                           {TeamsManager::ARCHER_CLIENT_ID, BuildArcher}};

    auto& formations = AddManager<FormationManager>(root);
    // Both managers are filled from the same list, so their client IDs and pictures agree.
    for (const CosmeticData& formation : FormationCosmetics()) {
        formations.m_formationInformation.push_back({formation.displayImage, formation.clientID, formation.localKey});
    }
    auto& cosmetics = AddManager<CosmeticManager>(root);
    cosmetics.m_authoredCosmetics = FormationCosmetics();
    // The first formation is the default, so reordering that list changes what players start with.
    cosmetics.m_defaultCosmetic = FormationCosmetics().front();
}

void BuildGameFlow(Object& root) {
    // The search starts at the root's parent and its result is dereferenced at once, so the root
    // needs a parent with a CameraController somewhere below it.
    const auto& cameras = *root.Parent()->GetInChildren<CameraController>(true);

    auto& game = AddManager<GameManager>(root);
    // This canvas also carries the screen cover that the LevelManager is given below, so it has to
    // be made first.
    Object& canvas = game.Owner().AddChild("GameplayCanvas");
    game.m_canvas = canvas.Add<engine::ui::Canvas>();
    game.m_camera = cameras.m_camera;
    game.m_dustTemplate = BuildDust;
    game.m_deathIconDisplayer = BuildDeathIcon;
    game.Owner().Add<ProjectDebugPageCreator>();

    auto& levels = AddManager<LevelManager>(root);
    levels.m_levels = LevelThemes();
    levels.m_cameraDirector = cameras.m_cameraDirector;
    levels.m_screenCover = AddScreenCover(canvas);
}

} // namespace content
