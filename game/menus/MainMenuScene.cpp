// The main menu hub (scene 8): the home panel, the league, tactics and transfer panels, the
// week's preview and results, the end-of-season summary and the options, switched by the main
// button row. Persistent services come from scene 0; the hub brings none of its own.
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "game/art/ArtCache.h"
#include "game/career/CareerIcons.h"
#include "game/career/CareerPanels.h"
#include "game/career/EndOfSeasonController.h"
#include "game/career/StandingsOrFixtureManager.h"
#include "game/career/TacticsMenuController.h"
#include "game/career/TransferPanelController.h"
#include "game/core/BackControl.h"
#include "game/core/GameManager.h"
#include "game/core/FollowLanguage.h"
#include "game/match/PreviewMatchMenuController.h"
#include "game/match/PreviewMatchPanel.h"
#include "game/menus/MainButtonsController.h"
#include "game/menus/MainMenuUiController.h"
#include "game/menus/ManinMenuSceneManager.h"
#include "game/menus/MenuLook.h"
#include "game/menus/MenuScenes.h"
#include "game/menus/NormalMenuController.h"
#include "game/menus/OptionsMenuController.h"
#include "game/menus/SaveNotice.h"

using namespace mw::ui;

namespace {

constexpr mw::Color kAccent = mw::Color::Hex(0x23a455);  // the buttons that lead on
constexpr mw::Color kSubtle = mw::Color(1, 1, 1, 0.65f);
constexpr mw::Color kGold = mw::Color::Hex(0xf5c542);

constexpr float kMargin = 30.0f;
// The band inside it starts 30 below the top and is 140 tall, so it ends at 170, 20 units above
// the panels.
constexpr float kTopBar = 190.0f;     // height of the bar with exit, name and options
// The button rows sit 40 above the bottom edge and are 160 tall, so they end 30 units short of the
// panels.
constexpr float kBottomBar = 230.0f;  // height of the button row area

// A text filling its parent less side insets that shrinks until it fits.
Text& FitText(mw::Transform* parent, float size, std::string name, mw::TextAlign align = mw::TextAlign::Center,
              float left = 0, float right = 0) {
    Text& text = CreateFitText(parent, "", size, 18.0f, std::move(name));
    text.rectTransform().Stretch(left, 0, right, 0);
    text.SetAlignment(align);
    return text;
}

// A picture of fixed size centred at `y` units below the top of its parent.
Image& Picture(mw::Transform* parent, std::string name, float y, float size, float radius = 0) {
    Image& image = CreateImage(parent, std::move(name));
    image.rectTransform().Place({0.5f, 0}, {0, y}, {size, size});
    // With the pivot on the top edge, `y` is the distance to the picture's top and not to its
    // middle: a crest of 400 at 30 covers 30 to 430.
    image.rectTransform().SetPivot({0.5f, 0});
    image.SetPreserveAspect(true);
    image.SetCornerRadius(radius);
    // Pictures are decoration and take no pointer hits, so they cannot swallow a press meant for
    // something beneath them.
    image.SetRaycastTarget(false);
    return image;
}

// A crest on a disc of the team's colour: the colour is the accent, the crest stays readable.
Image& CrestOnDisc(mw::Transform* parent, std::string name, float y, float size, mw::Ref<Image>& disc) {
    // Three nested images: the coloured disc, a pale ring and the crest. For a size of 400 the
    // ring is inset by 20 to 360 and the crest by a further 40 to 280. The crest is returned and
    // the disc handed out through `disc`, because the controllers keep the two in separate fields.
    Image& back = Picture(parent, name + "Disc", y, size, size / 2);
    // Picture switched this on for sprites; the disc is a plain colour that has to fill its whole
    // square.
    back.SetPreserveAspect(false);
    disc = &back;
    MenuLook::OutlineTeamColour(back, 6.0f);
    Image& ring = CreateImage(&back.rectTransform(), name + "Ring");
    ring.rectTransform().Stretch(size * 0.05f, size * 0.05f, size * 0.05f, size * 0.05f);
    ring.SetColor(mw::Color(1, 1, 1, 0.92f));
    // Half the ring's width (0.45 of the size against a width of 0.9), which makes the rounded
    // square a circle.
    ring.SetCornerRadius(size * 0.45f);
    ring.SetRaycastTarget(false);
    Image& crest = CreateImage(&ring.rectTransform(), name);
    crest.rectTransform().Stretch(size * 0.1f, size * 0.1f, size * 0.1f, size * 0.1f);
    crest.SetPreserveAspect(true);
    crest.SetRaycastTarget(false);
    return crest;
}

// A rounded button whose label shrinks to fit; `label` receives the caption text.
Button& HubButton(mw::Transform* parent, std::string name, const mw::Color& color, mw::Ref<Text>* label = nullptr) {
    // The caption starts empty; the words come later from the code that holds `label`, which can
    // then write them again for another language.
    Button& button = CreateButton(parent, "", std::move(name));
    if (Image* back = button.GetComponent<Image>()) back->SetColor(color);
    if (Text* caption = ButtonLabel(button)) {
        caption->rectTransform().Stretch(10, 10, 10, 10);
        // ShareFittedSize later reads the lower bound of 18 back through minSize and changes just
        // the upper one, so a caption in a shared row can still shrink down to 18.
        caption->SetBestFit(true, 18.0f, 54.0f);
        caption->SetFontSize(54.0f);
        if (label) *label = caption;
    }
    return button;
}

// ---- home panel ------------------------------------------------------------------------

// One line of the overview: a rounded row with its text, and room on the left for a picture.
Text& InfoRow(mw::Transform* parent, std::string name, float top, float height, float pictureRoom) {
    // The text is returned, not the row. A caller that wants a picture in the row reaches it
    // through the text's parent, so the text must stay a direct child of the row.
    RectTransform& row = CreateBand(parent, std::move(name), top, height);
    MenuLook::Card(&row, "Back", MenuLook::kCard, 30.0f);
    // The picture's room is added to a base inset of 36. The finance row's 96 starts its text at
    // 132, clear of a coin that ends at 114; the next match's 110 starts it at 146, clear of a
    // disc that ends at 134.
    return FitText(&row, 54.0f, "Text", mw::TextAlign::Left, 36 + pictureRoom, 30);
}

// Lays out the home panel and stores its parts in the controller, leaving the texts and crests
// empty for UpdateNormalMenuUI. All heights are fixed distances from the top of the inner box:
// crest 30 to 430, name 450 to 570, powers 610 to 900, then the four rows. Making one part taller
// means moving everything below it.
NormalMenuController& BuildNormalMenu(mw::Transform* parent) {
    Panel& panel = CreatePanel(parent, "NormalMenu");
    auto& menu = panel.gameObject().AddComponent<NormalMenuController>();
    RectTransform& inner = CreateBox(&panel.rectTransform(), "Inner", {0, 0}, {1, 1}, kMargin, kMargin, kMargin, kMargin);

    Image& crest = CrestOnDisc(&inner, "Logo", 30, 400, menu.teamColorImage);
    menu.logo = &crest;
    RectTransform& name = CreateBand(&inner, "TeamName", 450, 120, 10, 10);
    menu.teamNameText = &FitText(&name, 76.0f, "TeamNameText");

    // The three line powers, each under its line's icon.
    RectTransform& powers = CreateBand(&inner, "Powers", 610, 290);
    // The three arrays are read with the same index, so their order must agree: defence, midfield,
    // attack from left to right.
    const CareerIcons::Kind icons[3] = {CareerIcons::Kind::Defence, CareerIcons::Kind::Midfield,
                                        CareerIcons::Kind::Attack};
    const char* names[3] = {"DefPow", "MidPow", "AtackPow"};
    mw::Ref<Text>* texts[3] = {&menu.defPowText, &menu.midPowText, &menu.atackPowText};
    for (int i = 0; i < 3; ++i) {
        const float x0 = static_cast<float>(i) / 3.0f, x1 = static_cast<float>(i + 1) / 3.0f;
        // The outer tiles touch the row's edges and neighbours lie 24 apart. On a row 900 wide the
        // outer tiles get 288 units and the middle one, inset on both sides, 276.
        RectTransform& tile = CreateBox(&powers, names[i], {x0, 0}, {x1, 1}, i == 0 ? 0 : 12, 0, i == 2 ? 0 : 12, 0);
        MenuLook::Card(&tile, "Back", MenuLook::kCardAlt, 30.0f);
        Image& icon = Picture(&tile, "Icon", 30, 110);
        icon.SetSprite(CareerIcons::Get(icons[i]));
        icon.SetColor(kSubtle);
        RectTransform& value = CreateBand(&tile, "Value", 150, 115, 10, 10);
        *texts[i] = &FitText(&value, 100.0f, std::string(names[i]) + "Text");
    }

    // A step of 190 with rows of 160 leaves gaps of 30; the fourth row starts at 1520 and ends at
    // 1680.
    constexpr float kRowHeight = 160.0f, kRowStep = 190.0f, kFirstRow = 950.0f;
    menu.seasonAndWeekText = &InfoRow(&inner, "SeasonAndWeek", kFirstRow, kRowHeight, 0);
    menu.posText = &InfoRow(&inner, "Position", kFirstRow + kRowStep, kRowHeight, 0);
    menu.financeText = &InfoRow(&inner, "Finance", kFirstRow + 2 * kRowStep, kRowHeight, 96);
    if (auto* row = menu.financeText->transform().parent()) {
        Image& coin = CreateImage(row, "Coin");
        coin.rectTransform().Place({0, 0.5f}, {30, 0}, {84, 84});
        coin.rectTransform().SetPivot({0, 0.5f});
        coin.SetSprite(ArtCache::Icon(IconArt::Kind::Coin, 128, kGold));
        coin.SetPreserveAspect(true);
        coin.SetRaycastTarget(false);
    }
    menu.nextMatchText = &InfoRow(&inner, "NextMatch", kFirstRow + 3 * kRowStep, kRowHeight, 110);
    if (auto* row = menu.nextMatchText->transform().parent()) {
        Image& logoBack = CreateImage(row, "NextMatchLogoBack");
        logoBack.rectTransform().Place({0, 0.5f}, {24, 0}, {110, 110});
        logoBack.rectTransform().SetPivot({0, 0.5f});
        logoBack.SetColor(mw::Color(1, 1, 1, 0.92f));
        // Half of the 110 units, so the back is a disc. The logo inside is inset by 12 on every
        // side and gets 86.
        logoBack.SetCornerRadius(55.0f);
        logoBack.SetRaycastTarget(false);
        Image& logo = CreateImage(&logoBack.rectTransform(), "NextMatchLogo");
        logo.rectTransform().Stretch(12, 12, 12, 12);
        logo.SetPreserveAspect(true);
        logo.SetRaycastTarget(false);
        menu.nextMatchLogo = &logo;
    }
    return menu;
}

// ---- end of season ---------------------------------------------------------------------

EndOfSeasonController& BuildEndOfSeasonMenu(mw::Transform* parent) {
    // Built like the home panel, with fixed distances from the top: trophy 30 to 200, title 220 to
    // 350, crest 380 to 700, name 720 to 830. The four rows follow from 870 in steps of 172, so
    // the last one ends at 1536. The words are written by the controller's WriteTexts.
    Panel& panel = CreatePanel(parent, "EndOfSeasonMenu");
    auto& summary = panel.gameObject().AddComponent<EndOfSeasonController>();
    RectTransform& inner = CreateBox(&panel.rectTransform(), "Inner", {0, 0}, {1, 1}, kMargin, kMargin, kMargin, kMargin);

    Image& trophy = Picture(&inner, "Trophy", 30, 170);
    trophy.SetSprite(ArtCache::Icon(IconArt::Kind::Trophy, 256, kGold));
    RectTransform& title = CreateBand(&inner, "Title", 220, 130, 10, 10);
    summary.endOfSeasonText = &FitText(&title, 90.0f, "EndOfSeasonText");

    summary.teamLogo = &CrestOnDisc(&inner, "TeamLogo", 380, 320, summary.teamColorImage);
    RectTransform& name = CreateBand(&inner, "TeamName", 720, 110, 10, 10);
    summary.teamNameText = &FitText(&name, 70.0f, "TeamNameText");

    constexpr float kRowHeight = 150.0f, kRowStep = 172.0f, kFirstRow = 870.0f;
    summary.positionText = &InfoRow(&inner, "Position", kFirstRow, kRowHeight, 0);
    summary.goalScoredText = &InfoRow(&inner, "GoalScored", kFirstRow + kRowStep, kRowHeight, 0);
    summary.concededGoalText = &InfoRow(&inner, "ConcededGoal", kFirstRow + 2 * kRowStep, kRowHeight, 0);
    summary.supporterText = &InfoRow(&inner, "Supporter", kFirstRow + 3 * kRowStep, kRowHeight, 0);
    return summary;
}

// ---- button rows -----------------------------------------------------------------------

MainButtonsController& BuildMainButtons(RectTransform& row, MainMenuUiController& ui) {
    auto& buttons = row.gameObject().AddComponent<MainButtonsController>();
    // The order of creation is the order of the siblings, and MainButtonsController depends on it:
    // league, tactics and transfer must be children 0, 1 and 2, the indices at which home takes
    // their places.
    Button& league = HubButton(&row, "LeagueButton", UiTheme::kButton, &buttons.leagueText);
    Button& tactics = HubButton(&row, "TacticsButton", UiTheme::kButton, &buttons.tacticsText);
    Button& transfer = HubButton(&row, "TransferButton", UiTheme::kButton, &buttons.transferText);
    Button& play = HubButton(&row, "PlayButton", kAccent, &buttons.playText);
    Button& home = HubButton(&row, "HomeButton", UiTheme::kButton, &buttons.homeText);
    buttons.LeagueButton = &league.gameObject();
    buttons.TacticsButton = &tactics.gameObject();
    buttons.TransferButton = &transfer.gameObject();
    buttons.PlayButton = &play.gameObject();
    buttons.HomeButton = &home.gameObject();
    // Presses go to the hub's controller, which switches the panels and then tells this row which
    // button to replace.
    league.onClick.AddListener(ui, &MainMenuUiController::OpenLeaguePanel);
    tactics.onClick.AddListener(ui, &MainMenuUiController::OpenTacticsMenu);
    transfer.onClick.AddListener(ui, &MainMenuUiController::OpenTransferMenu);
    play.onClick.AddListener(ui, &MainMenuUiController::OpenPreviewMatchMenu);
    home.onClick.AddListener(ui, &MainMenuUiController::OpenNormalMenu);
    // Home has to be off before the row is laid out, or the four other buttons would get a fifth
    // of the width each instead of a quarter.
    home.gameObject().SetActive(false);
    buttons.LayoutRow();
    return buttons;
}

// A button filling a share of `row` (x0 to x1 of its width).
Button& RowButton(RectTransform& row, std::string name, float x0, float x1, const mw::Color& color,
                  mw::Ref<Text>& label) {
    Button& button = HubButton(&row, std::move(name), color, &label);
    // The cast is unchecked, so HubButton must return a button whose transform is a RectTransform.
    auto& rt = static_cast<RectTransform&>(button.transform());
    rt.SetAnchors({x0, 0}, {x1, 1});
    rt.SetAnchoredPosition({0, 0});
    // Takes 8 units off each side of the share, so two buttons that meet at 0.4 of the row stand
    // 16 apart.
    rt.SetSizeDelta({-16, 0});
    return button;
}

}  // namespace

