#pragma once
#include "engine/core/Color.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace mw {

class Texture;

// A rectangle in window pixels, origin top left, y down.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    float right() const { return x + w; }
    float bottom() const { return y + h; }
};

struct Vertex2D {
    glm::vec2 position;  // pixels
    glm::vec2 uv;
    Color color;
};

// Screen-space triangles grouped by texture and clip rectangle, drawn in order over the
// 3D view. The UI fills one each frame; the renderer draws it with as few calls as the
// texture and clip changes allow. A null texture means plain colour: such shapes get the
// texture coordinate kPlainUv, which the renderer draws untextured, so they join the batch
// of whatever texture comes before or after them (panels and their labels in one call).
class DrawList2D {
public:
    static constexpr glm::vec2 kPlainUv{-8.0f, -8.0f};

    struct Batch {
        const Texture* texture = nullptr;
        Rect clip;
        bool clipped = false;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    // A piece of the list added in one go (one graphic's shapes): its vertices, its indices and
    // its runs (shapes of one texture in a row, as batching saw them).
    struct Segment {
        uint32_t firstVertex = 0, vertexCount = 0;
        uint32_t firstIndex = 0, indexCount = 0;
        uint32_t firstRun = 0, runCount = 0;
    };

    // Room for this many vertices, indices and shapes (batches, runs) before any storage grows.
    void Reserve(size_t vertices, size_t indices, size_t shapes) {
        vertices_.reserve(vertices);
        indices_.reserve(indices);
        batches_.reserve(shapes);
        runs_.reserve(shapes);
    }

    void Clear() {
        vertices_.clear();
        indices_.clear();
        batches_.clear();
        runs_.clear();
        clips_.clear();
        newRun_ = false;
        version_ = ++lastVersion_;
        Changed(0, kToTheEnd, 0, kToTheEnd);
    }

    // Brackets the shapes of one segment: Begin before the first, End after the last.
    Segment BeginSegment() {
        newRun_ = true;
        Segment s;
        s.firstVertex = static_cast<uint32_t>(vertices_.size());
        s.firstIndex = static_cast<uint32_t>(indices_.size());
        s.firstRun = static_cast<uint32_t>(runs_.size());
        return s;
    }
    void EndSegment(Segment& s) const {
        s.vertexCount = static_cast<uint32_t>(vertices_.size()) - s.firstVertex;
        s.indexCount = static_cast<uint32_t>(indices_.size()) - s.firstIndex;
        s.runCount = static_cast<uint32_t>(runs_.size()) - s.firstRun;
    }

    // Adds a segment of another list again, batched and clipped here as its shapes would be if
    // they were added anew: the same list as making them again, for the cost of a copy.
    void AppendSegment(const DrawList2D& from, const Segment& s) {
        const uint32_t base = static_cast<uint32_t>(vertices_.size());
        Changed(base, base + s.vertexCount, static_cast<uint32_t>(indices_.size()),
                static_cast<uint32_t>(indices_.size()) + s.indexCount);
        vertices_.insert(vertices_.end(), from.vertices_.begin() + s.firstVertex,
                         from.vertices_.begin() + s.firstVertex + s.vertexCount);
        const uint32_t* idx = from.indices_.data() + s.firstIndex;
        uint32_t at = static_cast<uint32_t>(indices_.size());
        indices_.resize(at + s.indexCount);
        const uint32_t shift = base - s.firstVertex;  // wraps when moving down, as it should
        for (uint32_t r = s.firstRun; r < s.firstRun + s.runCount; ++r) {
            const Run run = from.runs_[r];
            BeginShapeAt(run.texture, at);
            uint32_t* out = indices_.data() + at;
            for (uint32_t i = 0; i < run.indexCount; ++i) out[i] = idx[i] + shift;
            idx += run.indexCount;
            at += run.indexCount;
            EndShape(run.indexCount);
        }
        version_ = ++lastVersion_;
    }

