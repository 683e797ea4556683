/*
 * Builds the start menu in code: the career slots, the new-career form and the league and team
 * pickers, all under one canvas. BuildStartMenuScene first makes the save service, the career
 * scene and the MenuController, because the builders store their texts and panels in that
 * controller and bind their clicks to it. The builders set no wording and neither show nor hide a
 * screen; they only hand over the refs for it. A pick is made by pressing a row in a picker, and
 * NewCareerPreview holds the form's pictures.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "game/art/ArtCache.h"
#include "game/career/CareerController.h"
#include "game/career/CareerIcons.h"
#include "game/core/GameManager.h"
#include "game/core/SceneNameEnum.h"
#include "game/core/SoundManager.h"
#include "game/data/CareerDataScriptable.h"
#include "game/data/ContentStore.h"
#include "game/data/JsonData.h"
#include "game/data/LeagueScriptable.h"
#include "game/data/TeamsScriptable.h"
#include "game/menus/CareerScene.h"
#include "game/menus/InputPlayerTeamController.h"
#include "game/menus/LeagueButton.h"
#include "game/menus/MenuController.h"
#include "game/menus/MenuLook.h"
#include "game/menus/MenuScenes.h"
#include "game/menus/NewCareerPreview.h"
#include "game/menus/SelectLeague.h"
#include "game/menus/SelectTeam.h"
#include "game/menus/TeamButton.h"

using namespace mw::ui;

namespace {

constexpr float kLabelHeight = 86.0f;
constexpr float kEntryHeight = 180.0f;
// Enters three sums: the button's own height, the lower inset of the picker lists (70 + 190 + 40 =
// 300) and that of the kit area (70 + 190 + 50 = 310). A change here moves all of them together.
constexpr float kBottomButtonHeight = 190.0f;
constexpr mw::Color kKitBacking = mw::Color::Hex(0x7088b8);


// A wide entry button: a picture at the left, a fitted text, a chevron at the right.
struct Entry {
    // The pointers are only borrowed: the objects belong to the scene tree, and an Entry can be
    // dropped once its parts are wired up.
    Button* button = nullptr;
    Image* picture = nullptr;
    Text* text = nullptr;
};
// Picture and chevron keep fixed sizes at the two ends of the band and the text takes what is
// left, so a narrower screen squeezes only the text. Picture and text come back empty, for the
// caller to hand on to whatever fills them.
Entry MakeEntry(RectTransform& screen, std::string name, float top, glm::vec2 pictureSize) {
    Entry e;
    RectTransform& band = MenuLook::Band(&screen, std::move(name), top, kEntryHeight);
    Image& back = band.gameObject().AddComponent<Image>();
    back.SetColor(UiTheme::kButton);
    back.SetCornerRadius(UiTheme::kButtonRadius);
    e.button = &band.gameObject().AddComponent<Button>();
    e.button->SetTargetGraphic(&back);
    RectTransform& pictureBox = CreateUIObject("Picture", &band);
    pictureBox.Place({0.0f, 0.5f}, {36.0f, 0.0f}, pictureSize);
    e.picture = &MenuLook::Picture(&pictureBox, nullptr, "Image");
    // The text starts after the picture's inset, its width and a gap: 36 + 165 + 32 = 233 for the
    // league entry, 36 + 140 + 32 = 208 for the team entry.
    const float left = 36.0f + pictureSize.x + 32.0f;
    // The right inset of 140 clears the chevron, which takes 32 + 84 = 116 from that edge, and
    // leaves 24 between the two.
    RectTransform& textBox = CreateBox(&band, "Value", {0, 0}, {1, 1}, left, 14, 140, 14);
    e.text = &MenuLook::FitText(&textBox, "", 60.0f, "Text", true, mw::TextAlign::Left);
    RectTransform& chevronBox = CreateUIObject("Chevron", &band);
    chevronBox.Place({1.0f, 0.5f}, {-32.0f, 0.0f}, {84.0f, 84.0f});
    MenuLook::Picture(&chevronBox, ArtCache::Icon(IconArt::Kind::Next, 96, mw::Color::White()), "Icon");
    return e;
}

// The caller's `label` goes straight through to MenuButton, so a field of the controller, such as
// startText, can be passed in and later used to set the button's words.
Button& BottomButton(RectTransform& screen, std::string name, mw::Color color, mw::Ref<Text>* label) {
    Button& b = MenuLook::MenuButton(&screen, std::move(name), color, 72.0f, label);
    auto& rt = static_cast<RectTransform&>(b.transform());
    rt.SetAnchors({0, 1}, {1, 1});
    rt.SetPivot({0.5f, 1.0f});
    rt.SetOffsetMin({MenuLook::kMargin + 80, -70 - kBottomButtonHeight});
    rt.SetOffsetMax({-MenuLook::kMargin - 80, -70});
    return b;
}

// A picker screen (league, team) titled by `title`, whose header's back arrow returns to the
// new-career panel.
Panel& PickerScreen(RectTransform& root, MenuController& menu, std::string name, mw::Ref<Text>& title) {
    Panel& screen = MenuLook::Screen(&root, std::move(name));
    MenuLook::Header header = MenuLook::MakeHeader(&screen.rectTransform(), "Header", true);
    // `title` refers to a field of the controller, so each picker's title text lands in a ref of
    // its own.
    title = header.title;
    header.back->onClick.AddListener(menu, &MenuController::BackToNewCareerMenu);
    return screen;
}

// A picker's list, on the screen's own background, from `top` down to above the bottom button.
ScrollList& PickerList(RectTransform& screen, std::string name, float top) {
    ScrollList& list = CreateScrollList(&screen, std::move(name));
    static_cast<RectTransform&>(list.transform()).Stretch(MenuLook::kMargin, top, MenuLook::kMargin,
                                                           70 + kBottomButtonHeight + 40);
    if (Graphic* back = list.GetComponent<Panel>()) back->SetColor(mw::Color::Clear());
    if (RectTransform* v = list.viewport()) v->Stretch(0, 0, 0, 0);
    return list;
}

void BuildNewCareerMenu(RectTransform& root, MenuController& menu) {
    Panel& screen = MenuLook::Screen(&root, "NewCareerMenu");
    RectTransform& rt = screen.rectTransform();
    MenuLook::Header header = MenuLook::MakeHeader(&rt, "Header", true);
    menu.newCareerText = header.title;
    header.back->onClick.AddListener(menu, &MenuController::OpenSelectCareerMenu);

    // `top` runs down the screen: each block is placed at it, then its height and a gap are added.
    // A block put in between therefore moves all that follow. With the present sizes the kit area
    // starts at kHeaderHeight + 1032.
    float top = MenuLook::kHeaderHeight + 50.0f;
    menu.nameText = &MenuLook::EntryLabel(rt, "NameLabel", top, kLabelHeight);
    top += kLabelHeight + 8.0f;
    RectTransform& fieldBand = MenuLook::Band(&rt, "NameField", top, 170.0f);
    InputField& field = CreateInputField(&fieldBand, "", "PlayerNameInput");
    static_cast<RectTransform&>(field.transform()).Stretch();
    if (Text* t = field.textComponent()) {
        t->SetFontSize(60.0f);
        t->SetBestFit(true, 30.0f, 60.0f);
    }
    auto& name = screen.gameObject().AddComponent<InputPlayerTeamController>();
    name.playerNameInput = &field;
    // Both events go to the same setter, so the name follows the typing and is set once more when
    // editing ends. SetPlayerName must therefore stand being called repeatedly with unfinished
    // names.
    field.onValueChanged.AddListener(name, &InputPlayerTeamController::SetPlayerName);
    field.onEndEdit.AddListener(name, &InputPlayerTeamController::SetPlayerName);

    top += 170.0f + 60.0f;
    menu.LeagueText = &MenuLook::EntryLabel(rt, "LeagueLabel", top, kLabelHeight);
    top += kLabelHeight + 8.0f;
    Entry league = MakeEntry(rt, "LeagueEntry", top, {165.0f, 110.0f});
    menu.currentLeagueText = league.text;
    league.button->onClick.AddListener(menu, &MenuController::OpenLeagueMenu);

    top += kEntryHeight + 60.0f;
    menu.teamText = &MenuLook::EntryLabel(rt, "TeamLabel", top, kLabelHeight);
    top += kLabelHeight + 8.0f;
    Entry team = MakeEntry(rt, "TeamEntry", top, {140.0f, 140.0f});
    menu.currentTeamText = team.text;
    team.button->onClick.AddListener(menu, &MenuController::OpenSelectTeamMenu);

    // The chosen team's kit between the entries and the start control.
    top += kEntryHeight + 50.0f;
    RectTransform& kitArea = CreateBox(&rt, "KitArea", {0, 0}, {1, 1}, 0, top, 0, 70 + kBottomButtonHeight + 50);
    // Only the area around it stretches with the screen; this square keeps its 620 units and stays
    // centred in whatever height is left.
    RectTransform& kitBox = CreateUIObject("Kit", &kitArea);
    kitBox.Place({0.5f, 0.5f}, {0.0f, 0.0f}, {620.0f, 620.0f});
    // A mid-tone disc behind the shirt: dark and light kits both stand out from it and from
    // the navy screen.
    Image& kitBacking = kitBox.gameObject().AddComponent<Image>();
    kitBacking.SetColor(kKitBacking);
    // Half of the box's 620 side, which makes the square a circle. Change the two sizes together.
    kitBacking.SetCornerRadius(310.0f);
    kitBacking.SetRaycastTarget(false);
    Image& kit = MenuLook::Picture(&kitBox, nullptr, "KitImage", 40.0f);

    // The three pictures were made with a null texture, so they have nothing to show until one is
    // set through these refs.
    auto& preview = screen.gameObject().AddComponent<NewCareerPreview>();
    preview.leagueFlag = league.picture;
    preview.teamLogo = team.picture;
    preview.teamKit = &kit;

    Button& start = BottomButton(rt, "StartButton", MenuLook::kStart, &menu.startText);
    menu.startLeagueButton = &start;
    start.onClick.AddListener(menu, &MenuController::OnStartButton);
    menu.newCareerMenu = &screen.gameObject();
}

void BuildLeagueMenu(RectTransform& root, MenuController& menu) {
    Panel& screen = PickerScreen(root, menu, "SelectLeagueMenu", menu.selectLeagueMenuLeagueText);
    RectTransform& rt = screen.rectTransform();
    ScrollList& list = PickerList(rt, "LeagueList", MenuLook::kHeaderHeight + 30);
    list.spacing = 18.0f;

    auto& select = screen.gameObject().AddComponent<SelectLeague>();
    // The counter is cast to LeaguesEnum, so the enum's values must run without gaps from 0 to
    // kLeagueCount - 1.
    for (int i = 0; i < kLeagueCount; ++i) {
        const auto which = static_cast<LeaguesEnum>(i);
        // `which` is captured by value, because it ends with this pass of the loop while a copy of
        // the factory may be kept.
        const mw::Prefab<LeagueButton> prefab = [which](mw::Transform* under) -> LeagueButton& {
            return CreateLeagueButton(under, which);
        };
        LeagueButton& b = list.AddRow(prefab);
        select.leagueButtons.emplace_back(&b);
        if (Button* press = b.GetComponent<Button>()) {
            // The row lives under the menu's object, so the menu outlives it.
            press->onClick.AddListener(b, [&b, &menu] {
                const GameManager* manager = GameManager::Instance();
                // The league must be read before EnableLeague runs, so that OnLeaguePicked can
                // tell the earlier league from the one the career holds afterwards. It is null
                // when there is no manager, no career or no league yet.
                const LeagueScriptable* before =
                    manager && manager->careerData ? manager->careerData->league : nullptr;
                b.EnableLeague();
                menu.OnLeaguePicked(before);
            });
        }
        // The first row supplies these for the whole list, so the rows are expected to share one
        // normal look.
        if (i == 0) {
            select.flagBackImage = b.flagBack;
            select.textBackImage = b.textBack;
        }
    }

    Button& next = BottomButton(rt, "NextButton", MenuLook::kPrimary, &menu.leagueNextText);
    // The same handler as the header's back arrow: the pick is made when a row is pressed, so this
    // button has nothing left to commit.
    next.onClick.AddListener(menu, &MenuController::BackToNewCareerMenu);
    menu.selectLeagueMenu = &screen.gameObject();
}

void BuildTeamMenu(RectTransform& root, MenuController& menu) {
    Panel& screen = PickerScreen(root, menu, "SelectTeamMenu", menu.selectTeamMenuTeamText);
    RectTransform& rt = screen.rectTransform();

    // Icons over the three rating columns: defence, midfield, attack.
    constexpr float kLegendTop = MenuLook::kHeaderHeight + 20.0f;
    constexpr float kLegendHeight = 96.0f;
    // The same width and gap as the rating pills in CreateTeamButton, which has its own constants.
    // Both places must change together or the icons drift off their columns.
    constexpr float kRatingWidth = 116.0f, kRatingGap = 12.0f;
    // Left to right in the order of the pills: DefText, MidText, AttackText.
    const CareerIcons::Kind kinds[3] = {CareerIcons::Kind::Defence, CareerIcons::Kind::Midfield,
                                        CareerIcons::Kind::Attack};
    RectTransform& legend = MenuLook::Band(&rt, "Legend", kLegendTop, kLegendHeight);
    for (int i = 0; i < 3; ++i) {
        RectTransform& box = CreateUIObject("LegendIcon", &legend);
        box.SetAnchors({1, 0}, {1, 1});
        box.SetPivot({1, 0.5f});
        // Counted from the right edge in steps of 116 + 12 = 128. The first icon gets 2 * 128 =
        // 256 and spans -372 to -256; the last gets 0 and spans -116 to 0.
        const float right = static_cast<float>(2 - i) * (kRatingWidth + kRatingGap);
        box.SetOffsetMin({-right - kRatingWidth, 6});
        box.SetOffsetMax({-right, -6});
        Image& icon = MenuLook::Picture(&box, CareerIcons::Get(kinds[i]), "Icon", 8);
        icon.SetColor(MenuLook::kSubtle);
    }

    ScrollList& list = PickerList(rt, "TeamList", kLegendTop + kLegendHeight + 10);

    auto& select = screen.gameObject().AddComponent<SelectTeam>();
    // Used as the template: SelectTeam runs it once for each team to make a row under the list. It
    // captures nothing, so it can be called again at every rebuild.
    select.teamButton = [](mw::Transform* under) -> TeamButton& { return CreateTeamButton(under); };
    // The list and the colours must be set before SelectTeam::Start runs, since Start fills the
    // list and copies the colours into the statics the buttons read.
    select.teamButtonParentNormalTransform = &list;
    select.flagBackImage = kTeamFlagBack;
    select.textBackImage = kTeamTextBack;
    // The rows show the league held when CreateTeamButtons ran, so another league needs another
    // call; this ref gives the controller the object to call it on.
    menu.selectTeam = &select;

    Button& next = BottomButton(rt, "NextButton", MenuLook::kPrimary, &menu.teamNextText);
    next.onClick.AddListener(menu, &MenuController::BackToNewCareerMenu);
    menu.selectTeamMenu = &screen.gameObject();
}

}  // namespace

void BuildStartMenuScene() {
    ContentStore& content = Content();
    // No career runs here: the lists show, and a new career starts from, the authored ratings;
    // a loaded career puts back its own club's.
    content.RestoreAuthoredRatings();
    // A new save service with every visit: it holds only the career started or loaded here.
    auto& jsonData = mw::GameObject::Create("JsonData").AddComponent<JsonData>();
    auto& careerScene = mw::GameObject::Create("CareerSceneManager").AddComponent<CareerScene>();
    // The career scene and the menu get the same order from the settings, so a position in it
    // means the same league to both.
    careerScene.leagueOrder = content.Settings().leagueOrder;
    careerScene.jsonData = &jsonData;

    Canvas& canvas = CreateCanvas("StartMenu", 0);
    RectTransform& root = *canvas.rectTransform();
    auto& menu = canvas.gameObject().AddComponent<MenuController>();
    menu.leagueOrder = content.Settings().leagueOrder;
    mw::Ref<CareerScene> scene(careerScene);
    // The generator is made when the scene's objects wake; the panel switcher asks for it then.
    menu.careerScene = scene;

    mw::Ref<Text> careerTitle;
    // `careerTitle` is filled through the pointer during this call, so it can be copied to the
    // menu only afterwards.
    CareerSlotPanel slots = CreateCareerSlotPanel(&root, menu, jsonData, &careerTitle);
    menu.careerText = careerTitle;
    menu.SelectCareerMenu = slots.panel;
    if (slots.backButton) {
        // Captures nothing and looks the game manager up at the press. Without one the click still
        // sounds, but no scene opens.
        slots.backButton->onClick.AddListener([] {
            SoundManager::Play(Sounds::Click);
            if (GameManager* gm = GameManager::Instance()) gm->OpenScene(static_cast<int>(SceneNameEnum::FirstMenu));
        });
    }

    // Each builder writes its own fields of the controller and reads none set by the others, but
    // all of them need the controller to exist.
    BuildNewCareerMenu(root, menu);
    BuildLeagueMenu(root, menu);
    BuildTeamMenu(root, menu);
}
