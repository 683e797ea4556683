/*
 * Opens the career transfer screen over a started career and drives it mostly by taps, checking
 * what it shows and what a purchase leaves in the career, the slot file and the overview callback.
 * A test starts a career, sets the line powers and the budget, and opens the panel last, because
 * the offers are worked out from those numbers. Tests that build several panels destroy each one
 * before the next. The expected figures rest on one rule: by default a 95 costs 250, and each
 * rating point below that costs 10 less.
 */
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "game/career/CareerPanels.h"
#include "game/career/PlayerButtonController.h"
#include "game/career/TransferPanelController.h"
#include "game/career/TransferPlayerController.h"
#include "game/data/PlayerScriptable.h"
#include "game/menus/SaveNotice.h"
#include "tests/game/career/CareerPanelFixture.h"

namespace {

using careertest::CareerPanelTest;

// Holds the current panel and the helpers that read it. The scene owns the panel, so the pointer
// is stale once a test has destroyed the object and has to be set again before it is used.
class TransferPanel : public CareerPanelTest {
protected:
    TransferPanelController* panel = nullptr;
    // Counts the panel's calls of updateNormalMenuUI. Only OpenPanel connects it, and a test that
    // opens several panels has to zero it itself.
    int overviewRefreshes = 0;

    // As the hub does: build hidden, rebuild the offers at its start, show on its button.
    void OpenPanel() {
        panel = &BuildTransferPanel(Parent());
        // Connected before the panel runs its first frame, so a refresh asked for while opening is
        // counted as well.
        panel->updateNormalMenuUI = [this] { ++overviewRefreshes; };
        panel->gameObject().SetActive(false);
        panel->InitTransferButtons();
        driver.Step();
        panel->gameObject().SetActive(true);
        driver.Step();
    }

    // Writes the career record only and tells no panel, so call it before the panel is built; the
    // number of offers follows from these powers.
    void SetLines(int def, int mid, int attack) {
        career.defPower = def;
        career.midPower = mid;
        career.attackPower = attack;
    }

    // Defence is the default branch, so every path returns a line. The panel must exist already,
    // since the line belongs to it.
    TransferPlayerController& Line(PlayerType type) {
        switch (type) {
            case PlayerType::mid: return *panel->midPlayerController;
            case PlayerType::attack: return *panel->attackPlayerController;
            default: return *panel->defensePlayerController;
        }
    }

    // The rows that are offered, top to bottom.
    static std::vector<PlayerButtonController*> Shown(TransferPlayerController& line) {
        std::vector<PlayerButtonController*> rows;
        // Keeps the order of the line's buttons and skips an empty slot or a row that is switched
        // off. The line still owns the rows, and a purchase rewrites them, so fetch the list again
        // afterwards.
        for (auto& b : line.buttons)
            if (b && b->gameObject().activeSelf()) rows.push_back(b.get());
        return rows;
    }
};

TEST_F(TransferPanel, LineOfNinetyIsOfferedFiveDearerPlayersRedWhenOutOfReach) {
    StartCareer(0);
    SetLines(90, 70, 70);
    career.budget = 230.0f;  // 250 and 240 are out of reach, 230 is exactly affordable
    OpenPanel();

    TransferPlayerController& def = Line(PlayerType::defense);
    const auto rows = Shown(def);
    ASSERT_EQ(rows.size(), 5u);
    struct Offer {
        int rating;
        float price;
        const char* priceText;
        bool buyable;
    };
    // A line of 90 is offered 95 down to 91. The prices fall by 10 a point from 250, so the 91
    // costs 250 - 4 * 10 = 210. The 230 row pins the boundary: a price equal to the budget can
    // still be paid.
    const Offer expected[] = {{95, 250, "250M", false}, {94, 240, "240M", false}, {93, 230, "230M", true},
                              {92, 220, "220M", true},  {91, 210, "210M", true}};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const PlayerButtonController& row = *rows[i];
        // Row i must show player i of the line. This is asserted, not just expected, because the
        // checks below read through the pointer.
        ASSERT_EQ(row.player, def.players[i]);
        EXPECT_EQ(row.player->rating, expected[i].rating);
        EXPECT_FLOAT_EQ(row.player->price, expected[i].price);
        EXPECT_EQ(row.ratingText->text(), std::to_string(expected[i].rating));
        // The rating bar is filled as a fraction of 100, so a 95 fills 0.95 of it.
        EXPECT_FLOAT_EQ(row.ratingImage->fillAmount(), static_cast<float>(expected[i].rating) * 0.01f);
        EXPECT_EQ(row.playerNameText->text(), def.players[i]->playerName);
        EXPECT_EQ(row.priceText->text(), expected[i].priceText);
        EXPECT_EQ(row.transferButton->interactable(), expected[i].buyable);
        // Compares two truths, so it fails both when a dear row is not red and when an affordable
        // one is.
        EXPECT_EQ(row.priceText->color() == mw::Color::Red(), !expected[i].buyable);
        EXPECT_NE(row.playerFace->sprite(), nullptr);
    }
    // The scrolled area is as tall as the rows offered; unused rows must not leave empty space
    // below them.
    EXPECT_FLOAT_EQ(def.contentImageTransform->sizeDelta().y, 5 * TransferPlayerController::kRowHeight);