// Builds the hub in one pass and wires it by storing each part in the fields of `ui` and
// `sceneManager`. The league, tactics, transfer and summary panels are switched off as soon as
// they are made, which leaves the home panel and the main row for the start; later changes go
// through MainMenuUiController.
void BuildMainMenuScene() {
    // The bookkeeping's object comes first, so the week is booked before any panel starts.
    auto& sceneManager = mw::GameObject::Create("ManinMenuSceneManager").AddComponent<ManinMenuSceneManager>();

    Canvas& canvas = CreateCanvas("MainMenuCanvas", 0);
    Panel& background = CreatePanel(canvas.rectTransform(), "Background");
    background.SetColor(MenuLook::kBackground);
    background.SetCornerRadius(0.0f);

    // Everything but the background and the options hangs under this one object, so the options
    // can replace the hub by switching a single object off.
    RectTransform& hubUi = CreateUIObject("MainMenuUi", canvas.rectTransform());
    hubUi.Stretch();
    auto& ui = hubUi.gameObject().AddComponent<MainMenuUiController>();
    ui.mainMenuUi = &hubUi.gameObject();

    // Top bar: exit, the player's name, options.
    RectTransform& top = CreateBand(&hubUi, "TopBar", 30, kTopBar - 50, kMargin, kMargin);
    // The bar is split into 26, 48 and 26 percent, which keeps the player's name centred whatever
    // the width.
    RectTransform& exitSlot = CreateBox(&top, "ExitSlot", {0, 0}, {0.26f, 1}, 0, 0, 0, 0);
    mw::Ref<Text> exitLabel, optionsLabel;
    Button& exit = RowButton(exitSlot, "ExitButton", 0, 1, UiTheme::kButton, exitLabel);
    exit.onClick.AddListener(ui, &MainMenuUiController::ExitButton);
    RectTransform& optionsSlot = CreateBox(&top, "OptionsSlot", {0.74f, 0}, {1, 1}, 0, 0, 0, 0);
    Button& options = RowButton(optionsSlot, "OptionsButton", 0, 1, UiTheme::kButton, optionsLabel);
    options.onClick.AddListener(ui, &MainMenuUiController::OptionsButton);
    RectTransform& nameSlot = CreateBox(&top, "PlayerName", {0.26f, 0}, {0.74f, 1}, 12, 0, 12, 0);
    ui.playerNameText = &FitText(&nameSlot, 64.0f, "PlayerNameText");
    // The label references are captured by value because the lambda is used after this function's
    // locals are gone. They are tested on each run, as is the language.
    auto topBarTexts = [exitLabel, optionsLabel] {
        GameManager* gm = GameManager::Instance();
        if (!gm || !gm->currentLanguage || !exitLabel || !optionsLabel) return;
        exitLabel->SetText(gm->currentLanguage->exit);
        optionsLabel->SetText(gm->currentLanguage->options);
        const std::array<Text*, 2> labels = {exitLabel.get(), optionsLabel.get()};
        // No floor is given, so both captions end at the smaller of the two fitted sizes: 48 and
        // 30 become 30 and 30.
        MainButtonsController::ShareFittedSize(labels, 48.0f);
    };
    // Fills the captions once at build time; the line below takes care of later language changes.
    topBarTexts();
    FollowLanguage(top.gameObject(), topBarTexts);

    // The panels share the area between the bars; one is shown at a time.
    RectTransform& area = CreateBox(&hubUi, "Panels", {0, 0}, {1, 1}, kMargin, kTopBar, kMargin, kBottomBar);
    NormalMenuController& normal = BuildNormalMenu(&area);
    ui.normalMenu = &normal.gameObject();
    FollowLanguage(normal, [&normal] { normal.UpdateNormalMenuUI(); });

    StandingsOrFixtureManager& league = BuildLeaguePanel(&area);
    ui.leagueMenu = &league.gameObject();
    league.gameObject().SetActive(false);

    TacticsMenuController& tactics = BuildTacticsPanel(&area);
    ui.tacticsMenu = &tactics.gameObject();
    FollowLanguage(tactics, [&tactics] { tactics.SetTacticsMenuLanguage(); });
    tactics.gameObject().SetActive(false);

    TransferPanelController& transfers = BuildTransferPanel(&area);
    ui.transferMenu = &transfers.gameObject();
    transfers.gameObject().SetActive(false);
    // The lambda holds a bare reference to the home panel and is valid only as long as that panel
    // exists, hence the tie to it.
    transfers.updateNormalMenuUI = mw::TiedTo(normal, [&normal] { normal.UpdateNormalMenuUI(); });

    PreviewMatchMenuController& preview = BuildPreviewMatchPanel(&area);
    // The controller is stored here, not its object, because the hub asks it whether the preview
    // is open and opens or closes it through its methods.
    ui.previewMatchMenuController = &preview;

    EndOfSeasonController& endOfSeason = BuildEndOfSeasonMenu(&area);
    ui.endOfSeasonMenu = &endOfSeason.gameObject();
    FollowLanguage(endOfSeason, [&endOfSeason] { endOfSeason.WriteTexts(); });
    endOfSeason.gameObject().SetActive(false);

    // Bottom bar: the main row, or the buttons of the preview, the results or the summary.
    auto bottomBar = [&hubUi](std::string name) -> RectTransform& {
        // Every bottom row gets this same place, so just one of them may be active at a time. The
        // side margin is 22 because the buttons stand 8 units inside their shares, which lines
        // their outer edges up with the panels' margin of 30.
        return CreateBottomBand(&hubUi, std::move(name), 40, kBottomBar - 70, kMargin - 8, kMargin - 8);
    };
    RectTransform& mainRow = bottomBar("MainButtonsParent");
    ui.MainButtonsParent = &mainRow.gameObject();
    MainButtonsController& mainButtons = BuildMainButtons(mainRow, ui);
    ui.mainButtonsController = &mainButtons;
    // New words have new widths, so the row is laid out again after the texts change to find the
    // captions' shared size.
    FollowLanguage(mainButtons, [&mainButtons] {
        mainButtons.SetButtonsLanguage();
        mainButtons.LayoutRow();
    });
    // Covers the captions of the preview, results and summary rows, which are not part of the main
    // row.
    FollowLanguage(ui, [&ui] { ui.SetButtonTexts(); });

    RectTransform& previewRow = bottomBar("PreviewButtonsParent");
    ui.previewButtonsParent = &previewRow.gameObject();
    Button& back = RowButton(previewRow, "PreviewBackButton", 0, 0.4f, UiTheme::kButton, ui.previewButtonsBack);
    back.onClick.AddListener(ui, &MainMenuUiController::BackButton);
    back.gameObject().AddComponent<BackControl>();
    Button& next = RowButton(previewRow, "PreviewNextButton", 0.4f, 1, kAccent, ui.previewButtonsNext);
    // The same handler as the main row's play button: the first press opens the preview, and this
    // one, with the preview open, goes on to the match.
    next.onClick.AddListener(ui, &MainMenuUiController::OpenPreviewMatchMenu);
    previewRow.gameObject().SetActive(false);

    // The results and the summary each have one wide next button, hidden until they show.
    auto nextRow = [&](std::string rowName, std::string buttonName, mw::Ref<Text>& label,
                       void (MainMenuUiController::*onNext)()) -> mw::GameObject& {
        RectTransform& row = bottomBar(std::move(rowName));
        // The button takes the middle 70 percent of the row. The handler comes in as a member
        // pointer, so one lambda serves both rows.
        Button& next = RowButton(row, std::move(buttonName), 0.15f, 0.85f, kAccent, label);
        next.onClick.AddListener(ui, onNext);
        row.gameObject().SetActive(false);
        return row.gameObject();
    };
    ui.endOfMatchButtons = &nextRow("EndOfMatchButtons", "EndOfMatchNextButton", ui.endOfMatchButtonNext,
                                    &MainMenuUiController::NextButtonEndOfMatch);
    ui.endOfSeasonButton = &nextRow("EndOfSeasonButton", "EndOfSeasonNextButton", ui.endOfSeasonButtonNext,
                                    &MainMenuUiController::NextEndOfSeason);

    // The options (language and sound) cover the whole screen while the hub's own interface is
    // hidden; their back arrow closes them.
    OptionsMenuParts optionsMenu = CreateOptionsMenu(canvas.rectTransform());
    ui.optionsMenu = optionsMenu.optionsMenu;
    // Closing has to go through the hub's controller, since that is what switches the hub's own
    // interface back on.
    if (optionsMenu.backButton) optionsMenu.backButton->onClick.AddListener(ui, &MainMenuUiController::CloseOptionsButton);

    // The banner of purchases and failed saves, made with the scene so a press that shows it
    // builds nothing.
    SaveNotice::Prepare();

    // The scene manager was created before the panels, so these fields can be filled only now and
    // must not be read earlier.
    sceneManager.mainMenuUI = &ui;
    sceneManager.normalMenuUI = &normal;
    sceneManager.transferPanelController = &transfers;
}
