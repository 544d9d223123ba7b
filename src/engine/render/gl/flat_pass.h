/*
 * Declares a pass that draws flat triangles either in the world through a camera or on a
 * screen-sized overlay, with a vertex array for each route and one vertex buffer held between
 * them.
 */
#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/gl/objects.h"
#include "engine/render/gl/upload_cache.h"
#include "engine/render/renderer.h"

namespace engine::gl {

/// Draws unlit, blended triangles: a scene's ribbons and blobs, and the overlay.
class FlatPass {
public:
    explicit FlatPass(RenderStats& stats);

    void Draw(const std::vector<DrawList::FlatVertex>& triangles, const Camera& camera);
    void Draw(const Overlay& overlay, Vec2 screenSize);

private:
    struct BitmapTexture {
        Texture m_texture;
        // Starts empty, which compares unequal to every revision number, 0 included.
        std::optional<uint32_t> m_revision;
    };

    void Bind(const BitmapPtr& bitmap);

    RenderStats& m_stats;
    Program m_plain;
    Program m_textured;
    VertexArray m_sceneLayout;
    VertexArray m_overlayLayout;
    Buffer m_vertices;
    UploadCache<Bitmap, BitmapTexture> m_textures;
};

} // namespace engine::gl