    // Puts `with` (a list holding one segment's new shapes, made anew) in the place of segment
    // `s` of this list, when it has the same runs (as many, of the same textures), so that it
    // batches as the old shapes did: only vertices change when the counts are the same (a
    // clock's minute); otherwise the rest of the list moves up or down to make room, and `s`
    // takes the new counts (the segments after it move by the difference). False, and nothing
    // changed, when the runs differ.
    bool ReplaceSegment(Segment& s, const DrawList2D& with) {
        if (with.runs_.size() != s.runCount) return false;
        bool sameCounts = with.vertices_.size() == s.vertexCount && with.indices_.size() == s.indexCount;
        for (uint32_t r = 0; r < s.runCount; ++r) {
            const Run &a = runs_[s.firstRun + r], &b = with.runs_[r];
            if (a.texture != b.texture) return false;
            sameCounts = sameCounts && a.indexCount == b.indexCount;
        }
        for (uint32_t i = 0; sameCounts && i < s.indexCount; ++i)
            sameCounts = indices_[s.firstIndex + i] - s.firstVertex == with.indices_[i];
        version_ = ++lastVersion_;
        if (sameCounts) {
            std::copy(with.vertices_.begin(), with.vertices_.end(), vertices_.begin() + s.firstVertex);
            Changed(s.firstVertex, s.firstVertex + s.vertexCount, 0, 0);
            return true;
        }
        // Everything from the segment on moves: its vertices, and every later index with them.
        Changed(s.firstVertex, kToTheEnd, s.firstIndex, kToTheEnd);
        const uint32_t newVertices = static_cast<uint32_t>(with.vertices_.size());
        const uint32_t newIndices = static_cast<uint32_t>(with.indices_.size());
        const uint32_t oldEnd = s.firstIndex + s.indexCount;
        const uint32_t vertexShift = newVertices - s.vertexCount;  // wraps when shrinking, as it should
        const uint32_t indexShift = newIndices - s.indexCount;
        // Batches begin and end inside a segment only where one of its runs does.
        auto moved = [&](uint32_t at) {
            if (at <= s.firstIndex) return at;
            if (at >= oldEnd) return at + indexShift;
            uint32_t oldAt = s.firstIndex, newAt = s.firstIndex;
            for (uint32_t r = 0; r < s.runCount && oldAt != at; ++r) {
                oldAt += runs_[s.firstRun + r].indexCount;
                newAt += with.runs_[r].indexCount;
            }
            return newAt;
        };
        for (Batch& b : batches_) {
            const uint32_t first = moved(b.firstIndex), end = moved(b.firstIndex + b.indexCount);
            b.firstIndex = first;
            b.indexCount = end - first;
        }
        for (uint32_t r = 0; r < s.runCount; ++r) runs_[s.firstRun + r].indexCount = with.runs_[r].indexCount;
        const auto v = vertices_.begin() + s.firstVertex;
        if (newVertices > s.vertexCount) vertices_.insert(v + s.vertexCount, newVertices - s.vertexCount, Vertex2D{});
        else vertices_.erase(v + newVertices, v + s.vertexCount);
        std::copy(with.vertices_.begin(), with.vertices_.end(), vertices_.begin() + s.firstVertex);
        const auto i = indices_.begin() + s.firstIndex;
        if (newIndices > s.indexCount) indices_.insert(i + s.indexCount, newIndices - s.indexCount, 0u);
        else indices_.erase(i + newIndices, i + s.indexCount);
        for (uint32_t k = 0; k < newIndices; ++k) indices_[s.firstIndex + k] = with.indices_[k] + s.firstVertex;
        for (size_t k = s.firstIndex + newIndices; k < indices_.size(); ++k) indices_[k] += vertexShift;
        s.vertexCount = newVertices;
        s.indexCount = newIndices;
        return true;
    }

    // Changes with every edit, and no two lists ever share one: the renderer uploads and
    // redraws a list only when it moved on. Main thread only.
    uint64_t version() const { return version_; }

    // Axis-aligned quad with texture coordinates (u0, v0) top left to (u1, v1) bottom right.
    void AddQuad(const Rect& r, const Color& color, const Texture* texture = nullptr,
                 glm::vec4 uv = {0, 0, 1, 1}) {
        const uint32_t base = BeginShape(texture);
        Changed(base, base + 4, static_cast<uint32_t>(indices_.size()), static_cast<uint32_t>(indices_.size()) + 6);
        if (!texture) uv = {kPlainUv, kPlainUv};
        vertices_.push_back({{r.x, r.y}, {uv.x, uv.y}, color});
        vertices_.push_back({{r.x + r.w, r.y}, {uv.z, uv.y}, color});
        vertices_.push_back({{r.x + r.w, r.y + r.h}, {uv.z, uv.w}, color});
        vertices_.push_back({{r.x, r.y + r.h}, {uv.x, uv.w}, color});
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
        EndShape(6);
    }

