#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace mw::ui {
class Image;
class Text;
}  // namespace mw::ui

// A team header: both teams' names on their colours, from the match record.
class ScoreboardController : public mw::Behaviour {
public:
    mw::Ref<mw::ui::Image> team1Back;
    mw::Ref<mw::ui::Image> team2Back;
    mw::Ref<mw::ui::Text> team1NameText;
    mw::Ref<mw::ui::Text> team2NameText;

    void Start() override;
};
