#include "engine/ui/UiFactory.h"
#include "game/art/ArtCache.h"
#include "game/menus/FirstMenuUIController.h"
#include "game/menus/MenuLook.h"
#include "game/menus/MenuScenes.h"
#include "game/menus/OptionsMenuController.h"

using namespace mw::ui;

namespace {

constexpr float kButtonWidth = 800.0f;
constexpr float kButtonHeight = 190.0f;
constexpr float kButtonGap = 56.0f;

// The game's mark above the buttons: a ball on a striped pitch badge and the name.
void BuildLogo(RectTransform& screen) {
    RectTransform& badge = CreateUIObject("Logo", &screen);
    badge.Place({0.5f, 0.0f}, {0.0f, 260.0f}, {560.0f, 560.0f});
    Image& ring = badge.gameObject().AddComponent<Image>();
    ring.SetColor(mw::Color::White());
    ring.SetCornerRadius(280.0f);
    ring.SetRaycastTarget(false);
    RectTransform& pitch = MenuLook::Box(&badge, "Pitch", {0, 0}, {1, 1}, 14, 14, 14, 14);
    Image& pitchBack = pitch.gameObject().AddComponent<Image>();
    pitchBack.SetColor(mw::Color::Hex(0x1f7a3a));
    pitchBack.SetCornerRadius(266.0f);
    pitchBack.SetRaycastTarget(false);
    // Mown stripes: lighter bands across the green disc, kept inside it.
    for (int i = 0; i < 3; ++i) {
        const float top = 90.0f + static_cast<float>(i) * 120.0f;
        RectTransform& stripe = MenuLook::Box(&pitch, "Stripe", {0, 0}, {1, 0}, 40, top, 40, 0);
        stripe.SetOffsetMax({-40, top + 60});
        Image& s = stripe.gameObject().AddComponent<Image>();
        s.SetColor(mw::Color::Hex(0x2a9148));
        s.SetCornerRadius(20.0f);
        s.SetRaycastTarget(false);
    }
    RectTransform& ball = MenuLook::Box(&pitch, "Ball", {0, 0}, {1, 1}, 120, 120, 120, 120);
    MenuLook::Picture(&ball, &ArtCache::Icon(IconArt::Kind::Ball, 256, mw::Color::White()), "BallIcon");

    RectTransform& nameBand = MenuLook::Band(&screen, "GameName", 860.0f, 170.0f);
    Text& name = MenuLook::FitText(&nameBand, "MATCHWEEK", 130.0f, "GameNameText");
    name.SetColor(mw::Color::White());
}

Button& PlayPanelButton(RectTransform& screen, std::string name, int row, mw::Color color, mw::Ref<Text>* label) {
    Button& b = MenuLook::MenuButton(&screen, std::move(name), color, 72.0f, label);
    const float y = 1180.0f + static_cast<float>(row) * (kButtonHeight + kButtonGap);
    static_cast<RectTransform&>(b.transform()).Place({0.5f, 0.0f}, {0.0f, y}, {kButtonWidth, kButtonHeight});
    return b;
}

}  // namespace

void BuildFirstMenuScene() {
    Canvas& canvas = CreateCanvas("FirstMenu", 0);
    RectTransform& root = *canvas.rectTransform();
    auto& menu = canvas.gameObject().AddComponent<FirstMenuUIController>();
    mw::Ref<FirstMenuUIController> self(menu);

    Panel& play = MenuLook::Screen(&root, "PlayMenu");
    RectTransform& prt = play.rectTransform();
    BuildLogo(prt);
    Button& playButton = PlayPanelButton(prt, "PlayButton", 0, MenuLook::kStart, &menu.playText);
    Button& optionsButton = PlayPanelButton(prt, "OptionsButton", 1, UiTheme::kButton, &menu.options);
    Button& exitButton = PlayPanelButton(prt, "ExitButton", 2, UiTheme::kButton, &menu.exitText);
    playButton.onClick.AddListener([self] {
        if (self) self->OnPlayButton();
    });
    optionsButton.onClick.AddListener([self] {
        if (self) self->OpenOptionsMenu();
    });
    exitButton.onClick.AddListener([self] {
        if (self) self->OnExitButton();
    });
    menu.playMenu = &play.gameObject();

    OptionsMenuParts options = CreateOptionsMenu(&root);
    menu.optionsMenu = options.optionsMenu;
    menu.LanguageMenu = options.languageMenu;
    if (options.backButton) {
        options.backButton->onClick.AddListener([self] {
            if (self) self->OpenPlayMenu();
        });
    }
}
