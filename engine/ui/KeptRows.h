#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace mw::ui {

// The rows of a list, made from a prefab under the list's container and kept, so showing the
// list again builds nothing: each refresh writes the rows anew from the first (Begin, then Next
// for each row shown), and HideRest hides those it did not reach. A refresh that needs more rows
// than were ever made makes the ones it lacks; a row destroyed from outside is made again.
template <class Row>
class KeptRows {
public:
    // Makes rows until there are `count` (nothing without a container or a prefab).
    void Make(const RectRef& parent, const Prefab<Row>& prefab, size_t count) {
        if (!parent || !prefab) return;
        rows_.reserve(count);
        while (rows_.size() < count) rows_.emplace_back(&Instantiate(prefab, parent.get()));
    }

    // Starts a refresh from the first row.
    void Begin() {
        std::erase_if(rows_, [](const Ref<Row>& row) { return !row || row->gameObject().destroyed(); });
        used_ = 0;
    }

    // The next row of this refresh, shown (made when there is none left), or null without a
    // container or a prefab.
    Row* Next(const RectRef& parent, const Prefab<Row>& prefab) {
        if (used_ == rows_.size()) {
            if (!parent || !prefab) return nullptr;
            rows_.emplace_back(&Instantiate(prefab, parent.get()));
        }
        Row& row = *rows_[used_++];
        row.gameObject().SetActive(true);
        return &row;
    }

    // Hides the rows this refresh did not write.
    void HideRest() {
        for (size_t i = used_; i < rows_.size(); ++i) rows_[i]->gameObject().SetActive(false);
    }

    const std::vector<Ref<Row>>& rows() const { return rows_; }

private:
    std::vector<Ref<Row>> rows_;
    size_t used_ = 0;
};

}  // namespace mw::ui