    // A line of 70 is offered every player down to rating 71 (25 records: 95 to 71).
    EXPECT_EQ(Shown(Line(PlayerType::mid)).size(), 25u);
    EXPECT_EQ(Line(PlayerType::mid).players.size(), 25u);
}

TEST_F(TransferPanel, LineAtOrAboveTheStartingRatingIsOfferedNobody) {
    StartCareer(0);
    // At 95 the difference to the best player is 0, and at 96 and 120 it is negative. Both must
    // give an empty list of height 0, not a negative size.
    for (int power : {95, 96, 120}) {
        SCOPED_TRACE("power " + std::to_string(power));
        // Midfield stays at 94 as the control: 95 - 94 leaves one offer, which shows that the
        // empty lists are not caused by a panel that builds nothing.
        SetLines(power, 94, power);
        career.budget = 1000.0f;
        OpenPanel();
        for (PlayerType type : {PlayerType::defense, PlayerType::attack}) {
            EXPECT_TRUE(Shown(Line(type)).empty());
            EXPECT_FLOAT_EQ(Line(type).contentImageTransform->sizeDelta().y, 0.0f);
        }
        // One point below: only the 95 is offered.
        EXPECT_EQ(Shown(Line(PlayerType::mid)).size(), 1u);
        // The next round builds another panel under the same parent, so this one has to be gone
        // first.
        mw::DestroyImmediate(panel->gameObject());
    }
}

TEST_F(TransferPanel, OpensOnDefenceWithTitleAndShortestBudget) {
    StartCareer(0);
    SetLines(72, 75, 81);
    career.budget = 262.5f;
    // Cleared before the panel opens, so that the click checked at the end can only come from the
    // opening.
    ResetClick();
    OpenPanel();
    EXPECT_EQ(panel->transferText->text(), Content().Languages().languages[0].transfer);
    EXPECT_EQ(panel->budgetText->text(), "262.5 M");
    EXPECT_EQ(panel->teamPowerText->text(), "72");
    EXPECT_EQ(panel->transferTypeImage->sprite(), panel->defSprite);
    EXPECT_FALSE(panel->defButton->interactable());
    EXPECT_TRUE(panel->defPlayersParent->activeSelf());
    EXPECT_FALSE(panel->midPlayersParent->activeSelf());
    EXPECT_TRUE(Clicked());  // opening on the defence tab is its press
}

TEST_F(TransferPanel, BudgetAndPricesShowTheirAmountToTheCentWithoutTheFloatsNoise) {
    struct Case {
        float budget, startingPrice;
        const char* budgetText;
        const char* firstPrice;
    };
    // Amounts are rounded to two decimals and lose their trailing zeros: 12.345678 becomes 12.35,
    // 0.1f + 0.2f becomes 0.3, and 19.999 rounds up to a plain 20.
    const Case cases[] = {
        {2.1400003f, 250.0f, "2.14 M", "250M"},
        {262.5f, 2.2f - 0.05f, "262.5 M", "2.15M"},
        {0.1f + 0.2f, 1.1f * 3.0f, "0.3 M", "3.3M"},
        {4.75f, 12.345678f, "4.75 M", "12.35M"},
        {19.999f, 250.0f, "20 M", "250M"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.budgetText);
        StartCareer(0);
        SetLines(72, 75, 81);
        career.budget = c.budget;
        panel = &BuildTransferPanel(Parent());
        // The starting price has to be changed between building the panel and InitTransferButtons,
        // which is why the opening steps are written out here instead of calling OpenPanel.
        panel->defensePlayerController->startingPrice = c.startingPrice;
        panel->gameObject().SetActive(false);
        panel->InitTransferButtons();
        driver.Step();
        panel->gameObject().SetActive(true);
        driver.Step();
        EXPECT_EQ(panel->budgetText->text(), c.budgetText);
        ASSERT_FALSE(Shown(Line(PlayerType::defense)).empty());
        // The first row is the 95, which costs the starting price itself, so its text shows that
        // number with nothing taken off.
        EXPECT_EQ(Shown(Line(PlayerType::defense)).front()->priceText->text(), c.firstPrice);
        mw::DestroyImmediate(panel->gameObject());
    }
}

