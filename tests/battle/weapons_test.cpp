/*
 * Follows weapons from the level settings into soldiers' hands and on to the delivery bin, and
 * also covers pooled effects and the looping index of Accessor. The fixture writes three levels
 * into the game settings and raises the updated event, after which WeaponManager answers with
 * weapon sets by level or by client ID. The tests attach those sets to soldiers and look for the
 * weapons among the children of the ragdoll's hips.
 */
#include "battle/agents/flock_agent_pawn.h"
#include "battle/agents/flock_manager.h"
#include "battle/feedback/pool_timer.h"
#include "battle/props/death_icon_displayer.h"
#include "battle/props/delivery_zone.h"
#include "battle/weapons/weapon.h"
#include "battle/weapons/weapon_manager.h"
#include "bench/arena.h"
#include "content/palette.h"
#include "game/levels/level.h"
#include "settings/game_settings.h"
#include "settings/game_settings_events.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

// Writes a set as left hand, then right hand. An empty hand shows as a dash, while a set that is
// missing altogether shows as "none".
std::string Ids(const std::shared_ptr<WeaponScriptable>& set) {
    const auto id = [](const WeaponDataPtr& weapon) { return weapon ? weapon->clientID : "-"; };
    return set ? id(set->leftHandWeapon) + " " + id(set->rightHandWeapon) : "none";
}

/// A soldier a side, who do not fight, and three weapon levels that arrive out of order.
class WeaponsTest : public testing::Test {
protected:
    WeaponsTest() {
        m_arena.SpawnArmies();
        Vexlin::GetGameSettings()->playerLevels = {Level(2, "hammer", "unheard_of"), Level(0, "stick", ""),
                                                   Level(1, "sword", "shield")};
        // Changing the settings is not enough: the event tells the listeners to read them again,
        // and the wait gives them time to do so.
        VXGameSettings::GameSettingsEvents::SendGameSettingsUpdatedEvent();
        m_arena.Wait(0.2);
    }

    static VXGameSettings::PlayerLevel Level(int order, const std::string& left, const std::string& right) {
        VXGameSettings::PlayerLevel level;
        level.order = order;
        level.weaponOneID = left;
        level.weaponTwoID = right;
        level.twoHanded = left == "hammer";
        // Health and power carry the level in their last digit, so a value tells which level it
        // came from: 11 is the health of level 1 and 22 the power of level 2.
        level.health = 10 + order;
        level.power = 20 + order;
        return level;
    }
    static FlockAgentPawn& Soldier(int team) { return *FlockManager::Instance()->GetTeamMember(team, 0, false); }
    static std::vector<Weapon*> Held(int team) { return Soldier(team).RagdollHips()->GetAllInChildren<Weapon>(); }

    LogCapture m_log;
    bench::Arena m_arena{{.m_army = 1, .m_enemies = 1}};
    // Must stay below the arena, because members are built in order and the instance is
    // dereferenced right here.
    WeaponManager& m_weapons = *WeaponManager::Instance();
};

TEST_F(WeaponsTest, LevelsAreSortedAndClampedAndAnUnknownWeaponLeavesTheHandEmpty) {
    // Levels outside 0 to 2 take the nearest end: -1 gives the stick and 9 the hammer.
    for (const auto& [level, ids] : {std::pair(-1, "stick -"), {1, "sword shield"}, {2, "hammer -"}, {9, "hammer -"}}) {
        EXPECT_EQ(Ids(m_weapons.GetWeaponOfLevel(level)), ids);
    }
    EXPECT_EQ(m_weapons.GetHealth(1), 11);
    EXPECT_EQ(m_weapons.GetPower(9), 22);

    GameRequests::Unit unit;
    EXPECT_EQ(Ids(m_weapons.GetWeaponOfClientID(unit)), "none");
    unit.slot_2_weapon_id = "not in the level data";
    // An unknown ID in slot 2 still arms the right hand, with the stick of level 0, whereas the
    // blank unit above gets no set at all.
    EXPECT_EQ(Ids(m_weapons.GetWeaponOfClientID(unit)), "- stick");
}

