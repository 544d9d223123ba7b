/*
 * Holds the GLSL sources as strings, without their version line, which Program adds. MESH_INPUTS
 * goes in front of the caster and lit vertex shaders, and its locations must match the numbers
 * that MeshPass gives to FloatAttribute. Defining SHADOWS or BITMAP ahead of a fragment shader
 * switches on its texture lookup. The lit and flat shaders put out colours already multiplied by
 * alpha, so blending must not multiply them again.
 */
#pragma once

// GLSL ES 3.00. Light is worked out per vertex and in sRGB, which keeps the palette's colours true and the
// fragment shaders cheap enough for a software rasteriser.
namespace engine::gl {

/// The start of both mesh vertex shaders.
inline constexpr const char* MESH_INPUTS = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_colourAndTint;
layout(location = 3) in vec3 i_position;
layout(location = 4) in vec4 i_rotation;
layout(location = 5) in vec3 i_scale;
layout(location = 6) in vec4 i_colour;
layout(location = 7) in float i_unlit;
uniform mat4 u_viewProjection;
vec3 Rotate(vec3 v) { return v + 2.0 * cross(i_rotation.xyz, cross(i_rotation.xyz, v) + i_rotation.w * v); }
vec3 WorldPosition() { return i_position + Rotate(a_position * i_scale); }
)";

// Shares WorldPosition with the lit shader, so a caster stands in the shadow map exactly where it
// is drawn.
inline constexpr const char* CASTER_VERTEX = R"(
void main() { gl_Position = u_viewProjection * vec4(WorldPosition(), 1.0); }
)";

// Writes no colour, because the shadow map's framebuffer has only a depth attachment.
inline constexpr const char* CASTER_FRAGMENT = "void main() {}";

// Keeps sunlight apart from ambient light, so that a shadow can take away the sun's share alone.
// Dividing the normal by the scale keeps it upright on stretched surfaces: (1, 1, 0) at scale (2,
// 1, 1) becomes (0.5, 1, 0) before normalising. Ambient light blends by the normal's height, half
// and half for a wall, and the bounce reaches sides turned away from the sun. An unlit instance
// has `lit` at 0, which clears its sun and its fog and leaves the plain colour. Fog and shadow
// fade both run on gl_Position.w, the depth ahead of a perspective camera.
inline constexpr const char* LIT_VERTEX = R"(
uniform mat4 u_toShadowMap;
uniform float u_normalOffset;
uniform vec3 u_toSun, u_sunColour, u_ambientAbove, u_ambientBelow, u_bounceColour;
uniform vec2 u_fog, u_shadowFade;
out vec4 v_shadedAndAlpha;
out vec4 v_sunAndFog;
out vec4 v_shadowAndFade;
void main() {
    vec3 position = WorldPosition();
    vec3 normal = normalize(Rotate(a_normal / i_scale));
    gl_Position = u_viewProjection * vec4(position, 1.0);

    vec3 colour = a_colourAndTint.rgb * mix(vec3(1.0), i_colour.rgb, a_colourAndTint.a);
    vec3 ambient = mix(u_ambientBelow, u_ambientAbove, normal.y * 0.5 + 0.5);
    ambient += u_bounceColour * max(-dot(normal.xz, u_toSun.xz), 0.0);
    float lit = 1.0 - i_unlit;
    v_shadedAndAlpha = vec4(colour * mix(vec3(1.0), ambient, lit), i_colour.a);
    v_sunAndFog = lit * vec4(colour * u_sunColour * max(dot(normal, u_toSun), 0.0), gl_Position.w * u_fog.x + u_fog.y);
    v_shadowAndFade = vec4((u_toShadowMap * vec4(position + normal * u_normalOffset, 1.0)).xyz,
                           gl_Position.w * u_shadowFade.x + u_shadowFade.y);
}
)";

