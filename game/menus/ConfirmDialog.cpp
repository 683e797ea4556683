/*
 * Builds, fills and answers the scene's question dialog. Ask finds the dialog by its canvas name
 * or builds it, writes the texts, colours and actions, and then shows it. A press goes through
 * Choose, which takes the chosen action out, closes the card and runs the action last. The object
 * tree is kept between questions, so only its contents and visibility change.
 */
#include "game/menus/ConfirmDialog.h"

#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "game/core/SoundManager.h"
#include "game/menus/MenuLook.h"

using namespace mw::ui;

namespace {

// Build names the canvas with this and Current looks it up by the same name; no static pointer is
// held that could outlive the scene.
constexpr const char* kObjectName = "ConfirmDialogCanvas";

constexpr float kSide = 60.0f;
constexpr float kCardHeight = 1040.0f;
constexpr float kPad = 56.0f;
constexpr float kTitleHeight = 150.0f;
constexpr float kButtonHeight = 170.0f;
constexpr float kButtonGap = 36.0f;

constexpr mw::Color kDim = mw::Color(0.0f, 0.0f, 0.0f, 0.66f);

}  // namespace

ConfirmDialog* ConfirmDialog::Current() {
    mw::GameObject* go = mw::GameObject::Find(kObjectName);
    return go ? go->GetComponent<ConfirmDialog>() : nullptr;
}

bool ConfirmDialog::Asking() {
    const ConfirmDialog* dialog = Current();
    return dialog && dialog->shown();
}

ConfirmDialog& ConfirmDialog::Build() {
    Canvas& canvas = CreateCanvas(kObjectName, kSortOrder);
    auto& dialog = canvas.gameObject().AddComponent<ConfirmDialog>();

    // The dim takes every press, so nothing under the question can be touched meanwhile.
    RectTransform& screen = CreateUIObject("Screen", canvas.rectTransform());
    screen.Stretch();
    Image& dim = screen.gameObject().AddComponent<Image>();
    dim.SetColor(kDim);
    dim.SetCornerRadius(0.0f);

    RectTransform& card = CreateUIObject("Card", &screen);
    // The card is 1080 - 2 * 60 = 960 wide.
    card.Place({0.5f, 0.5f}, {0.0f, 0.0f}, {1080.0f - 2 * kSide, kCardHeight});
    Image& back = card.gameObject().AddComponent<Image>();
    back.SetColor(MenuLook::kCard);
    back.SetCornerRadius(UiTheme::kPanelRadius * 2);

    RectTransform& titleBox = CreateBand(&card, "TitleBox", kPad, kTitleHeight, kPad, kPad);
    Text& titleText = MenuLook::FitText(&titleBox, "", 68.0f, "Title", /*wrap=*/false, mw::TextAlign::Left);
    dialog.title = &titleText;

    // The message takes what the title and the buttons leave: 56 + 150 + 24 = 230 off the top and
    // 56 + 170 + 48 = 274 off the bottom, so 536 of the card's 1040. Changing a height above moves
    // it along.
    RectTransform& messageBox = CreateBox(&card, "MessageBox", {0, 0}, {1, 1}, kPad, kPad + kTitleHeight + 24.0f,
                                          kPad, kPad + kButtonHeight + 48.0f);
    Text& messageText = MenuLook::FitText(&messageBox, "", 50.0f, "Message", /*wrap=*/true, mw::TextAlign::Left);
    messageText.SetColor(mw::Color(1, 1, 1, 0.86f));
    dialog.message = &messageText;

    RectTransform& row = CreateBottomBand(&card, "Choices", kPad, kButtonHeight, kPad, kPad);
    // Each slot gives up half the gap on its inner side, 18 of 36. The row is 960 - 2 * 56 = 848
    // wide, so each button gets 424 - 18 = 406.
    RectTransform& left = CreateBox(&row, "FirstSlot", {0, 0}, {0.5f, 1}, 0, 0, kButtonGap / 2, 0);
    RectTransform& right = CreateBox(&row, "SecondSlot", {0.5f, 0}, {1, 1}, kButtonGap / 2, 0, 0, 0);
    // The colours given here are only initial ones; Ask sets both from its choices.
    Button& first = MenuLook::MenuButton(&left, "FirstChoice", MenuLook::kPrimary, 56.0f, &dialog.firstLabel);
    static_cast<RectTransform&>(first.transform()).Stretch();
    Button& second = MenuLook::MenuButton(&right, "SecondChoice", MenuLook::kDanger, 56.0f, &dialog.secondLabel);
    static_cast<RectTransform&>(second.transform()).Stretch();
    dialog.firstButton = &first;
    dialog.secondButton = &second;
    // The capture refers to the component itself, not to a local of this function, so it stays
    // valid after Build returns.
    first.onClick.AddListener(dialog, [&dialog] { dialog.Choose(false); });
    second.onClick.AddListener(dialog, [&dialog] { dialog.Choose(true); });

    // Despite its name, this field holds the whole screen object, so one SetActive shows or hides
    // the dim and the card together. The canvas above it stays active.
    dialog.card = &screen.gameObject();
    screen.gameObject().SetActive(false);
    return dialog;
}

ConfirmDialog& ConfirmDialog::Ask(const std::string& titleText, const std::string& messageText, Choice first,
                                  Choice second) {
    ConfirmDialog* dialog = Current();
    if (dialog == nullptr) dialog = &Build();
    if (dialog->title) dialog->title->SetText(titleText);
    if (dialog->message) dialog->message->SetText(messageText);
    if (dialog->firstLabel) dialog->firstLabel->SetText(first.label);
    if (dialog->secondLabel) dialog->secondLabel->SetText(second.label);
    if (dialog->firstButton && dialog->firstButton->targetGraphic())
        dialog->firstButton->targetGraphic()->SetColor(first.color);
    if (dialog->secondButton && dialog->secondButton->targetGraphic())
        dialog->secondButton->targetGraphic()->SetColor(second.color);
    // Overwrites the actions of a question still on screen, which are dropped without being run.
    dialog->firstAction_ = std::move(first.action);
    dialog->secondAction_ = std::move(second.action);
    if (dialog->card) dialog->card->SetActive(true);
    return *dialog;
}

// Checks the whole hierarchy, so the dialog also counts as not shown when an object above the
// screen is inactive.
bool ConfirmDialog::shown() const { return card && card->activeInHierarchy(); }

void ConfirmDialog::Close() {
    // Dropping the actions also releases whatever their closures captured.
    firstAction_ = nullptr;
    secondAction_ = nullptr;
    if (card) card->SetActive(false);
}

void ConfirmDialog::Choose(bool second) {
    SoundManager::Play(Sounds::Click);
    // Taken out first: the action may ask a new question, or leave the scene.
    std::function<void()> action = std::move(second ? secondAction_ : firstAction_);
    // Has to come before the action runs: Close clears both stored actions and hides the card,
    // which would wipe out a question the action had just asked.
    Close();
    if (action) action();
}
