#pragma once
#include <span>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// The hub's main button row: league, tactics, transfers, play, and home in place of the
// button of the panel that is open.
class MainButtonsController : public mw::Behaviour {
public:
    // The five buttons, children of one row object.
    mw::Ref<mw::GameObject> LeagueButton;
    mw::Ref<mw::GameObject> TacticsButton;
    mw::Ref<mw::GameObject> TransferButton;
    mw::Ref<mw::GameObject> HomeButton;
    mw::Ref<mw::GameObject> PlayButton;
    mw::Ref<mw::ui::Text> leagueText;
    mw::Ref<mw::ui::Text> tacticsText;
    mw::Ref<mw::ui::Text> transferText;
    mw::Ref<mw::ui::Text> homeText;
    mw::Ref<mw::ui::Text> playText;
    // Gap between the shown buttons, in reference units.
    float spacing = 16.0f;
    // Caption sizes in reference units: the largest, and the least the row shares (a longer
    // word shrinks on its own below it).
    float captionSize = 54.0f;
    float sharedCaptionFloor = 38.0f;

    // The captions follow the current language each time the row is shown.
    void OnEnable() override;
    void SetButtonsLanguage();

    void OnNormalMenu();
    void OnLeagueMenu();
    void OnTacticMenu();
    void OnTransferMenu();

    // Places the shown buttons side by side across the row, in sibling order, sharing its
    // width evenly.
    void LayoutRow();

    // Gives every text the size at which the longest of them fits its box (at most maxSize),
    // so buttons side by side read alike in every language.
    // A text that does not fit at floorSize still shrinks on its own.
    static void ShareFittedSize(std::span<mw::ui::Text* const> texts, float maxSize, float floorSize = 0.0f);

private:
    void ShowAllBut(mw::GameObject* hidden, int homeIndex);
};