TEST_F(TransferPanel, APurchaseNamesThePlayerTheLineAndThePriceAndADearRowSaysWhy) {
    StartCareer(0);
    SetLines(72, 75, 90);
    // Lies between the two dearest offers: 250 is out of reach and 240 is affordable, so one
    // opened list serves both the refusal and the purchase.
    career.budget = 240.5f;
    OpenPanel();
    const LanguageSystem& l = Content().Languages().languages[0];

    // The attack line of 90 offers 95 (250, out of reach) down to 91 (210).
    Tap(*panel->atackButton);
    const auto rows = Shown(Line(PlayerType::attack));
    ASSERT_EQ(rows.size(), 5u);
    ASSERT_FALSE(rows[0]->transferButton->interactable());
    // Copied as a string, because the row may show another player once the offers are rebuilt.
    const std::string dearName = rows[0]->player->playerName;
    ResetClick();
    // The button is not interactable, yet the tap must still be answered: a failure notice that
    // gives the reason, and the click sound.
    Tap(*rows[0]->transferButton);
    ASSERT_NE(SaveNotice::Current(), nullptr);
    EXPECT_TRUE(SaveNotice::Current()->shown());
    EXPECT_EQ(SaveNotice::Current()->tone(), SaveNotice::Tone::Failure);
    EXPECT_EQ(SaveNotice::Current()->text(),
              "Not enough budget: " + dearName + " costs 250M $, you have 240.5M $.");
    EXPECT_TRUE(Clicked());
    EXPECT_EQ(career.attackPower, 90) << "nothing was bought";

    const std::string name = rows[1]->player->playerName;
    Tap(*rows[1]->transferButton);
    EXPECT_EQ(career.attackPower, 94);
    EXPECT_EQ(SaveNotice::Current()->tone(), SaveNotice::Tone::Success);
    EXPECT_EQ(SaveNotice::Current()->text(), name + " joins your " + l.attackLine + " for 240M $.");
    // The rows were rewritten after the purchase; a language change while the banner is up still
    // names the player bought.
    manager->ChanceLanguage(LanguagesEnum::Italiano);
    // The expected line is built from the copied name and the price paid, 240, so it does not
    // depend on what the rows show by now.
    EXPECT_EQ(SaveNotice::Current()->text(),
              PlayerButtonController::PurchaseLine(*manager->currentLanguage, name, PlayerType::attack, 240.0f));
    // Differs from the English sentence, which proves that the text was written anew and not just
    // left standing.
    EXPECT_NE(SaveNotice::Current()->text(), name + " joins your " + l.attackLine + " for 240M $.");
    manager->ChanceLanguage(LanguagesEnum::English);

    // In every language the banner names the player, the line and the price.
    for (int k = 0; k < kLanguageCount; ++k) {
        const LanguageSystem& lang = Content().Languages().languages[static_cast<size_t>(k)];
        SCOPED_TRACE(lang.languageName);
        const std::string lines[] = {PlayerButtonController::PurchaseLine(lang, "Zeki Kaya", PlayerType::mid, 212.5f),
                                     PlayerButtonController::TooDearLine(lang, "Zeki Kaya", 250.0f, 2.1400003f)};
        for (const std::string& line : lines) {
            EXPECT_NE(line.find("Zeki Kaya"), std::string::npos) << line;
            // A brace left in the text would mean that a placeholder of the translation was not
            // filled in.
            EXPECT_EQ(line.find('{'), std::string::npos) << line;
        }
        EXPECT_NE(lines[0].find(lang.midfieldLine), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("212.5"), std::string::npos) << lines[0];
        EXPECT_NE(lines[1].find("250"), std::string::npos) << lines[1];
        EXPECT_NE(lines[1].find("2.14"), std::string::npos) << lines[1];
    }
}

using Panel = TransferPanelController;

// Names a tab by pointers to members instead of objects, so the same three constants work for each
// new panel a test builds.
struct Tab {
    mw::Ref<mw::ui::Button> Panel::*button;
    mw::Ref<mw::GameObject> Panel::*list;
    std::shared_ptr<const mw::Texture> Panel::*icon;
};
const Tab kDef{&Panel::defButton, &Panel::defPlayersParent, &Panel::defSprite};
const Tab kMid{&Panel::midButton, &Panel::midPlayersParent, &Panel::bothSprite};
const Tab kAttack{&Panel::atackButton, &Panel::atackPlayersParent, &Panel::attackSprite};

