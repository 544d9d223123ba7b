/*
 * Draws a frame in a fixed order: shadow map, solid meshes, sky, see-through meshes, flat
 * triangles, then the overlay. The scene goes to a target of its own, which `ShowScene` copies or
 * blurs into the default framebuffer before the overlay is blended on top. With no camera the sky
 * goes straight to the default framebuffer. The steps share GL state, so each relies on what the
 * one before it left enabled or bound.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/render/gl/flat_pass.h"
#include "engine/render/gl/mesh_pass.h"
#include "engine/render/gl/scene_target.h"
#include "engine/render/gl/shaders.h"

namespace engine {
namespace {

/// Every OpenGL ES 3.0 device has this many.
constexpr int SAMPLES = 4;

// Needs a current context, as `glGetString` does; it runs while `Passes` is being constructed.
bool IsSoftwareRasteriser() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

} // namespace

struct Renderer::Passes {
    void DrawScene(const Camera& camera, const Environment& environment);
    void DrawSky(const Environment& environment, Vec3 climb);
    void ShowScene(bool blurEdges);
    void CoverScreen();

    // Declared ahead of the passes because members are built in this order and both passes are
    // handed it.
    RenderStats m_stats;
    glm::ivec2 m_size{0};
    /// The pixels that the camera draws into.
    glm::ivec2 m_viewOrigin{0};
    glm::ivec2 m_viewSize{0};
    /// Multisampling is nearly free on a GPU; in software a blur along the edges costs far less.
    bool m_software = IsSoftwareRasteriser();
    gl::MeshPass m_meshes{m_stats};
    gl::FlatPass m_flat{m_stats};
    gl::Program m_sky{gl::SCREEN_VERTEX, gl::SKY_FRAGMENT};
    gl::Program m_smooth{gl::SCREEN_VERTEX, gl::SMOOTH_FRAGMENT};
    // Stays empty: the triangle that covers the screen has no vertex attributes.
    gl::VertexArray m_noVertices;
    std::optional<gl::SceneTarget> m_target;
};

void Renderer::Passes::DrawScene(const Camera& camera, const Environment& environment) {
    const DrawList list(camera, environment);
    const int samples = environment.m_smoothEdges && !m_software ? SAMPLES : 0;
    m_viewOrigin = glm::round(camera.m_viewportOrigin * Vec2(m_size));
    // At least one pixel each way, so that a tiny viewport still gets a valid target.
    m_viewSize = glm::max(glm::round(camera.m_viewportSize * Vec2(m_size)), 1.0f);
    if (!m_target || !m_target->Matches(m_viewSize, samples)) m_target.emplace(m_viewSize, samples);

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // The previous scene left depth writes off, and `glClear` obeys the mask: without this the old
    // depths would survive the clear below.
    glDepthMask(GL_TRUE);
    m_meshes.DrawShadowMap(list, camera, environment);

    m_target->Bind();
    glClearColor(environment.m_horizonColour.r, environment.m_horizonColour.g, environment.m_horizonColour.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    m_meshes.DrawLit(list.Solid(), list, camera, environment);

    // From here on the depth test still applies but nothing writes depth, so see-through surfaces
    // do not hide one another.
    glDepthMask(GL_FALSE);
    const auto climb = [&](float x, float y) {
        return (camera.ViewportToWorld({x, y, 1}) - camera.Owner().Position()).y;
    };
    // The sky is skipped when no corner of the view looks above the horizon. Otherwise it gets the
    // climb at (0, 0) and the change along x and along y: corners of -0.2, -0.2 and 0.6 give
    // {-0.2, 0, 0.8}.
    if (std::max({climb(0, 0), climb(0, 1), climb(1, 0), climb(1, 1)}) > 0) {
        DrawSky(environment, {climb(0, 0), climb(1, 0) - climb(0, 0), climb(0, 1) - climb(0, 0)});
    }

    glEnable(GL_BLEND);
    m_meshes.DrawLit(list.SeeThrough(), list, camera, environment);
    // Flat triangles show from both sides.
    glDisable(GL_CULL_FACE);
    m_flat.Draw(list.FlatTriangles(), camera);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    ShowScene(environment.m_smoothEdges && m_software);
}

void Renderer::Passes::DrawSky(const Environment& environment, Vec3 climb) {
    m_sky.Use();
    m_sky.Set("u_skyColour", Vec3(environment.m_skyColour));
    m_sky.Set("u_horizonColour", Vec3(environment.m_horizonColour));
    m_sky.Set("u_climb", climb);
    CoverScreen();
}

void Renderer::Passes::ShowScene(bool blurEdges) {
    m_target->Resolve();
    // Binds for drawing only, since the blit below still reads from the framebuffer bound for
    // reading.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A smaller view leaves a border that nothing else paints. `glClear` ignores the viewport, so
    // the whole screen turns black first.
    if (m_viewSize != m_size) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (blurEdges) {
        glViewport(m_viewOrigin.x, m_viewOrigin.y, m_viewSize.x, m_viewSize.y);
        m_smooth.Use();
        m_smooth.Set("u_pixel", 1.0f / Vec2(m_viewSize));
        CoverScreen();
    } else {
        const glm::ivec2 end = m_viewOrigin + m_viewSize;
        glBlitFramebuffer(0, 0, m_viewSize.x, m_viewSize.y, m_viewOrigin.x, m_viewOrigin.y, end.x, end.y,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    // Binds for reading as well as drawing, so that `ReadPixels` gets the finished frame; the full
    // viewport is for the overlay.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, m_size.x, m_size.y);
}

void Renderer::Passes::CoverScreen() {
    glBindVertexArray(m_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    m_stats.Count(1);
}

Renderer::Renderer() : m_passes(std::make_unique<Passes>()) {
    // The world is left-handed, and every shader writes premultiplied alpha.
    glFrontFace(GL_CW);
    // The source is added whole and the background scaled by what alpha leaves: half-transparent
    // white, written as 0.5, over 0.2 gives 0.5 + 0.1 = 0.6.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

// Defined here because `unique_ptr` needs the complete `Passes` to delete it.
Renderer::~Renderer() = default;

void Renderer::Draw(const Overlay& overlay) {
    Passes& passes = *m_passes;
    passes.m_stats = {};
    passes.m_size = World::Get().m_screen.m_size;
    const auto& environment = World::Get().Use<Environment>();
    if (const Camera* camera = Camera::Main()) {
        passes.DrawScene(*camera, environment);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, passes.m_size.x, passes.m_size.y);
        passes.DrawSky(environment, {0, 0, 0.4f});
    }
    glEnable(GL_BLEND);
    passes.m_flat.Draw(overlay, passes.m_size);
    glDisable(GL_BLEND);
}

Bitmap Renderer::ReadPixels() const {
    const glm::ivec2 size = m_passes->m_size;
    Bitmap picture(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.m_pixels.data());
    // GL's rows run from the bottom up.
    const auto row = [&](int y) { return picture.m_pixels.begin() + ptrdiff_t{4} * y * size.x; };
    // Swaps rows from the outside in; with 5 rows, 0 and 4 then 1 and 3 change places and the
    // middle one stays.
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    return picture;
}

void Renderer::Finish() const {
    glFinish();
}

RenderStats Renderer::Stats() const {
    return m_passes->m_stats;
}

} // namespace engine
