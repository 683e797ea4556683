/*
 * Fills the scrolling list with one button for each team of the career's league and keeps, in
 * statics, the marked button and the two normal background colours. Start builds the rows and then
 * publishes the colours; TeamButton::EnableTeam reads them and moves the mark when a row is
 * pressed. The rows therefore need no link back to this component, and one mark is shared by the
 * whole program.
 */
#include "game/menus/SelectTeam.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "game/art/ArtCache.h"
#include "game/core/GameManager.h"
#include "game/core/Helpers.h"
#include "game/data/CareerDataScriptable.h"
#include "game/data/LeagueScriptable.h"
#include "game/data/TeamsScriptable.h"
#include "game/menus/TeamButton.h"

namespace {
constexpr int kCrestPixels = 128;
}

void SelectTeam::Start() {
    CreateTeamButtons();
    mw::Log::Debug("screen height {}", mw::Screen::height());
    // A button needs these colours when it loses the mark, which can't happen before a first
    // press, so setting them after the rows are built is early enough.
    flagbackNormalColor = flagBackImage;
    textBackNormalColor = textBackImage;
}

void SelectTeam::CreateTeamButtons() {
    mw::ui::ScrollList* list = teamButtonParentNormalTransform.get();
    if (!list || !list->content()) {
        mw::Log::Error("Team list: no list to put the team buttons in");
        return;
    }
    mw::ui::RectTransform& content = *list->content();
    Helpers::DestroyChildren(content);
    // The mark belonged to a button that is gone now.
    currentTeam.reset();
    mw::Log::Debug("max ({}, {})", content.offsetMax().x, content.offsetMax().y);
    mw::Log::Debug("max ({}, {})", content.offsetMin().x, content.offsetMin().y);

    const GameManager* gm = GameManager::Instance();
    const CareerDataScriptable* career = gm ? gm->careerData : nullptr;
    if (!career || !career->league) {
        mw::Log::Error("Team list: no career league to list");
        list->Relayout();
        return;
    }
    if (!teamButton) {
        mw::Log::Error("Team list: no team-button template");
        return;
    }
    const TeamList& teams = career->league->teams;
    for (size_t i = 0; i < teams.size(); ++i) {
        const TeamsScriptable& team = *teams[i];
        TeamButton& b = list->AddRow(teamButton);
        b.SetButtonProperties(ArtCache::Crest(team.logo, kCrestPixels), team.teamName, team.defense, team.midrange,
                              team.attack);
        // EnableTeam looks this index up in the league the career holds at the press, so the rows
        // must be rebuilt whenever that league changes.
        b.teamIndex = static_cast<int>(i);
        if (b.colorStripe) b.colorStripe->SetColor(team.teamColor);
    }
    list->ScrollToTop();
}

std::vector<TeamButton*> SelectTeam::buttons() const {
    std::vector<TeamButton*> out;
    const mw::ui::ScrollList* list = teamButtonParentNormalTransform.get();
    if (!list) return out;
    // Rows without a TeamButton are left out, so a position in the result need not equal the row
    // number.
    for (size_t i = 0; i < list->rowCount(); ++i)
        if (mw::ui::RectTransform* row = list->GetRow(i))
            if (TeamButton* b = row->gameObject().GetComponent<TeamButton>()) out.push_back(b);
    return out;
}