TEST_F(WeaponsTest, ANewSetReplacesTheOldAndStrengthensOnlyThePlayersSoldiers) {
    for (const int team : {0, 1}) Soldier(team).AttachWeaponSet(m_weapons.GetWeaponOfLevel(2));
    m_arena.Step();
    for (const int team : {0, 1}) {
        // The step before this lets the old weapons go, so just the hammer is left in the hands.
        ASSERT_EQ(Held(team).size(), 1u);
        EXPECT_FALSE(Held(team)[0]->CanBePickedUp());
        EXPECT_EQ(Held(team)[0]->m_renderer->m_material.m_colour,
                  team ? content::palette::THEIRS : content::palette::OURS);
        EXPECT_EQ(Soldier(team).GetWeaponHandedInt(), 1);
        // The set is that of level 2, but our soldier gets 10 and 20, the figures of level 0, and
        // not 12 and 22. The enemy keeps what the arena gave him.
        EXPECT_EQ(Soldier(team).Health(), team ? bench::Arena::HEALTH : 10);
        EXPECT_EQ(Soldier(team).AttackPower(), team ? bench::Arena::POWER : 20);
    }
}

TEST_F(WeaponsTest, CarriedItemsFlyToTheBinOneAtATimeAndFreeTheHands) {
    auto& zone = CreateObject("Zone").Add<DeliveryZone>();
    zone.m_bin = zone.Owner();
    std::vector<double> arrivals;
    zone.m_receivedItemParticleEffect = [&](Object&) { arrivals.push_back(Time().m_now); };
    Soldier(0).AttachWeaponSet(m_weapons.GetWeaponOfLevel(1));
    Soldier(0).DeliverCarriedItems(zone);
    m_arena.Wait(1);
    // One second in, an item must still be held for front() to be valid; by 1.3 seconds both have
    // arrived.
    EXPECT_LT(Held(0).front()->Size(), 1.1f);
    m_arena.Wait(0.3);
    ASSERT_EQ(arrivals.size(), 2u);
    EXPECT_GT(arrivals[1] - arrivals[0], Pickupable::MIN_TIME_BETWEEN_DELIVERIES);
    EXPECT_TRUE(Held(0).empty());

    Weapon& found = *Instantiate(m_weapons.Get(0)->weaponObject).Get<Weapon>();
    // A soldier who has delivered everything can pick up again, so the delivery has not left his
    // hands marked as full.
    Soldier(0).TouchedPickupable(found);
    EXPECT_TRUE(found.IsBeingCarried());
}

TEST_F(WeaponsTest, DustReturnsToItsPoolAfterEveryUseAndDeathIconsRemoveThemselves) {
    // The second round shows that the effects put away by the first can be used again.
    for (int round = 0; round < 2; ++round) {
        for (int puff = 0; puff < 10; ++puff) Soldier(0).SpawnDustEffect();
        EXPECT_TRUE(World::Get().FindActive<PoolTimer>());
        Soldier(0).DisplayDeathIcon();
        EXPECT_TRUE(World::Get().FindActive<DeathIconDisplayer>());
        m_arena.Wait(4.1);
        EXPECT_FALSE(World::Get().FindActive<DeathIconDisplayer>());
        EXPECT_FALSE(World::Get().FindActive<PoolTimer>());
    }
}

class Digits : public VXGameplay::Accessor<Digits, int> {
    std::string SetIndexSaveKey() const override { return "digit"; }
};
using AccessorTest = EngineTest;

TEST_F(AccessorTest, LoopsOrClampsAndSavesItsPlace) {
    Digits& digits = *Digits::Instance();
    digits.Add({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    // With ten items, 12 wraps round to 2, while a negative index gives the first item.
    EXPECT_EQ(digits.Get(12), 2);
    EXPECT_EQ(digits.Get(-4), 0);
    digits.m_loopLastX = 3;
    // Now just the last three items repeat past the end: 10, 11 and 12 give 7, 8 and 9, and 13
    // starts over at 7.
    EXPECT_EQ(digits.Get(12), 9);
    digits.IncrementIndex(13);
    EXPECT_EQ(digits.GetCurrent(), 7);
    // The index is saved as it was counted, not wrapped, so switching from looping to clamping
    // below turns the same 13 into the last item.
    EXPECT_EQ(platform::Get().m_preferences.GetInt("digit"), 13);
    digits.m_loop = false;
    digits.m_clamp = true;
    EXPECT_EQ(digits.GetCurrent(), 9);
}

} // namespace