// Exactly `open` shows its list and is the one dead (green) tab.
void ExpectOpen(const Panel& panel, const Tab& open) {
    // The open tab is recognised by its address, so callers have to pass one of the three
    // constants and not a copy of it.
    for (const Tab* tab : {&kDef, &kMid, &kAttack}) {
        const bool isOpen = tab == &open;
        EXPECT_EQ((panel.*(tab->list))->activeSelf(), isOpen);
        EXPECT_EQ((panel.*(tab->button))->interactable(), !isOpen);
    }
    EXPECT_EQ(panel.transferTypeImage->sprite(), panel.*(open.icon));
}

TEST_F(TransferPanel, TabsShowOneLineWithItsIconAndPower) {
    StartCareer(0);
    SetLines(72, 75, 81);
    career.budget = 50.0f;
    OpenPanel();
    ExpectOpen(*panel, kDef);
    // Visits each tab and comes back to defence and midfield, so a tab that was left once must
    // open again with its own power.
    const std::pair<const Tab*, const char*> presses[] = {{&kMid, "75"}, {&kAttack, "81"}, {&kDef, "72"}, {&kMid, "75"}};
    for (const auto& [tab, power] : presses) {
        ResetClick();
        Tap(*(panel->*(tab->button)));
        ExpectOpen(*panel, *tab);
        EXPECT_EQ(panel->teamPowerText->text(), power);
        EXPECT_TRUE(Clicked());
    }
}

// Buying the first (dearest) player of each line, through the real buttons.
TEST_F(TransferPanel, PurchaseRaisesTheLineTakesThePriceSavesAndRebuildsTheOffers) {
    // Ties a line to its tab, its career field and its key in the slot file. The attack key is
    // spelled differently from the field, so it cannot be derived from it.
    struct Case {
        PlayerType type;
        const Tab* tab;
        int CareerDataScriptable::*power;
        const char* savedKey;
    };
    const Case cases[] = {{PlayerType::defense, &kDef, &CareerDataScriptable::defPower, "defPower"},
                          {PlayerType::mid, &kMid, &CareerDataScriptable::midPower, "midPower"},
                          {PlayerType::attack, &kAttack, &CareerDataScriptable::attackPower, "atackPower"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.savedKey);
        StartCareer(0);
        SetLines(70, 70, 70);
        career.budget = 262.5f;
        overviewRefreshes = 0;
        OpenPanel();
        EXPECT_EQ(panel->budgetText->text(), "262.5 M");
        // Defence is open from the start and its button is dead, so only the other lines need a
        // tap to show their list.
        if (c.tab != &kDef) Tap(*(panel->*(c.tab->button)));
        const auto before = Shown(Line(c.type));
        // 95 - 70 = 25 offers, rated 95 down to 71.
        ASSERT_EQ(before.size(), 25u);

        ResetClick();
        Tap(*before[0]->transferButton);

        EXPECT_TRUE(Clicked());
        EXPECT_EQ(career.*(c.power), 95);
        for (int CareerDataScriptable::*other :
             {&CareerDataScriptable::defPower, &CareerDataScriptable::midPower, &CareerDataScriptable::attackPower})
            if (other != c.power) {
                EXPECT_EQ(career.*other, 70);
            }
        // 262.5 - 250 = 12.5, the price of the 95 taken once.
        EXPECT_FLOAT_EQ(career.budget, 12.5f);
        // The opening text drops trailing zeros, as in 262.5 M above, while the text after a
        // purchase keeps two decimals.
        EXPECT_EQ(panel->budgetText->text(), "12.50 M");
        ExpectOpen(*panel, *c.tab);
        EXPECT_EQ(panel->teamPowerText->text(), "95");
        // Opening and buying together refresh the overview once, so neither a missing nor a
        // doubled call passes.
        EXPECT_EQ(overviewRefreshes, 1);

        // The bought line offers nobody now; the others are rebuilt for the smaller budget:
        // only the 10 M player (rating 71) is still within reach.
        EXPECT_TRUE(Shown(Line(c.type)).empty());
        for (PlayerType other : {PlayerType::defense, PlayerType::mid, PlayerType::attack}) {
            if (other == c.type) continue;
            const auto rows = Shown(Line(other));
            ASSERT_EQ(rows.size(), 25u);
            // Stops one short of the end: the last row is the 71 at 10, checked on its own below,
            // and the next one up already costs 20.
            for (size_t i = 0; i + 1 < rows.size(); ++i) {
                EXPECT_FALSE(rows[i]->transferButton->interactable()) << "row " << i;
                EXPECT_EQ(rows[i]->priceText->color(), mw::Color::Red());
            }
            EXPECT_TRUE(rows.back()->transferButton->interactable());
            EXPECT_EQ(rows.back()->priceText->text(), "10M");
        }

        // Saved at once: the three powers and the budget are in the slot file.
        const auto saved = nlohmann::json::parse(SlotText())["gameData"];
        EXPECT_EQ(saved[c.savedKey].get<int>(), 95);
        EXPECT_FLOAT_EQ(saved["budget"].get<float>(), 12.5f);
        EXPECT_EQ(saved["defPower"].get<int>(), career.defPower);
        EXPECT_EQ(saved["midPower"].get<int>(), career.midPower);
        EXPECT_EQ(saved["atackPower"].get<int>(), career.attackPower);
        mw::DestroyImmediate(panel->gameObject());
    }
}

