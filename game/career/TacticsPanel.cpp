// The tactics panel: the cycling team-tactic button and the tactic groups.
#include <string>

#include "game/career/CareerPanelParts.h"
#include "game/career/CareerPanels.h"
#include "game/career/CareerRecords.h"
#include "game/career/TacticButtonController.h"
#include "game/career/TacticManager.h"
#include "game/career/TacticParentController.h"
#include "game/career/TacticsMenuController.h"
#include "game/core/FollowLanguage.h"

using namespace mw::ui;
using namespace CareerPanelParts;

namespace {

// Sizes the label table in MakeTacticsPanel and numbers the groups from 0. SelectTactic stores
// nothing for a group beyond the career's tacticNumbers, so that list has to cover this count.
constexpr int kTacticGroups = 3;
constexpr float kHeaderHeight = 150.0f;
constexpr float kOptionHeight = 130.0f;
constexpr float kGroupPad = 16.0f;
// Two options with a pad above, between and below them: 2 * 130 + 3 * 16 = 308.
constexpr float kGroupHeight = 2 * kOptionHeight + 3 * kGroupPad;
constexpr float kGroupGap = 36.0f;

// Fills the given slot with one option button whose press runs SelectTactic, storing `number` at
// index `group` of the career's tacticNumbers. The caption starts empty and is handed out through
// `label`, so that the menu can write its word later. The caller still has to set
// tacticPrentController; without it a press would leave the other option's tick showing.
TacticButtonController& BuildOption(mw::Transform* parent, const char* name, int group, int number,
                                    mw::Ref<mw::ui::Text>& label) {
    Button& button = CreateButton(parent, "", name);
    static_cast<RectTransform&>(button.transform()).Stretch();
    auto& option = button.gameObject().AddComponent<TacticButtonController>();
    option.whichTacticGroup = group;
    option.tacticNumber = number;
    option.backImage = button.gameObject().GetComponent<Image>();

    // One line, shrunk to fit: a long single word must not be split.
    Text* caption = ButtonLabel(button);
    caption->rectTransform().Stretch(40, 12, 120, 12);
    caption->SetFontSize(50.0f);
    caption->SetBestFit(true, 22.0f, 50.0f);
    caption->SetAlignment(mw::TextAlign::Left);
    label = caption;

    Image& tick = CreateImage(&button.transform(), "TickImage");
    tick.rectTransform().Place({1, 0.5f}, {-28, 0}, {76, 76});
    tick.SetColor(mw::Color::Green());
    // Half of the 76 side, which rounds the square into a disc.
    tick.SetCornerRadius(38.0f);
    // Keeps the tick out of hit testing, so a press over it is left to the button beneath.
    tick.SetRaycastTarget(false);
    Image& mark = MenuLook::Picture(&tick.rectTransform(), CareerIcons::Get(CareerIcons::Kind::Tick, 96), "Icon", 8);
    mark.SetColor(mw::Color::Hex(0x0b1a33));
    // The mark is a child of the tick, so switching this one object shows or hides both.
    option.tickImage = &tick.gameObject();

    button.onClick.AddListener(option, &TacticButtonController::SelectTactic);
    return option;
}

// Builds one card with its two options and ties them to a shared controller. `first` and `second`
// are filled with the options' captions.
TacticParentController& BuildGroup(mw::Transform* parent, int group, mw::Ref<mw::ui::Text>& first,
                                   mw::Ref<mw::ui::Text>& second) {
    // Cards are 308 + 36 = 344 apart below the header: group 0 starts at 150 + 36 = 186, group 1
    // at 530 and group 2 at 874.
    const float top = kHeaderHeight + kGroupGap + static_cast<float>(group) * (kGroupHeight + kGroupGap);
    RectTransform& rt = CreateBand(parent, "TacticGroup" + std::to_string(group), top, kGroupHeight);
    Image& back = rt.gameObject().AddComponent<Image>();
    back.SetColor(kRowColorAlt);
    back.SetCornerRadius(UiTheme::kPanelRadius);
    auto& controller = rt.gameObject().AddComponent<TacticParentController>();
    controller.whichTacticGroup = group;

    // The two options one above the other, each the card's full width.
    RectTransform& left = CreateBand(&rt, "FirstSlot", kGroupPad, kOptionHeight, kGroupPad, kGroupPad);
    // Starts one option and two pads down, at 2 * 16 + 130 = 162.
    RectTransform& right = CreateBand(&rt, "SecondSlot", 2 * kGroupPad + kOptionHeight, kOptionHeight, kGroupPad, kGroupPad);
    // The numbers 0 and 1 have to agree with TacticParentController::Start, which ticks the first
    // option for 0 and the second for anything else.
    TacticButtonController& a = BuildOption(&left, "FirstTacticButton", group, 0, first);
    TacticButtonController& b = BuildOption(&right, "SecondTacticButton", group, 1, second);
    // The links run both ways: a pressed option clears the group's ticks through its controller,
    // and the controller reaches the options to clear them and to tick the stored one.
    a.tacticPrentController = &controller;
    b.tacticPrentController = &controller;
    controller.firstTacticButton = &a;
    controller.secondTacticButton = &b;
    return controller;
}

}  // namespace

