/*
 * Points a camera rig at virtual cameras, lets frames pass and checks where the one real camera
 * ends up. Follower builds a virtual camera that looks at the shared target and keeps an offset
 * from it. A test hands such cameras to the rig with Show, or to a timeline, and the rig moves the
 * real camera when frames run. Positions are therefore read only after Frames or RunFor.
 */
#include "engine/camera/camera_rig.h"

#include "engine/camera/timeline.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class Rig : public EngineTest {
protected:
    // The target starts at the origin, so until a test moves it the offset is also the expected
    // world position.
    VirtualCamera& Follower(Vec3 offset) {
        auto& camera = CreateObject("Virtual").Add<VirtualCamera>();
        camera.m_lookAt = m_target;
        camera.m_follow = CameraFollow{offset};
        return camera;
    }
    float DistanceTo(Vec3 point) const { return glm::distance(m_camera.Owner().Position(), point); }

    Camera& m_camera = CreateObject("Camera").Add<Camera>();
    Object& m_target = CreateObject("Target");
    CameraRig& m_rig = m_world->Use<CameraRig>();
};

TEST_F(Rig, ABlendSwingsAroundItsSubjectAndTheViewOutlivesItsCamera) {
    m_rig.Show(Follower({0, 0, -10}));
    Frames();
    VirtualCamera& front = Follower({1, 0, 10});
    m_rig.Show(front, 1);
    RunFor(0.5);
    // Halfway through the blend the camera is out at the side, about 10 from the target. A
    // straight line from z -10 to z 10 would have x near 0.5 here and pass almost through the
    // subject.
    EXPECT_NEAR(m_camera.Owner().Position().x, 10, 0.2f);

    // This takes the time to 1.1 seconds, past the one-second blend, so the target disappears from
    // under a settled view.
    RunFor(0.6);
    m_target.Destroy();
    Frames(2);
    EXPECT_LT(DistanceTo({1, 0, 10}), 1e-3f);
    front.Owner().Destroy();
    Frames(2);
    EXPECT_LT(DistanceTo({1, 0, 10}), 1e-3f);
}

TEST_F(Rig, FramingMovesOnlyAsFarAsItsGroupNeedsOnAnyScreen) {
    std::vector<Vec3> group{{0, 0, 0}};
    VirtualCamera& camera = Follower({2, 6, -10});
    camera.m_screenHeight = 0.4f;
    // The group has to stay between 0.1 and 0.9 across and 0.3 and 0.8 up the viewport. A lone
    // point at the origin, seen at height 0.4, already fits, so the camera keeps its plain offset.
    camera.m_framing = CameraFraming{[&] { return group; }, {0.1f, 0.3f}, {0.9f, 0.8f}, 100, 0};
    m_rig.Show(camera);
    Frames();
    EXPECT_LT(DistanceTo({2, 6, -10}), 1e-3f);
    EXPECT_NEAR(m_camera.WorldToViewport({}).y, 0.4f, 1e-3f);

    group = {{-9, 0, -18}, {9, 0, -18}, {0, 2, 30}};
    for (const glm::ivec2& size : {glm::ivec2(768, 1024), glm::ivec2(432, 1008)}) {
        m_world->m_screen.m_size = size;
        Frames();
        EXPECT_NEAR(m_camera.WorldToViewport(group[0]).x, 0.1f, 1e-3f);
        EXPECT_NEAR(m_camera.WorldToViewport(group[1]).x, 0.9f, 1e-3f);
        // 0.55 plus or minus 0.251 is the allowed height from 0.3 to 0.8 with a margin of 0.001.
        for (const Vec3& point : group) EXPECT_NEAR(m_camera.WorldToViewport(point).y, 0.55f, 0.251f);
    }
}

TEST_F(Rig, ACameraSwingsOverItsTargetAndClosesInNoNearerThanItsLimit) {
    VirtualCamera& camera = Follower({0, 0, -20});
    camera.m_swing = [] { return 30.0f; };
    camera.m_framing = CameraFraming{.m_group = [] { return std::vector{Vec3(0)}; }, .m_closeInTo = 8};
    m_rig.Show(camera);
    Frames();
    // The distance shrinks from 20 to the limit of 8, and a swing of 30 degrees splits that into 8
    // sin 30 = 4 up and 8 cos 30 = √48 back.
    EXPECT_LT(DistanceTo({0, 4, -std::sqrt(48.0f)}), 1e-3f);
}

TEST_F(Rig, ATimelineRidesItsDollyAndLeavesItsLastCameraLive) {
    auto& path = CreateObject("Path").Add<DollyPath>();
    path.m_waypoints = {{0, 5, 0}, {0, 5, -30}};
    auto& rider = CreateObject("Rider").Add<VirtualCamera>();
    rider.m_dolly = path;
    auto& timeline = CreateObject("Timeline").Add<TimelinePlayer>();
    timeline.m_duration = 3;
    timeline.m_shots = {{0, rider}, {2, Follower({0, 3, -4}), 1}};
    timeline.m_tracks = {{rider, {std::make_shared<DollyClip>(0, Curve<float>{{0, 0}, {2, 1, Ease::LINEAR}})}}};

    timeline.Play();
    Frames(61);
    // One second into a two-second linear curve is half of the 30-unit path. A frame covers 0.25
    // units, so being a single frame out would fail.
    EXPECT_LT(DistanceTo({0, 5, -15}), 0.01f);
    RunFor(2.1);
    EXPECT_FALSE(timeline.IsPlaying());
    // Moving the target after the timeline has ended shows that the last shot's camera still
    // follows it.
    m_target.SetPosition({5, 0, 0});
    Frames();
    EXPECT_LT(DistanceTo({5, 3, -4}), 0.01f);
}

} // namespace