inline constexpr const char* LIT_FRAGMENT = R"(
uniform highp sampler2DShadow u_shadowMap;
uniform vec3 u_fogColour;
in vec4 v_shadedAndAlpha;
in vec4 v_sunAndFog;
in vec4 v_shadowAndFade;
out vec4 o_colour;
void main() {
    float sun = 1.0;
#ifdef SHADOWS
    sun = max(texture(u_shadowMap, v_shadowAndFade.xyz), min(v_shadowAndFade.w, 1.0));
#endif
    vec3 colour = min(v_shadedAndAlpha.rgb + v_sunAndFog.rgb * sun, 1.0);
    o_colour = vec4(mix(colour, u_fogColour, clamp(v_sunAndFog.a, 0.0, 1.0)), 1.0) * v_shadedAndAlpha.a;
}
)";

/// One triangle that covers the screen, just inside the far plane.
inline constexpr const char* SCREEN_VERTEX = R"(
out vec2 v_uv;
void main() {
    v_uv = vec2(gl_VertexID & 2, (gl_VertexID << 1) & 2);
    gl_Position = vec4(v_uv * 2.0 - 1.0, 0.999999, 1.0);
}
)";

// Rays that are level or point down get the pure horizon colour, and those that climb by 1 / 3.2 =
// 0.3125 or more get the pure sky colour. Squaring keeps the horizon's band low: halfway, at
// 0.15625, only 0.25 of the horizon colour is left.
inline constexpr const char* SKY_FRAGMENT = R"(
uniform vec3 u_skyColour, u_horizonColour;
// How steeply a view ray climbs: at the bottom left, and the change across and up the screen.
uniform vec3 u_climb;
in vec2 v_uv;
out vec4 o_colour;
void main() {
    float low = 1.0 - clamp(dot(u_climb, vec3(1.0, v_uv)) * 3.2, 0.0, 1.0);
    o_colour = vec4(mix(u_skyColour, u_horizonColour, low * low), 1.0);
}
)";

// Multiplies the colour by its alpha here, so pure red at alpha 0.5 leaves as (0.5, 0, 0, 0.5).
inline constexpr const char* FLAT_VERTEX = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_colour;
layout(location = 2) in vec2 a_uv;
uniform mat4 u_viewProjection;
out vec4 v_colour;
out vec2 v_uv;
void main() {
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
    v_colour = vec4(a_colour.rgb, 1.0) * a_colour.a;
    v_uv = a_uv;
}
)";

// The vertex colour arrives multiplied by alpha, so the product keeps that form only when the
// bitmap's texels are multiplied by theirs as well.
inline constexpr const char* FLAT_FRAGMENT = R"(
uniform sampler2D u_bitmap;
in vec4 v_colour;
in vec2 v_uv;
out vec4 o_colour;
void main() {
    o_colour = v_colour;
#ifdef BITMAP
    o_colour *= texture(u_bitmap, v_uv);
#endif
}
)";

/// Blurs along each edge that it finds in the finished scene, and leaves everything else alone.
inline constexpr const char* SMOOTH_FRAGMENT = R"(
uniform sampler2D u_scene;
uniform vec2 u_pixel;
in vec2 v_uv;
out vec4 o_colour;
float Luma(ivec2 at) { return dot(texelFetch(u_scene, at, 0).rgb, vec3(0.4, 0.5, 0.1)); }
void main() {
    ivec2 at = ivec2(v_uv / u_pixel);
    ivec2 low = max(at - 1, 0), high = min(at + 1, textureSize(u_scene, 0) - 1);
    float rising = Luma(high) - Luma(low);
    float falling = Luma(ivec2(low.x, high.y)) - Luma(ivec2(high.x, low.y));
    vec2 along = vec2(rising + falling, falling - rising);
    // An edge that runs nearly along an axis has long steps, and needs a longer reach.
    float larger = max(abs(along.x), abs(along.y)) + 0.03;
    along *= u_pixel * mix(1.2, 0.4, min(abs(along.x), abs(along.y)) / larger) / larger;
    o_colour = (texture(u_scene, v_uv + along) + texture(u_scene, v_uv - along)) * 0.5;
}
)";

} // namespace engine::gl
