/*
 * Checks how a scene singleton is created, registered, replaced and kept from reappearing at
 * shutdown. Manager registers by the default route, while LazyManager leaves out the creation step
 * and registers on first use. Existing only looks, whereas Instance may make the object, so the
 * tests call Existing first where that matters.
 */
#include "core/behaviour/scene_singleton.h"

#include "support/engine_test.h"

namespace singletons {

struct Manager : VXCore::SceneSingleton<Manager> {
    void Init() override {
        ++m_inits;
        // Instance must already return this object while Init runs, so registration has to come
        // before Init.
        m_seenInInit = Instance();
    }

    int m_inits = 0;
    Manager* m_seenInInit = nullptr;
};

struct LazyManager : VXCore::SceneSingleton<LazyManager> {
    // Overriding this with an empty body skips the registration at creation, which leaves it to
    // the first call of Instance.
    void OnCreate() override {}
    void Init() override { ++m_inits; }

    int m_inits = 0;
};

using SceneSingletonTest = EngineTest;

TEST_F(SceneSingletonTest, IsMadeOnDemandOnceARunAndOutlivesItsScene) {
    for (int run = 0; run < 2; ++run, Restart()) {
        EXPECT_EQ(Manager::Existing(), nullptr);
        const engine::Ref<Manager> manager = Manager::Instance();
        m_world->m_scenes.m_catalogue.Add("Next", [](engine::Object&) {});
        m_world->m_scenes.Load("Next", engine::Scenes::Mode::SINGLE);
        Frames(2);

        ASSERT_TRUE(manager);
        EXPECT_EQ(Manager::Instance(), manager.Get());
        EXPECT_EQ(manager->m_seenInInit, manager.Get());
        EXPECT_EQ(manager->m_inits, 1);
        EXPECT_EQ(manager->Owner().m_name, "singletons::Manager");
    }
}

TEST_F(SceneSingletonTest, ALateOrSwitchedOffCopyGivesWayAndLeavesItsObject) {
    engine::Object& sleeping = engine::CreateObject("Sleeping");
    // The copy is added while its object is inactive, so it does not register and Instance makes
    // another.
    sleeping.SetActive(false);
    const engine::Ref<Manager> copy = sleeping.Add<Manager>();
    Manager* made = Manager::Instance();
    EXPECT_NE(made, copy.Get());

    sleeping.SetActive(true);
    // Only the surplus component is destroyed. The object that carried it stays, as it may hold
    // other components.
    EXPECT_FALSE(copy);
    EXPECT_FALSE(sleeping.IsDoomed());
    EXPECT_EQ(Manager::Instance(), made);
}

TEST_F(SceneSingletonTest, OneInTheSceneRegistersAtCreationUnlessItReplacesThatStep) {
    engine::Object& object = engine::CreateObject("Managers");
    const auto& manager = object.Add<Manager>();
    const auto& lazy = object.Add<LazyManager>();
    EXPECT_EQ(Manager::Existing(), &manager);
    EXPECT_EQ(manager.m_inits, 1);
    EXPECT_EQ(LazyManager::Existing(), nullptr);
    EXPECT_EQ(LazyManager::Instance(), &lazy);
    EXPECT_EQ(lazy.m_inits, 1);
}

TEST_F(SceneSingletonTest, NothingIsMadeOnceTheAppQuits) {
    Manager* manager = Manager::Instance();
    m_world->Quit();
    EXPECT_EQ(Manager::Instance(), manager);
    manager->DestroyNow();
    // An instance that exists is still returned after the quit, but once it is destroyed no new
    // one is made.
    EXPECT_EQ(Manager::Instance(), nullptr);
}

} // namespace singletons
