#pragma once
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/InputField.h"
#include "game/data/PlayerName.h"

// The name field of the new-career panel: what is typed becomes the career's player name.
class InputPlayerTeamController : public mw::Behaviour {
public:
    mw::Ref<mw::ui::InputField> playerNameInput;

    // Names are kept short enough for the slot label and the hub's header.
    static constexpr int kMaxNameLength = PlayerName::kMaxLength;

    // The field starts empty and so does the name, so a career never takes the name of one
    // played earlier in the run.
    void Start() override;
    // The field's handler: the career's playerName becomes the field's (cleaned) text.
    void SetPlayerName();

    // PlayerName::Clean: the text with control characters and broken UTF-8 dropped, cut to
    // kMaxNameLength characters. An empty name is allowed.
    static std::string CleanPlayerName(std::string_view text);
};
