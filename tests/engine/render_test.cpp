/*
 * Checks meshes by their volume, and icons and whole frames by reading single pixels back. The
 * fixture sets up a small portrait screen, a camera looking down at the origin and a slanting sun,
 * from which the tests work out where things and shadows must appear. DrawList is tested on its
 * own for what it selects and how it batches, without a window. Particles are followed by their
 * count as time runs.
 */
#include <array>

#include "engine/render/blob_shadow.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_icon.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "platform/window.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

/// Right only for a closed surface whose triangles all face outwards.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (size_t i = 0; i < mesh.m_indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return mesh.m_vertices[mesh.m_indices[i + n]].m_position; };
        // The triangle and the origin span a tetrahedron with a signed volume. Parts outside the
        // solid cancel out, so the origin need not be inside it, while a triangle that faces
        // inwards takes volume away.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

glm::ivec4 PixelAt(const Bitmap& bitmap, glm::ivec2 at) {
    // Pixels are four bytes each in row order. The position is not checked and must lie inside the
    // bitmap.
    const uint8_t* pixel = &bitmap.m_pixels[(at.y * bitmap.m_width + at.x) * 4];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwards) {
    const auto away = [] { return MeshBuilder().At({3, 4, 5}, Euler(20, 50, 10)); };
    // The capsule is 4 long with its caps, which leaves a cylinder of length 2 and volume 2 * PI
    // between two half spheres. The rod from (0, 0, 0) to (0, 3, 4) is 5 long. The extruded U is 3
    // by 2 less a notch of 1, so 5 * 2 = 10. The mirrored box must still give plus 6, which it
    // does only if its triangles face outwards after mirroring.
    const std::pair<MeshBuilder, float> solids[] = {
        {away().Box({1, 2, 3}), 6},
        {away().Scaled({-1, 1, 1}).Box({1, 2, 3}), 6},
        {away().RoundedBox({1, 2, 3}, 0.05f), 5.97f},
        {away().Faceted().Sphere(1, 48, 32), 4 * PI / 3},
        {away().Capsule(1, 4, 48, 16), 4 * PI / 3 + 2 * PI},
        {away().Cone(1, 3, 48), PI},
        {away().Rod({0, 0, 0}, {0, 3, 4}, 1, 1, 48), 5 * PI},
        {away().Torus(2, 0.5f, 48, 48), PI * PI},
        {away().Extrude({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 0}}, 2), 10},
    };
    // One percent leaves room for curved surfaces that are made of flat pieces.
    for (const auto& [builder, volume] : solids) EXPECT_NEAR(Volume(*builder.Build()), volume, volume * 0.01f);
}

TEST(MeshIcon, IsUprightTintedAndOutlined) {
    const MeshPtr mesh = MeshBuilder().Cone(1, 2).Build();
    const BitmapPtr icon =
        DrawMeshIcon(*mesh, {.m_size = 64, .m_tint = Rgb(0x00FF00), .m_outlineColour = Rgb(0xFF0000)});
    // The cone fills the lower left but not the upper left, so its point is at the top of the
    // icon. The last pixel lies in the outline below its base.
    EXPECT_EQ(PixelAt(*icon, {12, 10}).a, 0);
    EXPECT_THAT(PixelAt(*icon, {16, 55}).g, testing::Gt(150));
    EXPECT_EQ(PixelAt(*icon, {32, 61}), glm::ivec4(255, 0, 0, 255));
}

class Render : public EngineTest {
protected:
    Render() {
        m_world->m_screen.m_size = {180, 320};
        m_camera.Owner().SetPosition({0, 14, -8});
        m_camera.Owner().LookAt({});
        // The sun falls at 45 degrees towards +x, so a shadow lands as far along x as its caster
        // is high.
        m_environment.m_sunDirection = glm::normalize(Vec3(1, -1, 0));
    }

    MeshRenderer& AddCube(Vec3 position, Colour colour = Colour(1)) {
        return m_world->Root().AddChild("Cube", position).Add<MeshRenderer>(m_cube, colour);
    }

    Camera& m_camera = CreateObject("Camera").Add<Camera>();
    Environment& m_environment = m_world->Use<Environment>();
    MeshPtr m_cube = MeshBuilder().Box(Vec3(1)).Build();
};

