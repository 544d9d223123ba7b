#include "content/camera/cameras.h"

#include <algorithm>

#include "battle/agents/flock_agent_pawn.h"
#include "battle/camera/camera_controller.h"
#include "battle/camera/script_control.h"
#include "battle/camera/timeline_event_handler.h"
#include "battle/castle/castle.h"
#include "battle/castle/king.h"
#include "battle/teams/teams_manager.h"
#include "content/ui/widgets.h"
#include "content/world/themes.h"
#include "engine/camera/camera_rig.h"
#include "engine/ui/canvas.h"

namespace content {
namespace {

using engine::CameraFollow;
using engine::CameraFraming;
using engine::Object;
using engine::TimelinePlayer;
using engine::TimelineShot;
using engine::Vec3;
using engine::VirtualCamera;
using enum CameraDirector::CameraType;

/// The room that an agent and its weapon take up.
constexpr float AGENT_HEIGHT = 2.2f;
constexpr float AGENT_HALF_WIDTH = 0.9f;
constexpr size_t POINTS_PER_AGENT = 3;
/// More agents than this are a crowd.
constexpr size_t CROWD = 20;

/// The outline of the living agents of one team, or of both.
std::vector<Vec3> Army(std::optional<int> team) {
    std::vector<Vec3> points;
    for (const auto& pawn : TeamsManager::Instance()->GetAllAlivePawns()) {
        if (pawn->IsDead() || pawn->Team() != team.value_or(pawn->Team())) continue;
        const Vec3 feet = engine::Flat(pawn->Owner().Position());
        const Vec3 side = engine::RIGHT * AGENT_HALF_WIDTH;
        points.insert(points.end(), {feet - side, feet + side, feet + engine::UP * AGENT_HEIGHT});
    }
    return points;
}

/// Both armies, less the few who have been thrown wide of a crowd: showing those too would shrink everyone else.
std::vector<Vec3> Clash() {
    constexpr float STRAGGLER_SHARE = 0.035f;
    std::vector<Vec3> points = Army({});
    if (points.size() <= CROWD * POINTS_PER_AGENT) return points;
    std::ranges::sort(points, {}, [](const Vec3& point) { return point.x; });
    const auto stragglers = static_cast<size_t>(points.size() * STRAGGLER_SHARE);
    const float left = points[stragglers].x, right = points[points.size() - 1 - stragglers].x;
    for (Vec3& point : points) point.x = std::clamp(point.x, left, right);
    return points;
}

/// Degrees. From low down, a deep army would hide the enemy.
float SwingOverOurArmy() {
    const std::vector<Vec3> points = Army(TeamsManager::FRIENDLY_TEAM_ID);
    if (points.empty()) return 0;
    const auto [rear, front] = std::ranges::minmax(points, {}, [](const Vec3& point) { return point.z; });
    return engine::Evaluate<float>({{4, 0}, {13, 10, engine::Ease::LINEAR}}, front.z - rear.z);
}

VirtualCamera& AddCamera(Object& parent, const char* name, float fieldOfView, Vec3 position = {}) {
    auto& camera = parent.AddChild(name, position).Add<VirtualCamera>();
    camera.m_fieldOfView = fieldOfView;
    return camera;
}

/// A camera at `offset` from the point `height` above its target.
VirtualCamera& AddFollower(Object& parent, const char* name, float fieldOfView, Vec3 offset, float height) {
    VirtualCamera& camera = AddCamera(parent, name, fieldOfView);
    camera.m_follow = CameraFollow{offset};
    camera.m_lookOffset = engine::UP * height;
    return camera;
}

TimelinePlayer& AddTimeline(Object& parent, const char* name, float duration, std::vector<TimelineShot> shots) {
    auto& player = parent.AddChild(name).Add<TimelinePlayer>();
    player.m_duration = duration;
    player.m_shots = std::move(shots);
    return player;
}

/// In the order of `CameraType`.
std::vector<engine::Ref<VirtualCamera>> AddVirtualCameras(Object& root, CameraController& controller) {
    VirtualCamera& castle = AddCamera(root, "CastleCamera", 62);
    castle.Owner().SetLocalRotation(engine::Euler(7, 0, 0));
    castle.m_dolly = controller.m_castleDolly;

    VirtualCamera& king = AddFollower(root, "CastleKingCamera", 50, {0.7f, 0.5f, -6}, 1.2f);
    king.m_screenHeight = 0.45f;

    // The start screen's buttons cover the bottom 39% of the picture, and its heading the top 15%.
    VirtualCamera& idle =
        AddCamera(root, "IdleOnFriendly", 56, FIRST_STAGE + Vec3(1.4f, 4.4f, -12 - START_POINT_DISTANCE));
    idle.m_screenHeight = 0.47f;
    idle.m_swing = SwingOverOurArmy;
    idle.m_framing = CameraFraming{[] { return Army({}); }, {0.04f, 0.41f}, {0.96f, 0.84f}};

    // An upgrade zoom pushes in from this camera to the next.
    VirtualCamera& approach = AddFollower(root, "UpgradeZoom", 52, {3, 1.6f, 4.2f}, 1);
    VirtualCamera& upgrade = AddFollower(root, "ZoomUpgrade", 52, {1.1f, 1.2f, 4.5f}, 1);
    approach.m_aimsLike = upgrade;
    approach.m_screenHeight = upgrade.m_screenHeight = 0.5f;

    VirtualCamera& battle = AddCamera(root, "BattleCamera", 50, FIRST_STAGE + Vec3(2.1f, 6.7f, -9.8f));
    battle.m_lookAt = controller.m_centreBattleTransform;
    battle.m_lookOffset = engine::UP * 0.6f;
    battle.m_screenHeight = 0.46f;
    battle.m_damping = 0.25f;
    battle.m_maxPitch = 37;
    const auto fighters = [&controller] { return controller.IsFollowingBattle() ? Clash() : std::vector<Vec3>(); };
    battle.m_framing = CameraFraming{fighters, {0.02f, 0.1f}, {0.98f, 0.78f}, 70, 0.45f, 19};

    // The controller adds a unit to this offset's z for every agent, so a unit is small and z points backwards.
    VirtualCamera& zoom = AddFollower(root, "BattleZoomCamera", 52, {92, 100, 50}, 0.9f);
    zoom.m_follow->m_offsetScale = {0.06f, 0.065f, -0.05f};
    zoom.m_damping = 0.18f;
    // The blow sits above the middle, so that the soldiers nearest the camera keep their feet above the banner.
    zoom.m_screenHeight = 0.58f;

    VirtualCamera& preview = AddFollower(root, "ArmyPreviewCamera", 52, controller.m_armyPreviewNormalOffset, 1);
    preview.m_screenHeight = 0.4f;
    preview.m_framing = CameraFraming{[] { return Army(TeamsManager::ENEMY_TEAM_ID); }, {0.1f, 0.2f}, {0.9f, 0.8f}};

    return {castle, king, idle, approach, battle, zoom, preview, upgrade};
}

/// In the order of `Timeline`.
std::vector<engine::Ref<TimelinePlayer>> AddTimelines(Object& root, const CameraDirector& director) {
    const auto& cameras = director.m_virtualCameras;

    TimelinePlayer& fromCastle = AddTimeline(root, "TransitionFromCastle", 4.2f,
                                             {{0, cameras[CASTLE_KING_CAMERA]},
                                              {1.1f, cameras[CASTLE_CAMERA], 0.9f},
                                              {2.6f, cameras[IDLE_ON_FRIENDLY], 1.6f}});
    const engine::Curve<float> pullBack{{0, 0}, {1.3f, 0}, {3.2f, 1}};
    fromCastle.m_tracks = {{cameras[CASTLE_CAMERA], {std::make_shared<engine::DollyClip>(0, pullBack)}}};

    // The armies are swapped while the camera has its back to them.
    TimelinePlayer& toIdle =
        AddTimeline(root, "TransitionToIdle", 1.9f,
                    {{0, cameras[ARMY_PREVIEW_CAMERA], 0.55f}, {1.15f, cameras[IDLE_ON_FRIENDLY], 0.75f}});
    toIdle.m_tracks = {ScriptControlTrack(root.Get<TimelineEventHandler>(), {{0.4f, TimelineEvent::REMOVE_LAST_STAGE},
                                                                             {0.6f, TimelineEvent::SPAWN_FRIENDLIES}})};

    return {
        fromCastle,
        toIdle,
        AddTimeline(root, "TransitionToBattle", 0.9f, {{0, cameras[BATTLE_CAMERA], 0.9f}}),
        AddTimeline(root, "ZoomTimeline", 0.6f,
                    {{0, cameras[BATTLE_ZOOM_CAMERA], 0.1f}, {0.33f, cameras[BATTLE_CAMERA], 0.27f}}),
        nullptr,
        AddTimeline(root, "ZoomUpgradeTimeline", 2.4f,
                    {{0, cameras[UPGRADE_ZOOM], 0.6f},
                     {0.6f, cameras[ZOOM_UPGRADE], 1.1f},
                     {1.8f, cameras[IDLE_ON_FRIENDLY], 0.6f}}),
    };
}

Object& AddCastleName(Object& root) {
    Object& display = root.AddChild("CastleName");
    display.Add<engine::ui::Canvas>();
    // High, where the start screen's heading takes over from it, so that it does not hide the castle it names.
    PopIn(*Ribbon(SafeNode(display), "", {{720, 160}, {0, -125}, anchor::TOP}).Owner().Parent());
    display.SetActive(false);
    return display;
}

} // namespace

void BuildCameras(Object& root) {
    root.Add<TimelineEventHandler>();
    auto& director = root.Add<CameraDirector>();
    auto& controller = root.Add<CameraController>();
    controller.m_cameraDirector = director;
    controller.m_camera = root.AddChild("MainCamera").Add<engine::Camera>();
    controller.m_transitionCurve = {{0, 0}, {1, 1}};
    // Six metres a second, at any frame rate.
    controller.m_dynamicCamCurve = {{0, 0}, {0.66f, 1, engine::Ease::LINEAR}};
    controller.m_centreBattleTransform = root.AddChild("BattleCentre", FIRST_STAGE);
    controller.m_castleDolly = root.AddChild("CastleDolly").Add<engine::DollyPath>();
    controller.m_castleDolly->m_waypoints = {FIRST_STAGE};
    controller.m_castleNameDisplay = AddCastleName(root);
    controller.m_armyPreviewNormalOffset = {-1.2f, 2.6f, -7.5f};
    controller.m_armyPreviewWideOffset = {-1.8f, 5.5f, -13};

    director.m_virtualCameras = AddVirtualCameras(root, controller);
    director.m_timelinePlayers = AddTimelines(root, director);
    controller.m_zoomCamera = director.m_virtualCameras[BATTLE_ZOOM_CAMERA];

    // The view down the road, until the first timeline plays.
    VirtualCamera& opening = AddCamera(root, "OpeningCamera", 56, FIRST_STAGE + Vec3(0, 9, -12));
    opening.Owner().SetLocalRotation(engine::Euler(10, 0, 0));
    engine::World::Get().Use<engine::CameraRig>().Show(opening);
}

void AddCastleEnd(Castle& castle) {
    Object& root = castle.Owner();
    VirtualCamera& charge = AddCamera(root, "ChargeCamera", 56, {3, 8, -46});
    charge.m_lookAt = root;
    charge.m_screenHeight = 0.56f;

    VirtualCamera& panic = AddFollower(root, "PanicCamera", 50, {-1, 0.9f, -6}, 1.1f);
    panic.m_lookAt = castle.m_kingSpawnTransform;

    // The king is made after his castle, so this camera finds him as a group of one.
    VirtualCamera& fall = AddFollower(root, "FallCamera", 56, {5, 1.8f, -15}, 4.2f);
    fall.m_lookAt = root;
    const auto king = [&castle] {
        const Vec3 hips = castle.CastleKing()->m_ragdollHips->Owner().Position();
        return std::vector{hips};
    };
    // A narrow box, since the camera slides only as far as its nearest edge: a wide one left him lying in its corner.
    fall.m_framing = CameraFraming{king, {0.46f, 0.42f}, {0.54f, 0.6f}, 0, 0.15f};

    castle.m_timelinePlayer =
        AddTimeline(root, "CastleEnd", 7, {{0, charge, 1.1f}, {2, panic, 0.9f}, {3.7f, fall, 0.6f}});
    castle.m_timelinePlayer->m_tracks = {ScriptControlTrack(
        &root.Add<TimelineEventHandler>(), {{0.1f, TimelineEvent::RUN_TO_CASTLE}, {3.8f, TimelineEvent::KING_JUMPS}})};
}

} // namespace content
