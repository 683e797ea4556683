// The transfer panel: line tabs, the open line's power, the budget and the three offer lists.
#include <string>

#include "game/art/ArtCache.h"
#include "game/career/CareerPanelParts.h"
#include "game/career/CareerPanels.h"
#include "game/career/CareerRecords.h"
#include "game/career/PlayerButtonController.h"
#include "game/career/TransferPanelController.h"
#include "game/career/TransferPlayerController.h"
#include "game/core/FollowLanguage.h"
#include "game/data/ContentStore.h"

using namespace mw::ui;
using namespace CareerPanelParts;

namespace {

// Side of the square face disc; half of it, 98, is the corner radius that makes it a circle, and
// the text column is measured from it too.
constexpr float kFaceSize = 196.0f;
constexpr float kBuyWidth = 230.0f;

// Lays out one offer row and hands the widgets that change to its PlayerButtonController. Name and
// price start empty and the rating at 0: AdjustTransferWindow fills them later through
// SetPlayerButtonController, so the row knows its line but not its player here.
PlayerButtonController& BuildPlayerRow(mw::Transform* parent, PlayerType type) {
    RectTransform& rt = CreateUIObject("PlayerRow", parent);
    // The height has to stay kRowHeight, because AdjustTransferWindow sizes the scrolling content
    // as that height times the rows shown.
    rt.SetSizeDelta({0, TransferPlayerController::kRowHeight});
    auto& row = rt.gameObject().AddComponent<PlayerButtonController>();
    row.playerType = type;

    Image& back = MenuLook::Card(&rt, "Back", kRowColor, 28.0f);
    back.rectTransform().Stretch(0, 8, 0, 8);

    Image& faceBack = CreateImage(&rt, "FaceBack");
    faceBack.rectTransform().Place({0, 0.5f}, {20, 0}, {kFaceSize, kFaceSize});
    faceBack.SetColor(mw::Color::Hex(0x2b4a86));
    faceBack.SetCornerRadius(kFaceSize / 2);
    faceBack.SetRaycastTarget(false);
    Image& face = CreateImage(&faceBack.rectTransform(), "Face");
    face.rectTransform().Stretch(6, 6, 6, 6);
    // The face is inset by 6 on each side, 184 across, so a radius of 92 keeps it round and
    // concentric with the disc behind.
    face.SetCornerRadius(kFaceSize / 2 - 6);
    face.SetRaycastTarget(false);
    row.playerFace = &face;

    // The text starts at 240: margin 20, face 196, gap 24. It ends 270 short of the right edge:
    // the button's 230, its margin 24 and a gap of 16.
    const float textLeft = 20 + kFaceSize + 24;
    const float textRight = kBuyWidth + 40;
    RectTransform& name = CreateBox(&rt, "Name", {0, 0}, {1, 0}, textLeft, 34, textRight, 0);
    // Both vertical anchors lie on the same edge, so the offsets alone give the height: from 34 to
    // 130, 96 units. The rating band below does the same from 150 to 214, which stays inside the
    // 255 of the row.
    name.SetOffsetMax({-textRight, 34 + 96});
    row.playerNameText = &MenuLook::FitText(&name, "", 44.0f, "NameText", true, mw::TextAlign::Left);

    // Rating: a bar filled to rating / 100 with the number beside it.
    RectTransform& rating = CreateBox(&rt, "Rating", {0, 0}, {1, 0}, textLeft, 150, textRight, 0);
    rating.SetOffsetMax({-textRight, 150 + 64});
    Image& barBack = CreateImage(&rating, "RatingBack");
    // The 100 kept free on the right holds the 90-wide number box and a gap of 10.
    barBack.rectTransform().Stretch(0, 14, 100, 14);
    barBack.SetColor(UiTheme::kSliderBack);
    barBack.SetCornerRadius(18.0f);
    barBack.SetRaycastTarget(false);
    Image& bar = CreateImage(&barBack.rectTransform(), "RatingFill");
    bar.rectTransform().Stretch();
    bar.SetType(ImageType::Filled);
    bar.SetFillMethod(FillMethod::Horizontal);
    bar.SetColor(UiTheme::kSliderFill);
    bar.SetCornerRadius(18.0f);
    bar.SetRaycastTarget(false);
    row.ratingImage = &bar;
    RectTransform& ratingNumber = CreateBox(&rating, "RatingNumber", {1, 0}, {1, 1}, -90, 0, 0, 0);
    row.ratingText = &MenuLook::FitText(&ratingNumber, "0", 44.0f, "RatingText");

    // The buy button carries the price, so a price out of reach reads red on a dead button.
    Button& buy = CreateButton(&rt, "", "TransferButton");
    static_cast<RectTransform&>(buy.transform()).Place({1, 0.5f}, {-24, 0}, {kBuyWidth, 150});
    buy.gameObject().GetComponent<Image>()->SetColor(mw::Color::Hex(0x2f6fd8));
    Text* price = ButtonLabel(buy);
    price->SetFontSize(50.0f);
    price->SetBestFit(true, 22.0f, 50.0f);
    row.priceText = price;
    row.transferButton = &buy;
    buy.onClick.AddListener(row, &PlayerButtonController::TransferButton);
    buy.onRefusedClick.AddListener(row, &PlayerButtonController::RefusedTransfer);
    return row;
}

// One line's list: a row for every player record of the line.
TransferPlayerController& BuildLine(mw::Transform* parent, const char* name, TransferLine* line, PlayerType type) {
    ScrollList& list = FillList(parent, name, 0);
    // The controller sits on the list's own object, which the panel shows and hides as the line's
    // players parent.
    auto& controller = list.gameObject().AddComponent<TransferPlayerController>();
    controller.contentImageTransform = list.content();
    // Behind the rows: a faded trophy for a line that is already the best on the market.
    RectTransform& marker = CreateUIObject("TopOfTheMarket", &list.transform());
    marker.Place({0.5f, 0.0f}, {0, 120}, {300, 300});
    marker.SetSiblingIndex(0);
    Image& trophy = CreateImage(&marker, "Trophy");
    trophy.rectTransform().Stretch();
    trophy.SetSprite(ArtCache::Icon(IconArt::Kind::Trophy, 256, mw::Color::White()));
    trophy.SetColor(mw::Color(1, 1, 1, 0.18f));
    trophy.SetPreserveAspect(true);
    trophy.SetRaycastTarget(false);
    marker.gameObject().SetActive(false);
    controller.emptyMarker = &marker.gameObject();
    // Without content the line is null: players and buttons stay empty, and AdjustTransferWindow
    // then shows the marker, as no row was counted.
    if (line) {
        controller.startingRating = line->startingRating;
        controller.startingPrice = line->startingPrice;
        for (auto& player : line->players) {
            // Borrowed pointers: the line keeps the records, so they must outlive this controller.
            // Record and row are added in the same step because AdjustTransferWindow pairs them by
            // index.
            controller.players.push_back(player.get());
            controller.buttons.emplace_back(&BuildPlayerRow(list.content(), type));
        }
    }
    return controller;
}

}  // namespace

