/*
 * Stacks rows from the top of the content and scrolls by moving the content up. Adding, clearing
 * and removing rows all end in Relayout, which LateUpdate also runs to pick up rows hidden,
 * resized or reordered elsewhere. Scrolling goes through SetScrollPosition, which clamps the
 * offset before it moves the content.
 */
#include "engine/ui/ScrollList.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace mw::ui {

// A destroyed row can still be among the children until the end of the frame, hence the
// destroyed() test. The type test is what makes the static_casts in GetRow and Relayout valid.
bool ScrollList::IsRow(const Transform& t) {
    const GameObject& go = t.gameObject();
    return go.activeSelf() && !go.destroyed() && dynamic_cast<const RectTransform*>(&t);
}

void ScrollList::SetContent(RectTransform* c) {
    content_ = c;
    if (c) {
        c->SetAnchors({0, 0}, {1, 0});
        c->SetPivot({0.5f, 0.0f});
    }
    Relayout();
}

RectTransform& ScrollList::AddRow() {
    if (!rowTemplate) {
        Log::Error("ScrollList '{}' has no row template", gameObject().name());
        static_assert(std::is_same_v<Prefab<RectTransform>, std::function<RectTransform&(Transform*)>>);
    }
    return AddRow<RectTransform>(rowTemplate);
}

void ScrollList::Clear() {
    if (RectTransform* c = content_.get())
        for (Transform* row : c->children())
            if (!row->gameObject().destroyed()) Destroy(row->gameObject());
    Relayout();
}

void ScrollList::RemoveRow(size_t index) {
    if (RectTransform* row = GetRow(index)) {
        Destroy(row->gameObject());
        Relayout();
    }
}

size_t ScrollList::rowCount() const {
    size_t n = 0;
    if (RectTransform* c = content_.get())
        for (Transform* row : c->children()) n += IsRow(*row);
    return n;
}

// The index counts down on live rows alone: with children A, hidden B and C, index 1 gives C. Past
// the end the result is null.
RectTransform* ScrollList::GetRow(size_t index) const {
    if (RectTransform* c = content_.get())
        for (Transform* row : c->children())
            if (IsRow(*row) && index-- == 0) return static_cast<RectTransform*>(row);
    return nullptr;
}

void ScrollList::Relayout() {
    RectTransform* c = content_.get();
    if (!c) return;
    float y = 0;
    bool first = true;
    for (Transform* t : c->children()) {
        if (!IsRow(*t)) continue;
        auto* row = static_cast<RectTransform*>(t);
        // Spacing goes between rows, not after the last: three rows of 100 with spacing 10 sit at
        // 0, 110 and 220, for a height of 320.
        if (!first) y += spacing;
        first = false;
        const float h = row->sizeDelta().y;
        row->SetAnchors({0, 0}, {1, 0});
        row->SetPivot({0.5f, 0.0f});
        row->SetSizeDelta({0.0f, h});
        row->SetAnchoredPosition({0.0f, y});
        y += h;
    }
    contentHeight_ = y;
    c->SetSizeDelta({0.0f, y});
    // Clamps again in case the content shrank: at scroll 500, a new height of 700 in a viewport of
    // 400 brings it back to 300.
    SetScrollPosition(scroll_);
}

float ScrollList::maxScroll() const {
    const RectTransform* v = viewport_ ? viewport_.get() : static_cast<RectTransform*>(&transform());
    return std::max(0.0f, contentHeight_ - v->size().y);
}

void ScrollList::SetScrollPosition(float y) {
    scroll_ = std::clamp(y, 0.0f, maxScroll());
    if (RectTransform* c = content_.get()) c->SetAnchoredPosition({0.0f, -scroll_});
}

void ScrollList::ScrollToBottom() {
    Relayout();
    SetScrollPosition(maxScroll());
}

void ScrollList::LateUpdate() { Relayout(); }

void ScrollList::OnPointerDown(const PointerEvent&) {}

void ScrollList::OnDrag(const PointerEvent& e) {
    if (!dragScrollsList) return;
    const float s = static_cast<RectTransform&>(transform()).pixelScale().y;
    // Pixels become reference units, and dragging up scrolls down: a delta of -30 at scale 1.5
    // adds 20.
    if (s > 0) SetScrollPosition(scroll_ - e.delta.y / s);
}

}  // namespace mw::ui
