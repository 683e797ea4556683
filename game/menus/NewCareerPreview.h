#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

// The pictures of the new-career panel: the chosen league's flag, the chosen team's crest and
// its kit. They follow the career record whenever the panel is shown.
class NewCareerPreview : public mw::Behaviour {
public:
    mw::Ref<mw::ui::Image> leagueFlag;
    mw::Ref<mw::ui::Image> teamLogo;
    mw::Ref<mw::ui::Image> teamKit;

    void OnEnable() override { Refresh(); }
    void Refresh();
};