TEST_F(Render, DrawsWhereTheCameraProjectsWithShadowsAndTheOverlayOnTop) {
    // The window is declared before the renderer, so it is also destroyed after it.
    platform::Window window(m_world->m_screen.m_size, platform::Window::Kind::OFFSCREEN);
    Renderer renderer;
    CreateObject("Ground").Add<MeshRenderer>(MeshBuilder().Disc(100).Build(), Rgb(0xC0C0C0)).m_castsShadow = false;
    AddCube({-1, 3, 2}, Rgb(0xFF0000));
    auto bitmap = std::make_shared<Bitmap>(1, 1);
    bitmap->m_pixels = {0, 0, 255, 255};
    // One triangle in the top left corner covers pixel (5, 5) and takes its colour from the blue 1
    // by 1 bitmap.
    const Overlay overlay{{{{0, 0}, {}, Colour(1)}, {{40, 0}, {}, Colour(1)}, {{0, 40}, {}, Colour(1)}}, {{bitmap, 3}}};
    const auto seenAt = [&](Vec3 point) { return PixelAt(renderer.ReadPixels(), m_camera.WorldToScreen(point)); };

    renderer.Draw(overlay);
    EXPECT_GT(seenAt({-1, 3.5f, 2}).r, 200);
    EXPECT_EQ(seenAt({-1, 3.5f, 2}).g, 0);
    // The cube at x -1 and height 3 throws its shadow on x 2. The two points are on the same grey
    // ground, one in that shadow and one out of it.
    EXPECT_LT(seenAt({2, 0, 2}).r, seenAt({2, 0, -2}).r - 40);
    EXPECT_EQ(PixelAt(renderer.ReadPixels(), {5, 5}), glm::ivec4(0, 0, 255, 255));

    m_environment.m_castShadows = false;
    bitmap->m_pixels = {0, 255, 0, 255};
    // The bitmap keeps its address, so the new revision is what tells the renderer that the pixels
    // have changed.
    ++bitmap->m_revision;
    renderer.Draw(overlay);
    EXPECT_EQ(seenAt({2, 0, 2}), seenAt({2, 0, -2}));
    EXPECT_EQ(PixelAt(renderer.ReadPixels(), {5, 5}), glm::ivec4(0, 255, 0, 255));
}

TEST_F(Render, CopiesShareABatchAndOnlyWhatCanShowIsListed) {
    AddCube({0, 0, 0}).Owner().Add<BlobShadow>();
    AddCube({1, 0, 0}).Owner().SetActive(false);
    AddCube({0, 0, 2}, Rgb(0xFF0000));
    // This one is behind the camera, and its shadow does not reach the view either.
    AddCube({0, 0, -40});
    // Out of sight, but its shadow is not.
    AddCube({-8, 8, 0});

    const DrawList list(m_camera, m_environment);
    ASSERT_EQ(list.Solid().size(), 1u);
    // The white and the red cube share a batch although their colours differ, so colour belongs to
    // the instance. The caster list adds the cube at (-8, 8, 0), whose shadow falls on the origin.
    EXPECT_EQ(list.Solid()[0].m_instances.size(), 2u);
    EXPECT_EQ(list.Casters().at(0).m_instances.size(), 3u);
    // Blob shadows stand in for cast shadows, so their triangles are listed only once those are
    // switched off.
    EXPECT_TRUE(list.FlatTriangles().empty());

    m_environment.m_castShadows = false;
    const DrawList lowEnd(m_camera, m_environment);
    EXPECT_TRUE(lowEnd.Casters().empty());
    EXPECT_FALSE(lowEnd.FlatTriangles().empty());
}

TEST_F(Render, ParticlesBurstStreamAndDieOutInEveryLayer) {
    Object& effect = CreateObject("Effect");
    auto& burst = effect.Add<ParticleSystem>(ParticleSettings{.m_burst = 5, .m_lifetime = {0.5f, 0.5f}});
    // At 10 a second, ending at 1.05 puts the stop between the tenth particle and the eleventh, so
    // rounding cannot change the count.
    auto& stream = effect.AddChild("Layer").Add<ParticleSystem>(
        ParticleSettings{.m_burst = 0, .m_rate = 10, .m_duration = 1.05f, .m_lifetime = {2, 2}});
    burst.Play();
    EXPECT_EQ(burst.ParticleCount(), 5);
    RunFor(1.5);
    // The child layer was started by its parent's Play and still has particles here, yet the
    // parent already reports that it has finished.
    EXPECT_FALSE(burst.IsPlaying());
    EXPECT_EQ(stream.ParticleCount(), 10);
    // At 3.5 seconds even a particle born as the stream ended has outlived its 2 seconds.
    RunFor(2);
    EXPECT_FALSE(stream.IsPlaying());
}

} // namespace