    // Any triangles (rounded corners, radial fills): three indices per triangle into `verts`.
    void AddTriangles(const Vertex2D* verts, uint32_t vertexCount, const uint32_t* idx, uint32_t indexCount,
                      const Texture* texture = nullptr) {
        const uint32_t base = BeginShape(texture);
        Changed(base, base + vertexCount, static_cast<uint32_t>(indices_.size()),
                static_cast<uint32_t>(indices_.size()) + indexCount);
        vertices_.insert(vertices_.end(), verts, verts + vertexCount);
        if (!texture)
            for (size_t i = base; i < vertices_.size(); ++i) vertices_[i].uv = kPlainUv;
        for (uint32_t i = 0; i < indexCount; ++i) indices_.push_back(base + idx[i]);
        EndShape(indexCount);
    }

    // Everything added until PopClip is cut to `r` (intersected with any outer clip).
    void PushClip(const Rect& r) {
        Rect c = r;
        if (!clips_.empty()) {
            const Rect& o = clips_.back();
            const float x0 = std::max(c.x, o.x), y0 = std::max(c.y, o.y);
            const float x1 = std::min(c.right(), o.right()), y1 = std::min(c.bottom(), o.bottom());
            c = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
        }
        clips_.push_back(c);
    }
    void PopClip() {
        if (!clips_.empty()) clips_.pop_back();
    }
    // Whether anything inside `r` could show under the current clip (always, unclipped).
    bool Visible(const Rect& r) const {
        if (clips_.empty()) return true;
        const Rect& c = clips_.back();
        return r.x < c.right() && r.right() > c.x && r.y < c.bottom() && r.bottom() > c.y;
    }

    // The vertices and indices edited since the last call, as two ranges [begin, end) (empty
    // when begin >= end; an end may lie past the list's size). A GPU copy of the list that took
    // every earlier change brings itself up to date with these. A new list is all changed.
    struct Changes {
        uint32_t vertexBegin = 0, vertexEnd = 0;
        uint32_t indexBegin = 0, indexEnd = 0;
    };
    Changes TakeChanges() const {
        const Changes c = changes_;
        changes_ = {kToTheEnd, 0, kToTheEnd, 0};
        return c;
    }

    const std::vector<Vertex2D>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    // Shapes of one texture in a row within a segment: batching treats them as one shape.
    struct Run {
        const Texture* texture;
        uint32_t indexCount;
    };

    uint32_t BeginShape(const Texture* texture) {
        BeginShapeAt(texture, static_cast<uint32_t>(indices_.size()));
        return static_cast<uint32_t>(vertices_.size());
    }
    // A shape whose indices start at `firstIndex`.
    void BeginShapeAt(const Texture* texture, uint32_t firstIndex) {
        version_ = ++lastVersion_;
        const bool clipped = !clips_.empty();
        const Rect clip = clipped ? clips_.back() : Rect{};
        // Plain shapes fit any batch; a textured one fits a batch of its texture or of plain shapes only.
        const bool fits = !batches_.empty() &&
                          (!texture || !batches_.back().texture || batches_.back().texture == texture) &&
                          batches_.back().clipped == clipped &&
                          (!clipped || (batches_.back().clip.x == clip.x && batches_.back().clip.y == clip.y &&
                                        batches_.back().clip.w == clip.w && batches_.back().clip.h == clip.h));
        if (!fits) batches_.push_back({texture, clip, clipped, firstIndex, 0});
        else if (texture) batches_.back().texture = texture;
        if (newRun_ || runs_.empty() || runs_.back().texture != texture) runs_.push_back({texture, 0});
        newRun_ = false;
    }
    void EndShape(uint32_t indexCount) {
        batches_.back().indexCount += indexCount;
        runs_.back().indexCount += indexCount;
    }

    static constexpr uint32_t kToTheEnd = std::numeric_limits<uint32_t>::max();
    // Widens the ranges of edits not yet taken; an empty range leaves its side alone.
    void Changed(uint32_t vertexBegin, uint32_t vertexEnd, uint32_t indexBegin, uint32_t indexEnd) const {
        if (vertexBegin < vertexEnd) {
            changes_.vertexBegin = std::min(changes_.vertexBegin, vertexBegin);
            changes_.vertexEnd = std::max(changes_.vertexEnd, vertexEnd);
        }
        if (indexBegin < indexEnd) {
            changes_.indexBegin = std::min(changes_.indexBegin, indexBegin);
            changes_.indexEnd = std::max(changes_.indexEnd, indexEnd);
        }
    }

    std::vector<Vertex2D> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Batch> batches_;
    std::vector<Run> runs_;
    std::vector<Rect> clips_;
    bool newRun_ = false;
    static inline uint64_t lastVersion_ = 0;
    uint64_t version_ = ++lastVersion_;
    // Edits the renderer has not taken yet (it keeps a copy of the list on the GPU).
    mutable Changes changes_{0, kToTheEnd, 0, kToTheEnd};
};

}  // namespace mw
