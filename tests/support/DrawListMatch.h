#pragma once
// Compares the canvas system's kept draw list with the list drawing every canvas afresh makes
// now: the same vertices, indices, textures, clip rects and batches, in the same order.
#include <string>

#include "engine/render/DrawList2D.h"
#include "engine/ui/CanvasSystem.h"

namespace testsupport {

// Empty when the lists are equal, otherwise the first difference.
inline std::string DrawListDifference(const mw::DrawList2D& kept, const mw::DrawList2D& fresh) {
    auto count = [](const char* what, size_t a, size_t b) {
        return std::string(what) + ": " + std::to_string(a) + " kept, " + std::to_string(b) + " afresh";
    };
    if (kept.vertices().size() != fresh.vertices().size())
        return count("vertices", kept.vertices().size(), fresh.vertices().size());
    if (kept.indices().size() != fresh.indices().size())
        return count("indices", kept.indices().size(), fresh.indices().size());
    if (kept.batches().size() != fresh.batches().size())
        return count("batches", kept.batches().size(), fresh.batches().size());
    for (size_t i = 0; i < kept.vertices().size(); ++i) {
        const mw::Vertex2D &a = kept.vertices()[i], &b = fresh.vertices()[i];
        if (a.position != b.position || a.uv != b.uv || !(a.color == b.color))
            return "vertex " + std::to_string(i) + " differs (" + std::to_string(a.position.x) + ", " +
                   std::to_string(a.position.y) + " kept; " + std::to_string(b.position.x) + ", " +
                   std::to_string(b.position.y) + " afresh)";
    }
    for (size_t i = 0; i < kept.indices().size(); ++i)
        if (kept.indices()[i] != fresh.indices()[i]) return "index " + std::to_string(i) + " differs";
    for (size_t i = 0; i < kept.batches().size(); ++i) {
        const auto &a = kept.batches()[i], &b = fresh.batches()[i];
        if (a.texture != b.texture) return "batch " + std::to_string(i) + ": texture differs";
        if (a.firstIndex != b.firstIndex || a.indexCount != b.indexCount)
            return "batch " + std::to_string(i) + ": index range differs";
        if (a.clipped != b.clipped || a.clip.x != b.clip.x || a.clip.y != b.clip.y || a.clip.w != b.clip.w ||
            a.clip.h != b.clip.h)
            return "batch " + std::to_string(i) + ": clip differs";
    }
    return {};
}

// The kept list against a fresh drawing; `fresh` is scratch storage, reused between calls.
inline std::string KeptListDifference(mw::ui::CanvasSystem& canvases, mw::DrawList2D& fresh) {
    canvases.DrawAfresh(fresh);
    return DrawListDifference(canvases.drawList(), fresh);
}

}  // namespace testsupport
