/*
 * Builds the career slot panel and keeps its slots in step with the save folder.
 * CreateCareerSlotPanel makes the screen, its controller and three cards, and wires the buttons.
 * After that AdjustHasOrNotCareer, run at the start and after a deletion, tests each slot's file
 * and tells the slot which state to show. A press on a card first records the slot number through
 * the controller and then runs the slot's own action.
 */
#include "game/career/CareerController.h"

#include "engine/core/Log.h"
#include "engine/system/DataFolder.h"
#include "engine/system/Files.h"
#include "game/art/ArtCache.h"
#include "game/career/CareerButtonController.h"
#include "game/core/GameManager.h"
#include "game/data/CareerDataScriptable.h"
#include "game/data/JsonData.h"
#include "game/menus/MenuController.h"
#include "game/menus/MenuLook.h"

using namespace mw::ui;

void CareerController::Start() { AdjustHasOrNotCareer(); }

// Works everything out anew on each call, so a caller need not say which slot changed. The save
// service and the slots get the same path list, which keeps both on the same files.
void CareerController::AdjustHasOrNotCareer() {
    const GameManager* gm = GameManager::Instance();
    careerData = gm ? gm->careerData : nullptr;
    const auto folder = mw::PersistentDataPath();
    for (size_t i = 0; i < paths.size(); ++i) paths[i] = mw::Files::Combine(folder, careerPaths[i]);
    if (jsonData) jsonData->SetPaths({paths.begin(), paths.end()});
    // Whether a slot holds a career is read from the folder: a save on its way lands first.
    JsonData::WaitForSaves();
    // Slot i is paired with paths[i], so paths needs at least as many entries as careeerButton.
    for (size_t i = 0; i < careeerButton.size(); ++i) {
        CareerButtonController* slot = careeerButton[i].get();
        if (!slot) continue;
        slot->pathOfCareer = paths[i];
        // Only existence counts: an unreadable file still makes a career slot, which can then
        // report the failure when pressed, or be deleted.
        if (mw::Files::Exists(paths[i])) {
            slot->onHasCareer(hasCareerSprite);
        } else {
            slot->onHasNotCareer(hasNotCareerSprite);
        }
    }
}

// Looks the record up again if the last refresh found none. If it is still absent, the number is
// logged and not stored.
void CareerController::SetCareerNumber(int careerNumber) {
    if (!careerData) {
        const GameManager* gm = GameManager::Instance();
        careerData = gm ? gm->careerData : nullptr;
    }
    if (!careerData) {
        mw::Log::Error("Career slots: no career record to name slot {} in", careerNumber);
        return;
    }
    careerData->careerNumber = careerNumber;
}

// Delete buttons are locked too, so the career just loaded cannot be deleted while the next scene
// opens.
void CareerController::LockSlots() {
    for (auto& slot : careeerButton) {
        if (!slot) continue;
        if (slot->slotButton) slot->slotButton->SetInteractable(false);
        if (slot->deleteButton) slot->deleteButton->SetInteractable(false);
    }
}