TEST_F(TransferPanel, PurchaseSurvivesLoadingTheSlotAgain) {
    StartCareer(3);
    SetLines(70, 80, 70);
    career.budget = 135.0f;
    OpenPanel();
    Tap(*panel->midButton);
    // Rows 95 to 81 cost 250 down to 110; within 135 M the dearest is the 83 at 130 M.
    const auto rows = Shown(Line(PlayerType::mid));
    // Finds row 12: 250 - 12 * 10 = 130 is the first price within 135, and 95 - 12 = 83 is its
    // rating.
    size_t first = 0;
    while (first < rows.size() && !rows[first]->transferButton->interactable()) ++first;
    ASSERT_LT(first, rows.size());
    EXPECT_EQ(rows[first]->player->rating, 83);
    // Scroll the list so that the row is on screen, as the player's drag would.
    auto* list = Line(PlayerType::mid).GetComponent<mw::ui::ScrollList>();
    ASSERT_NE(list, nullptr);
    list->SetScrollPosition(static_cast<float>(first) * TransferPlayerController::kRowHeight);
    driver.Step();
    Tap(*rows[first]->transferButton);
    ASSERT_EQ(career.midPower, 83);

    // Wipes the values in memory, the team's record included, so that the numbers checked after
    // loading can only come from the slot.
    career.midPower = 0;
    career.budget = 0;
    Team(3).midrange = 0;
    ASSERT_TRUE(json->LoadLeague());
    EXPECT_EQ(career.midPower, 83);
    EXPECT_EQ(Team(3).midrange, 83);
    // 135 - 130 = 5 is left after the purchase.
    EXPECT_FLOAT_EQ(career.budget, 5.0f);
}

TEST_F(TransferPanel, TextsFitInEveryLanguage) {
    StartCareer(0);
    SetLines(88, 70, 79);
    career.budget = 215.5f;
    for (int language = 0; language < kLanguageCount; ++language) {
        // Chosen before the panel is built, so its texts are laid out in this language from the
        // start.
        manager->currentLanguage = &Content().Languages().languages[static_cast<size_t>(language)];
        const std::string tag = std::to_string(language);
        panel = &BuildTransferPanel(HubArea());
        panel->InitTransferButtons();
        driver.Step();
        ExpectTextsFit(panel->gameObject(), "defence, language " + tag);
        Shoot("transfer_defence_" + tag);
        Tap(*panel->midButton);
        ExpectTextsFit(panel->gameObject(), "midfield, language " + tag);
        Shoot("transfer_mid_" + tag);
        mw::DestroyImmediate(panel->gameObject());
    }
    // After a purchase the budget has two decimals and can run long.
    career.budget = 9999.99f;
    // Given before the panel is built, so that the rows are filled with the long names.
    GiveLongNames();
    panel = &BuildTransferPanel(HubArea());
    panel->InitTransferButtons();
    driver.Step();
    Tap(*panel->atackButton);
    Tap(*panel->attackPlayerController->buttons[0]->transferButton);
    // 9999.99 - 250 = 9749.99. The first button of the attack line is again the 95, since that
    // line stands at 79.
    EXPECT_EQ(panel->budgetText->text(), "9749.99 M");
    ExpectTextsFit(panel->gameObject(), "after a purchase");
    Shoot("transfer_after_purchase");
    mw::DestroyImmediate(panel->gameObject());

    // A larger, taller phone: the same layout, scaled, with nothing cut off.
    mw::Screen::SetSize(1080, 2400);
    manager->currentLanguage = &Content().Languages().languages[2];
    panel = &BuildTransferPanel(HubArea());
    panel->InitTransferButtons();
    driver.Step();
    ExpectTextsFit(panel->gameObject(), "1080 x 2400");
    Shoot("transfer_large");
}

}  // namespace
