#pragma once
#include "engine/ui/Image.h"
#include "engine/ui/UiTheme.h"

namespace mw::ui {

// A background: a dark navy rounded rectangle by default. Panels are shown and hidden with
// their object's SetActive.
class Panel : public Image {
public:
    Panel() : Image(UiTheme::kPanel, UiTheme::kPanelRadius) {}
};

}  // namespace mw::ui
