#include "engine/render/mesh_icon.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

/// Samples along each side of a pixel.
constexpr int OVERSAMPLING = 2;
constexpr float EMPTY = std::numeric_limits<float>::max();
/// A diagonal step's length in the distance sweeps: a little under the square root of 2 keeps outlines round.
constexpr float DIAGONAL = 1.35f;
const Vec3 TO_LIGHT = glm::normalize(Vec3(-0.45f, 0.6f, -0.65f));

struct Sample {
    Vec3 m_colour{0};
    float m_depth = EMPTY;
};

struct Canvas {
    explicit Canvas(int size)
        : m_size(size), m_samples(static_cast<size_t>(size) * size), m_distances(m_samples.size(), EMPTY) {}

    Sample& At(int x, int y) { return m_samples[y * m_size + x]; }
    float& Distance(int x, int y) { return m_distances[y * m_size + x]; }

    int m_size;
    std::vector<Sample> m_samples;
    /// In samples, to the nearest one that the mesh covers. Apart from the samples, so that the sweeps that
    /// measure them stay in the cache.
    std::vector<float> m_distances;
};

/// The lit vertices, in samples from the top left.
std::vector<Mesh::Vertex> Project(const Mesh& mesh, const IconSettings& settings) {
    std::vector<Mesh::Vertex> vertices = mesh.m_vertices;
    Vec2 low(EMPTY), high(-EMPTY);
    for (Mesh::Vertex& vertex : vertices) {
        vertex.m_position = settings.m_rotation * vertex.m_position * Vec3(1, -1, 1);
        const float light = 0.68f + 0.42f * std::max(glm::dot(settings.m_rotation * vertex.m_normal, TO_LIGHT), 0.0f);
        vertex.m_colour *= glm::mix(Vec3(1), Vec3(settings.m_tint), vertex.m_tint) * light;
        low = glm::min(low, Vec2(vertex.m_position));
        high = glm::max(high, Vec2(vertex.m_position));
    }
    const float room = settings.m_size - 2 * (settings.m_outlineWidth + 1);
    const float scale = room / std::max({high.x - low.x, high.y - low.y, 1e-4f});
    for (Mesh::Vertex& vertex : vertices) {
        const Vec2 pixel = (Vec2(vertex.m_position) - (low + high) / 2.0f) * scale + settings.m_size / 2.0f;
        vertex.m_position = Vec3(pixel * float{OVERSAMPLING}, vertex.m_position.z);
    }
    return vertices;
}

void Fill(Canvas& canvas, const Mesh::Vertex& a, const Mesh::Vertex& b, const Mesh::Vertex& c) {
    const auto area = [](Vec2 p, Vec2 q, Vec2 r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    const Vec2 pa = a.m_position, pb = b.m_position, pc = c.m_position;
    const float whole = area(pa, pb, pc);
    if (whole <= 0) return;
    const Vec3 depths(a.m_position.z, b.m_position.z, c.m_position.z);
    const glm::mat3 colours(a.m_colour, b.m_colour, c.m_colour);
    // Along a row the weights change by the same step from one sample to the next.
    const Vec3 step = Vec3(pb.y - pc.y, pc.y - pa.y, pa.y - pb.y) / whole;
    const glm::ivec2 low = glm::max(glm::min(pa, glm::min(pb, pc)), 0.0f);
    const glm::ivec2 high = glm::min(glm::max(pa, glm::max(pb, pc)), canvas.m_size - 1.0f);
    for (int y = low.y; y <= high.y; ++y) {
        const Vec2 first(low.x + 0.5f, y + 0.5f);
        Vec3 weights = Vec3(area(first, pb, pc), area(pa, first, pc), area(pa, pb, first)) / whole;
        for (int x = low.x; x <= high.x; ++x, weights += step) {
            if (std::min({weights.x, weights.y, weights.z}) < -1e-4f) continue;
            const float depth = glm::dot(weights, depths);
            Sample& sample = canvas.At(x, y);
            if (depth >= sample.m_depth) continue;
            sample = {colours * weights, depth};
            canvas.Distance(x, y) = 0;
        }
    }
}

/// Two sweeps in opposite directions, each passing distances on from the neighbours that it has visited.
void MeasureDistances(Canvas& canvas) {
    // Straight, diagonal, straight, diagonal.
    const glm::ivec2 visited[] = {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    for (const int way : {1, -1}) {
        const int first = way > 0 ? 1 : canvas.m_size - 2;
        for (int y = first; y > 0 && y < canvas.m_size - 1; y += way) {
            for (int x = first; x > 0 && x < canvas.m_size - 1; x += way) {
                float& distance = canvas.Distance(x, y);
                if (distance == 0) continue;
                // Each neighbour on its own first, which keeps the chain of dependent steps short.
                const auto from = [&](glm::ivec2 step) { return canvas.Distance(x + step.x * way, y + step.y * way); };
                const float straight = std::min(from(visited[0]), from(visited[2])) + 1;
                const float diagonal = std::min(from(visited[1]), from(visited[3])) + DIAGONAL;
                distance = std::min(distance, std::min(straight, diagonal));
            }
        }
    }
}

} // namespace

BitmapPtr DrawMeshIcon(const Mesh& mesh, const IconSettings& settings) {
    const int size = settings.m_size * OVERSAMPLING;
    Canvas canvas(size);
    const auto vertices = Project(mesh, settings);
    for (size_t i = 0; i < mesh.m_indices.size(); i += 3) {
        Fill(canvas, vertices[mesh.m_indices[i]], vertices[mesh.m_indices[i + 1]], vertices[mesh.m_indices[i + 2]]);
    }
    MeasureDistances(canvas);

    auto icon = std::make_shared<Bitmap>(settings.m_size, settings.m_size);
    for (int pixel = 0; pixel < settings.m_size * settings.m_size; ++pixel) {
        Colour sum(0);
        for (int i = 0; i < OVERSAMPLING * OVERSAMPLING; ++i) {
            const int x = pixel % settings.m_size * OVERSAMPLING + i % OVERSAMPLING;
            const int y = pixel / settings.m_size * OVERSAMPLING + i / OVERSAMPLING;
            if (canvas.Distance(x, y) > settings.m_outlineWidth * OVERSAMPLING) continue;
            const Sample& sample = canvas.At(x, y);
            sum += Colour(sample.m_depth == EMPTY ? Vec3(settings.m_outlineColour) : sample.m_colour, 1);
        }
        const Colour colour(Vec3(sum) / std::max(sum.a, 1.0f), sum.a / (OVERSAMPLING * OVERSAMPLING));
        for (int channel = 0; channel < 4; ++channel) {
            icon->m_pixels[pixel * 4 + channel] = static_cast<uint8_t>(std::lround(Clamp01(colour[channel]) * 255));
        }
    }
    return icon;
}

} // namespace engine