// Stacks the panel from the top with gaps of 14: head 0 to 100, tabs 114 to 244, line info 258 to
// 378, lists from 392 to the bottom. Changing one height means moving those below it. The
// controller gets its references here; its texts and rows are filled afterwards.
static TransferPanelController& MakeTransferPanel(mw::Transform* parent) {
    Panel& root = CreatePanel(parent, "TransferPanel");
    root.rectTransform().Stretch();
    auto& panel = root.gameObject().AddComponent<TransferPanelController>();
    RectTransform& inner = CreateBox(&root.rectTransform(), "Inner", {0, 0}, {1, 1}, kMargin, kMargin, kMargin, kMargin);

    // Title on the left, budget on the right.
    RectTransform& head = CreateBand(&inner, "Head", 0, 100, 12, 12);
    RectTransform& titleBox = CreateBox(&head, "TitleBox", {0, 0}, {0.5f, 1}, 0, 0, 8, 0);
    Text& title = MenuLook::FitText(&titleBox, "", 60.0f, "TransferText", false, mw::TextAlign::Left);
    panel.transferText = &title;
    // The title is both owner and target, so the listener lasts as long as the text it writes.
    // This runs on a language change; the first text comes from the controller's Start.
    FollowLanguage(title, [&title] { title.SetText(CareerRecords::Word(&LanguageSystem::transfer)); });
    // The budget in a pill: coin, then the amount.
    RectTransform& budgetBox = CreateBox(&head, "BudgetBox", {0.5f, 0}, {1, 1}, 8, 6, 0, 6);
    Image& pill = budgetBox.gameObject().AddComponent<Image>();
    pill.SetColor(kRowColorAlt);
    pill.SetCornerRadius(44.0f);
    pill.SetRaycastTarget(false);
    Image& coin = CreateImage(&budgetBox, "Coin");
    coin.rectTransform().Place({0, 0.5f}, {12, 0}, {70, 70});
    coin.SetSprite(ArtCache::Icon(IconArt::Kind::Coin, 128, mw::Color::Hex(0xf5c542)));
    coin.SetPreserveAspect(true);
    coin.SetRaycastTarget(false);
    RectTransform& budgetTextBox = CreateBox(&budgetBox, "BudgetTextBox", {0, 0}, {1, 1}, 96, 4, 24, 4);
    panel.budgetText = &MenuLook::FitText(&budgetTextBox, "", 52.0f, "BudgetText");

    panel.defSprite = CareerIcons::Get(CareerIcons::Kind::Defence);
    panel.bothSprite = CareerIcons::Get(CareerIcons::Kind::Midfield);
    panel.attackSprite = CareerIcons::Get(CareerIcons::Kind::Attack);

    RectTransform& tabs = CreateBand(&inner, "Tabs", 114, 130);
    // Index 0, 1 and 2 mean defence, midfield and attack in the icons, the names and the listeners
    // below, so the order must agree throughout.
    Button* tabButtons[3];
    const std::shared_ptr<const mw::Texture> tabIcons[3] = {panel.defSprite, panel.bothSprite, panel.attackSprite};
    const char* tabNames[3] = {"DefButton", "MidButton", "AtackButton"};
    for (int i = 0; i < 3; ++i) {
        const float x0 = static_cast<float>(i) / 3.0f, x1 = static_cast<float>(i + 1) / 3.0f;
        // Each tab takes a third of the width, and the inner sides give up 8 units: 16 lie between
        // neighbours while the outer tabs reach the band's edges.
        RectTransform& slot = CreateBox(&tabs, std::string(tabNames[i]) + "Slot", {x0, 0}, {x1, 1}, i == 0 ? 0 : 8, 0,
                                  i == 2 ? 0 : 8, 0);
        tabButtons[i] = &TabButton(&slot, tabNames[i], tabIcons[i]);
        static_cast<RectTransform&>(tabButtons[i]->transform()).Stretch();
    }
    panel.defButton = tabButtons[0];
    panel.midButton = tabButtons[1];
    panel.atackButton = tabButtons[2];
    tabButtons[0]->onClick.AddListener(panel, &TransferPanelController::OnDefButtonClicked);
    tabButtons[1]->onClick.AddListener(panel, &TransferPanelController::OnMidButtonClicked);
    tabButtons[2]->onClick.AddListener(panel, &TransferPanelController::OnAtackButtonClicked);

    // The open line: its icon and its power.
    RectTransform& info = CreateBand(&inner, "LineInfo", 258, 120);
    MenuLook::Card(&info, "Back", kRowColorAlt, 28.0f);
    Image& typeImage = CreateImage(&info, "TransferTypeImage");
    typeImage.rectTransform().Place({0.5f, 0.5f}, {-70, 0}, {96, 96});
    typeImage.SetPreserveAspect(true);
    typeImage.SetRaycastTarget(false);
    panel.transferTypeImage = &typeImage;
    RectTransform& power = CreateUIObject("TeamPower", &info);
    power.Place({0.5f, 0.5f}, {70, 0}, {180, 110});
    panel.teamPowerText = &MenuLook::FitText(&power, "0", 84.0f, "TeamPowerText");

    // The three offers share one area; one is shown at a time.
    RectTransform& lists = CreateBox(&inner, "Lists", {0, 0}, {1, 1}, 0, 392, 0, 0);
    // With no content loaded the market is null and so are the three lines, which still gives the
    // controller valid, empty lists to work with.
    TransferMarket* market = Content().IsLoaded() ? &Content().Transfers() : nullptr;
    TransferPlayerController& def =
        BuildLine(&lists, "DefPlayersParent", market ? &market->defense : nullptr, PlayerType::defense);
    TransferPlayerController& mid = BuildLine(&lists, "MidPlayersParent", market ? &market->mid : nullptr, PlayerType::mid);
    TransferPlayerController& atk =
        BuildLine(&lists, "AtackPlayersParent", market ? &market->attack : nullptr, PlayerType::attack);
    panel.defensePlayerController = &def;
    panel.midPlayerController = &mid;
    panel.attackPlayerController = &atk;
    panel.defPlayersParent = &def.gameObject();
    panel.midPlayersParent = &mid.gameObject();
    panel.atackPlayersParent = &atk.gameObject();
    // Defence stays open to match Start, which opens that tab. The hidden lists can still be
    // refilled, since the panel calls their controllers directly.
    mid.gameObject().SetActive(false);
    atk.gameObject().SetActive(false);
    return panel;
}

TransferPanelController& BuildTransferPanel(mw::Transform* parent) {
    // Built as one prefab, so the components wake only once every reference is set.
    return mw::Instantiate<TransferPanelController>(MakeTransferPanel, parent);
}