namespace {

// Each card starts 340 + 150 = 490 below the one before. The failure line uses 14 + 110 = 124 of
// the gap, leaving 26 above the next card.
constexpr float kCardTop = MenuLook::kHeaderHeight + 60.0f;
constexpr float kCardHeight = 340.0f;
constexpr float kCardGap = 150.0f;  // room for a slot's failure line under its card
constexpr float kIconSize = 210.0f;
constexpr float kDeleteSize = 150.0f;
constexpr float kStatusHeight = 110.0f;

CareerButtonController& MakeSlot(RectTransform& panel, int number, CareerController& controller, MenuController& menu) {
    RectTransform& card = MenuLook::Band(&panel, "CareerSlot" + std::to_string(number + 1),
                                         kCardTop + static_cast<float>(number) * (kCardHeight + kCardGap), kCardHeight);
    Image& back = card.gameObject().AddComponent<Image>();
    back.SetColor(MenuLook::kCard);
    back.SetCornerRadius(UiTheme::kButtonRadius);
    Button& button = card.gameObject().AddComponent<Button>();
    button.SetTargetGraphic(&back);

    // The slot's icon on a round dark back.
    RectTransform& iconBox = CreateUIObject("IconBack", &card);
    iconBox.Place({0.0f, 0.5f}, {36.0f, 0.0f}, {kIconSize, kIconSize});
    Image& iconBack = iconBox.gameObject().AddComponent<Image>();
    iconBack.SetColor(MenuLook::kCardDark);
    iconBack.SetCornerRadius(kIconSize / 2);
    // Takes no presses itself, so one on the icon goes to the card's button.
    iconBack.SetRaycastTarget(false);
    Image& icon = MenuLook::Picture(&iconBox, nullptr, "BallIcon", 34.0f);

    // Label and caption beside the icon; the failure line hangs under the card.
    const float textLeft = 36.0f + kIconSize + 36.0f;
    // The text keeps clear of its neighbours: 36 + 210 + 36 = 282 on the left for the icon, 36 +
    // 150 + 28 = 214 on the right for the delete button.
    const float textRight = 36.0f + kDeleteSize + 28.0f;
    // A saved career's club crest, on the same round back in place of the ball.
    Image& crest = MenuLook::Picture(&iconBox, nullptr, "Crest", 22.0f);
    crest.gameObject().SetActive(false);

    RectTransform& labelBox = CreateBox(&card, "SaveSlot", {0, 0}, {1, 0}, textLeft, 30, textRight, 0);
    // Both anchors are on the card's top edge, so this offset sets the height: the label spans 30
    // to 160, the details 166 to 250 and the caption 256 to 320, within the card's 340.
    labelBox.SetOffsetMax({-textRight, 30 + 130});
    Text& label = MenuLook::FitText(&labelBox, "", 60.0f, "SaveSlotText", true, mw::TextAlign::Left);

    RectTransform& detailBox = CreateBox(&card, "Details", {0, 0}, {1, 0}, textLeft, 166, textRight, 0);
    detailBox.SetOffsetMax({-textRight, 166 + 84});
    Text& detail = MenuLook::FitText(&detailBox, "", 40.0f, "DetailText", true, mw::TextAlign::Left);
    detail.SetColor(MenuLook::kSubtle);
    detail.gameObject().SetActive(false);

    RectTransform& captionBox = CreateBox(&card, "Caption", {0, 0}, {1, 0}, textLeft, 256, textRight, 0);
    captionBox.SetOffsetMax({-textRight, 256 + 64});
    Text& caption = MenuLook::FitText(&captionBox, "", 50.0f, "CareerText", false, mw::TextAlign::Left);
    caption.SetColor(MenuLook::kSubtle);

    // Anchored to the card's bottom edge, so it starts 14 below it. It is not hidden here; the
    // first refresh does that through ShowLoadFailure(false).
    RectTransform& statusBox = CreateBox(&card, "Status", {0, 1}, {1, 1}, 24, 14, 24, 0);
    statusBox.SetOffsetMax({-24, 14 + kStatusHeight});
    Image& statusBack = statusBox.gameObject().AddComponent<Image>();
    statusBack.SetColor(mw::Color::Hex(0x5c1f2a));
    statusBack.SetCornerRadius(28.0f);
    statusBack.SetRaycastTarget(false);
    RectTransform& statusTextBox = CreateBox(&statusBox, "StatusTextBox", {0, 0}, {1, 1}, 28, 6, 28, 6);
    Text& status = MenuLook::FitText(&statusTextBox, "", 44.0f, "StatusText", true, mw::TextAlign::Left);
    status.SetColor(MenuLook::kWarning);

    Button& del = MenuLook::IconButton(&card, "DeleteButton",
                                       ArtCache::Icon(IconArt::Kind::Lose, 128, mw::Color::White()), MenuLook::kDanger);
    static_cast<RectTransform&>(del.transform()).Place({1.0f, 0.5f}, {-36.0f, 0.0f}, {kDeleteSize, kDeleteSize});
    ButtonColors deleteColors;
    // Seen when LockSlots disables a visible delete button; an empty slot hides the button
    // altogether.
    deleteColors.disabled = mw::Color(0.5f, 0.5f, 0.5f, 0.25f);
    del.SetColors(deleteColors);

    auto& slot = card.gameObject().AddComponent<CareerButtonController>();
    slot.careerNumber = number;
    slot.CareerText = &caption;
    slot.saveSlotText = &label;
    slot.statusText = &status;
    slot.statusBox = &statusBox.gameObject();
    slot.ballIcon = &icon;
    slot.crestImage = &crest;
    slot.detailText = &detail;
    slot.deleteButton = &del;
    slot.slotButton = &button;
    slot.menuController = &menu;
    slot.careerController = &controller;

    // The slot number is set ahead of the slot's own action, so a load or a new career uses it.
    button.onClick.AddListener(controller, [&controller, number] { controller.SetCareerNumber(number); });
    button.onClick.AddListener(slot, &CareerButtonController::LoadCareerOrNewCareer);
    // Deleting needs no number in the career record: the slot works from its own careerNumber and
    // pathOfCareer.
    del.onClick.AddListener(slot, &CareerButtonController::AskDeleteCareer);
    return slot;
}

}  // namespace

CareerSlotPanel CreateCareerSlotPanel(mw::Transform* parent, MenuController& menu, JsonData& jsonData,
                                      mw::Ref<Text>* title) {
    CareerSlotPanel out;
    Panel& screen = MenuLook::Screen(parent, "SelectCareerMenu");
    RectTransform& rt = screen.rectTransform();
    MenuLook::Header header = MenuLook::MakeHeader(&rt, "Header", true);
    if (title) *title = header.title;

    auto& controller = screen.gameObject().AddComponent<CareerController>();
    controller.jsonData = &jsonData;
    controller.hasCareerSprite = ArtCache::Icon(IconArt::Kind::Ball, 128, mw::Color::White());
    // The same ball at 30% opacity marks an empty slot.
    controller.hasNotCareerSprite = ArtCache::Icon(IconArt::Kind::Ball, 128, mw::Color(1, 1, 1, 0.3f));
    // The index is also the slot number, so entry i is slot i, as the refresh assumes when it
    // hands out paths.
    for (int i = 0; i < 3; ++i) controller.careeerButton[static_cast<size_t>(i)] = &MakeSlot(rt, i, controller, menu);

    out.panel = &screen.gameObject();
    out.controller = &controller;
    out.backButton = header.back;
    return out;
}
