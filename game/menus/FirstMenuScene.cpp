/*
 * Assembles the first menu: a canvas with its controller, the play panel with the logo and three
 * buttons, and the options panel. The builder stores the panels and labels in the controller and
 * connects the buttons to its methods, which then do the switching. Button labels get their words
 * from AdjustPlayMenuUI, not from this code.
 */
#include "engine/ui/UiFactory.h"
#include "game/art/ArtCache.h"
#include "game/core/FollowLanguage.h"
#include "game/menus/FirstMenuUIController.h"
#include "game/menus/MenuLook.h"
#include "game/menus/MenuScenes.h"
#include "game/menus/OptionsMenuController.h"

using namespace mw::ui;

namespace {

constexpr float kButtonWidth = 800.0f;
constexpr float kButtonHeight = 190.0f;
constexpr float kButtonGap = 56.0f;

// The game's mark above the buttons: the centre circle of a pitch with the ball on the spot,
// and the name.
Image& Disc(mw::Transform* parent, std::string name, float inset, mw::Color color, float radius) {
    RectTransform& box = CreateBox(parent, std::move(name), {0, 0}, {1, 1}, inset, inset, inset, inset);
    Image& img = box.gameObject().AddComponent<Image>();
    img.SetColor(color);
    img.SetCornerRadius(radius);
    img.SetRaycastTarget(false);
    return img;
}

void BuildLogo(RectTransform& screen) {
    constexpr float kSize = 560.0f;
    constexpr mw::Color kGrass = mw::Color::Hex(0x1f7a3a);
    RectTransform& badge = CreateUIObject("Logo", &screen);
    badge.Place({0.5f, 0.0f}, {0.0f, 300.0f}, {kSize, kSize});
    Image& ring = badge.gameObject().AddComponent<Image>();
    ring.SetColor(mw::Color::White());
    // A corner radius of half the side turns the square into a circle; the discs below follow the
    // same rule.
    ring.SetCornerRadius(kSize / 2);
    ring.SetRaycastTarget(false);
    // Inset by 16 on each side, the grass is 528 across with radius 264, which leaves a white ring
    // 16 wide around it.
    Image& grass = Disc(&badge, "Grass", 16, kGrass, kSize / 2 - 16);
    // The halfway line and the centre circle.
    RectTransform& line = CreateBox(&grass.rectTransform(), "HalfwayLine", {0, 0.5f}, {1, 0.5f}, 0, -5, 0, -5);
    Image& lineImage = line.gameObject().AddComponent<Image>();
    lineImage.SetColor(mw::Color::White());
    lineImage.SetRaycastTarget(false);
    // Insets are measured from the grass, so the radius loses 16 + 110 = 126: the disc is 308
    // across with radius 154.
    Disc(&grass.rectTransform(), "CentreCircle", 110, mw::Color::White(), kSize / 2 - 126);
    Disc(&grass.rectTransform(), "CentreGrass", 120, kGrass, kSize / 2 - 136);
    // 528 - 2 * 165 leaves a box 198 across for the ball.
    RectTransform& ball = CreateBox(&grass.rectTransform(), "Ball", {0, 0}, {1, 1}, 165, 165, 165, 165);
    // A grass-coloured disc behind the icon, so that the markings do not show through its
    // transparent parts.
    Disc(&ball, "BallBack", 0, kGrass, 100);
    MenuLook::Picture(&ball, ArtCache::Icon(IconArt::Kind::Ball, 256, mw::Color::White()), "BallIcon");

    RectTransform& nameBand = MenuLook::Band(&screen, "GameName", 900.0f, 170.0f);
    MenuLook::FitText(&nameBand, "MATCHWEEK", 130.0f, "GameNameText");
}

// Places a button by its row, counted from 0, and passes `label` on so that the controller's text
// reference is filled.
Button& PlayPanelButton(RectTransform& screen, std::string name, int row, mw::Color color, mw::Ref<Text>* label) {
    Button& b = MenuLook::MenuButton(&screen, std::move(name), color, 72.0f, label);
    // Rows are 190 + 56 = 246 apart, which puts the three buttons at 1230, 1476 and 1722.
    const float y = 1230.0f + static_cast<float>(row) * (kButtonHeight + kButtonGap);
    static_cast<RectTransform&>(b.transform()).Place({0.5f, 0.0f}, {0.0f, y}, {kButtonWidth, kButtonHeight});
    return b;
}

}  // namespace

void BuildFirstMenuScene() {
    Canvas& canvas = CreateCanvas("FirstMenu", 0);
    RectTransform& root = *canvas.rectTransform();
    auto& menu = canvas.gameObject().AddComponent<FirstMenuUIController>();

    Panel& play = MenuLook::Screen(&root, "PlayMenu");
    RectTransform& prt = play.rectTransform();
    BuildLogo(prt);
    Button& playButton = PlayPanelButton(prt, "PlayButton", 0, MenuLook::kStart, &menu.playText);
    Button& optionsButton = PlayPanelButton(prt, "OptionsButton", 1, UiTheme::kButton, &menu.options);
    Button& exitButton = PlayPanelButton(prt, "ExitButton", 2, UiTheme::kButton, &menu.exitText);
    playButton.onClick.AddListener(menu, &FirstMenuUIController::OnPlayButton);
    optionsButton.onClick.AddListener(menu, &FirstMenuUIController::OpenOptionsMenu);
    exitButton.onClick.AddListener(menu, &FirstMenuUIController::OnExitButton);
    menu.playMenu = &play.gameObject();
    // The same method also runs from Start and OpenPlayMenu, so it must be fit to run repeatedly.
    FollowLanguage(menu, [&menu] { menu.AdjustPlayMenuUI(); });

    OptionsMenuParts options = CreateOptionsMenu(&root);
    menu.optionsMenu = options.optionsMenu;
    menu.LanguageMenu = options.languageMenu;
    // The options panel may come without a back button; it is the way back to the play panel that
    // is connected here.
    if (options.backButton) {
        options.backButton->onClick.AddListener(menu, &FirstMenuUIController::OpenPlayMenu);
    }
}