// Makes the team-tactic button, stretched over its parent, and gives its manager the three looks
// to cycle through.
static TacticManager& MakeTacticButton(mw::Transform* parent) {
    Button& button = CreateButton(parent, "", "TacticButton");
    auto& rt = static_cast<RectTransform&>(button.transform());
    rt.Stretch();
    auto& manager = button.gameObject().AddComponent<TacticManager>();
    manager.bothColor = mw::Color::Hex(0x2f6fd8);
    manager.attackColor = mw::Color::Hex(0xd8493f);
    manager.defenseColor = mw::Color::Hex(0x1f9e8a);
    manager.bothSprite = CareerIcons::Get(CareerIcons::Kind::Midfield);
    manager.attackSprite = CareerIcons::Get(CareerIcons::Kind::Attack);
    manager.defenseSprite = CareerIcons::Get(CareerIcons::Kind::Defence);

    Image* back = button.gameObject().GetComponent<Image>();
    // The colour here and the icon below match currentTactic's initial value, both, because the
    // manager paints them only on a press.
    back->SetColor(manager.bothColor);
    manager.tacticButtonImage = back;

    Image& icon = CreateImage(&rt, "TacticImage");
    icon.rectTransform().Place({0, 0.5f}, {30, 0}, {100, 100});
    icon.SetSprite(manager.bothSprite);
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    manager.tacticImmage = &icon;

    Text* caption = ButtonLabel(button);
    caption->rectTransform().Stretch(150, 12, 150, 12);
    caption->SetFontSize(60.0f);
    caption->SetBestFit(true, 24.0f, 60.0f);
    manager.tacticText = caption;
    FollowLanguage(*caption, [caption] { caption->SetText(CareerRecords::Word(&LanguageSystem::tactic)); });

    button.onClick.AddListener(manager, &TacticManager::ChangeTactic);
    return manager;
}

// Lays out the header with the team-tactic button and the groups below it, and returns the menu
// component that owns the option labels.
static TacticsMenuController& MakeTacticsPanel(mw::Transform* parent) {
    Panel& root = CreatePanel(parent, "TacticsPanel");
    root.rectTransform().Stretch();
    auto& menu = root.gameObject().AddComponent<TacticsMenuController>();
    RectTransform& inner = CreateBox(&root.rectTransform(), "Inner", {0, 0}, {1, 1}, kMargin, kMargin, kMargin, kMargin);

    RectTransform& header = CreateBand(&inner, "Header", 0, kHeaderHeight);
    MakeTacticButton(&header);

    // Row g belongs to group g and the column is the option's number: labels[1][1] is dribbling,
    // stored as 1 at index 1 of tacticNumbers. The entries point at the menu's own fields, so
    // BuildGroup fills those directly.
    mw::Ref<mw::ui::Text>* labels[kTacticGroups][2] = {{&menu.transitionTactic, &menu.offensiveTactic},
                                                       {&menu.longPass, &menu.dribbling},
                                                       {&menu.longShoot, &menu.crossBall}};
    for (int g = 0; g < kTacticGroups; ++g) BuildGroup(&inner, g, *labels[g][0], *labels[g][1]);
    return menu;
}

TacticsMenuController& BuildTacticsPanel(mw::Transform* parent) {
    // Built as one prefab, so the components wake only once every reference is set.
    return mw::Instantiate<TacticsMenuController>(MakeTacticsPanel, parent);
}

// Gives the same button on its own, without the panel or the groups, filling whatever parent is
// passed.
TacticManager& BuildTacticButton(mw::Transform* parent) {
    // Built as one prefab, so the components wake only once every reference is set.
    return mw::Instantiate<TacticManager>(MakeTacticButton, parent);
}
