#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <type_traits>

namespace mw::ui {

// A vertical list scrolled by dragging and by the mouse wheel. Its rows are the active children
// of `content`, stacked from the top in sibling order, each as tall as its own height (sizeDelta.y)
// and as wide as the content; the content is as tall as its rows. The viewport clips them
// (it carries a RectMask). Rows are rebuilt from a row template: Clear() destroys the old rows,
// AddRow() makes one from the template under the content.
class ScrollList : public Behaviour, public IPointerHandler {
public:
    RectTransform* viewport() const { return viewport_.get(); }
    RectTransform* content() const { return content_.get(); }
    void SetViewport(RectTransform* v) { viewport_ = v; }
    void SetContent(RectTransform* c);

    Prefab<RectTransform> rowTemplate;

    // Makes a row from the row template (or the given prefab) at the end of the list.
    RectTransform& AddRow();
    template <class T>
    T& AddRow(const Prefab<T>& prefab);
    // Destroys every row (at the end of the frame; they stop counting at once).
    void Clear();
    // Destroys the row at `index` among the live rows.
    void RemoveRow(size_t index);
    size_t rowCount() const;
    RectTransform* GetRow(size_t index) const;

    float spacing = 0.0f;  // between rows, reference units
    float wheelStep = 120.0f;  // reference units per wheel notch
    bool dragScrollsList = true;
    bool dragScrolls() const { return dragScrollsList; }

    // Distance scrolled from the top, in reference units, 0..maxScroll().
    float scrollPosition() const { return scroll_; }
    void SetScrollPosition(float y);
    float maxScroll() const;
    float contentHeight() const { return contentHeight_; }
    void ScrollToTop() { SetScrollPosition(0); }
    void ScrollToBottom();

    // Stacks the rows and sets the content height (AddRow, Clear and LateUpdate call it).
    void Relayout();
    void Scroll(float wheel) { SetScrollPosition(scroll_ - wheel * wheelStep); }

    void LateUpdate() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;

private:
    static bool IsRow(const Transform& t);

    RectRef viewport_, content_;
    float scroll_ = 0, contentHeight_ = 0;
};

template <class T>
T& ScrollList::AddRow(const Prefab<T>& prefab) {
    T& made = Instantiate(prefab, content_.get());
    Relayout();
    return made;
}

}  // namespace mw::ui
