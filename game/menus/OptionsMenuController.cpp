/*
 * Builds the options and language panels as two screens that replace each other, and keeps their
 * texts in the current language. CreateOptionsMenu makes the objects, hands the controller the
 * texts and images it must fill, connects the buttons and leaves both screens hidden. From then on
 * the language entry and the language panel's back arrow swap the screens, while a language change
 * runs RefreshTexts.
 */
#include "game/menus/OptionsMenuController.h"

#include "engine/core/Log.h"
#include "engine/ui/UiFactory.h"
#include "game/art/ArtCache.h"
#include "game/core/GameManager.h"
#include "game/core/LanguageButton.h"
#include "game/core/FollowLanguage.h"
#include "game/core/SoundButton.h"
#include "game/core/SoundManager.h"
#include "game/menus/MenuLook.h"

using namespace mw::ui;

namespace {

// Null while there is no game manager or no language is set, so callers test the result before
// reading from it.
const LanguageSystem* Language() {
    const GameManager* gm = GameManager::Instance();
    return gm ? gm->currentLanguage : nullptr;
}

void Write(const mw::Ref<Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void OptionsMenuController::Start() {
    SetOptionsMenu();
    OpenOptionsMenuCloseLanguageMenu();
}

void OptionsMenuController::SetOptionsMenu() {
    const LanguageSystem* language = Language();
    // Without a language the texts and flag stay as they are, and the log gets a warning.
    if (!language) {
        mw::Log::Warn("Options: no current language for the panel texts");
        return;
    }
    Write(optionsText, language->options);
    Write(currentLanguageText, language->languageName);
    if (flagImage) flagImage->SetSprite(ArtCache::Flag(language->flag, 192, 128));
    Write(languageText, language->menuLanguage);
    Write(soundText, language->voice);
}

void OptionsMenuController::OpenLanguageMenu() {
    SoundManager::Play(Sounds::Click);
    if (const LanguageSystem* language = Language()) Write(languageMenuLanguage, language->menuLanguage);
    // The controller sits on the options panel, so this switches off its own object. The method
    // still runs to its end, and the next step shows the other panel.
    gameObject().SetActive(false);
    if (LanguageMenu) LanguageMenu->SetActive(true);
}

void OptionsMenuController::OpenOptionsMenuCloseLanguageMenu() {
    gameObject().SetActive(true);
    if (LanguageMenu) LanguageMenu->SetActive(false);
    // A language picked on the language panel shows here at once: the entry names the
    // language now current rather than the one before.
    if (started()) RefreshTexts();
}

// May run while the options panel is hidden, because the language is picked on the other one. The
// search for sound buttons therefore includes inactive children.
void OptionsMenuController::RefreshTexts() {
    SetOptionsMenu();
    if (const LanguageSystem* language = Language()) Write(languageMenuLanguage, language->menuLanguage);
    // The sound word is the sound button's; it follows the language too.
    for (SoundButton* sound : gameObject().GetComponentsInChildren<SoundButton>(true)) sound->AdjustSoundImageAndText();
}

namespace {

constexpr float kLabelHeight = 90.0f;
constexpr float kEntryHeight = 190.0f;


}  // namespace

OptionsMenuParts CreateOptionsMenu(mw::Transform* parent) {
    OptionsMenuParts parts;

    // The language panel first, so the options panel can refer to it.
    Panel& languageScreen = MenuLook::Screen(parent, "LanguageMenu");
    RectTransform& lrt = languageScreen.rectTransform();
    MenuLook::Header languageHeader = MenuLook::MakeHeader(&lrt, "Header", true);
    // The list fills the screen from 40 units below the header down to 40 above the bottom edge.
    RectTransform& listBox = CreateBox(&lrt, "Languages", {0, 0}, {1, 1}, 0, MenuLook::kHeaderHeight + 40, 0, 40);
    CreateLanguageList(&listBox);
    languageScreen.gameObject().SetActive(false);

    Panel& optionsScreen = MenuLook::Screen(parent, "OptionsMenu");
    RectTransform& ort = optionsScreen.rectTransform();
    MenuLook::Header header = MenuLook::MakeHeader(&ort, "Header", true);
    auto& controller = optionsScreen.gameObject().AddComponent<OptionsMenuController>();
    controller.optionsText = header.title;
    controller.LanguageMenu = &languageScreen.gameObject();
    // The language panel's title is filled by this controller too, which is why that panel is
    // built first.
    controller.languageMenuLanguage = languageHeader.title;

    // The language entry: label, then a wide button with the flag and the language's name.
    float top = MenuLook::kHeaderHeight + 80.0f;
    controller.languageText = &MenuLook::EntryLabel(ort, "LanguageLabel", top, kLabelHeight);
    // `top` is a running distance from the screen's top edge, moved past each band plus a gap.
    // Counted from the header's lower edge, the language label starts at 80, its button at 180,
    // the sound label at 440 and the sound button at 540. Changing a height or gap moves
    // everything after it.
    top += kLabelHeight + 10.0f;
    RectTransform& entry = MenuLook::Band(&ort, "LanguageButton", top, kEntryHeight);
    Image& entryBack = entry.gameObject().AddComponent<Image>();
    entryBack.SetColor(UiTheme::kButton);
    entryBack.SetCornerRadius(UiTheme::kButtonRadius);
    Button& entryButton = entry.gameObject().AddComponent<Button>();
    entryButton.SetTargetGraphic(&entryBack);
    RectTransform& flagBox = CreateUIObject("Flag", &entry);
    flagBox.Place({0.0f, 0.5f}, {36.0f, 0.0f}, {180.0f, 120.0f});
    // Made without a sprite, as the language is not read here; SetOptionsMenu puts the flag in,
    // and likewise the name below.
    Image& flag = MenuLook::Picture(&flagBox, nullptr, "FlagImage");
    flag.SetCornerRadius(10.0f);
    // The insets of 250 on the left and 150 on the right keep a long language name off the flag
    // and the chevron.
    RectTransform& nameBox = CreateBox(&entry, "Name", {0, 0}, {1, 1}, 250, 20, 150, 20);
    Text& languageName = MenuLook::FitText(&nameBox, "", 64.0f, "CurrentLanguageText", false, mw::TextAlign::Left);
    RectTransform& chevronBox = CreateUIObject("Chevron", &entry);
    chevronBox.Place({1.0f, 0.5f}, {-36.0f, 0.0f}, {90.0f, 90.0f});
    MenuLook::Picture(&chevronBox, ArtCache::Icon(IconArt::Kind::Next, 96, mw::Color::White()), "Icon");
    controller.flagImage = &flag;
    controller.currentLanguageText = &languageName;
    entryButton.onClick.AddListener(controller, &OptionsMenuController::OpenLanguageMenu);

    // The sound entry: label, then the sound button.
    top += kEntryHeight + 70.0f;
    controller.soundText = &MenuLook::EntryLabel(ort, "SoundLabel", top, kLabelHeight);
    top += kLabelHeight + 10.0f;
    RectTransform& soundBand = MenuLook::Band(&ort, "Sound", top, kEntryHeight);
    SoundButton& sound = CreateSoundButton(&soundBand);
    // The cast is unchecked: it relies on the sound button being a UI object, whose transform is a
    // RectTransform.
    static_cast<RectTransform&>(sound.transform()).Stretch();
    if (Text* word = sound.currentSoundStateText.get()) {
        word->SetFontSize(64.0f);
        // Best fit may shrink a long word from 64 down to 28; the left inset set below leaves room
        // for the picture.
        word->SetBestFit(true, 28.0f, 64.0f);
        word->SetAlignment(mw::TextAlign::Left);
        word->rectTransform().Stretch(200, 20, 36, 20);
    }
    if (Image* picture = sound.soundImage.get())
        picture->rectTransform().Place({0.0f, 0.5f}, {36.0f, 0.0f}, {130.0f, 130.0f});

    // Back from the language panel returns here, without a click of its own.
    if (languageHeader.back) {
        languageHeader.back->onClick.AddListener(controller, &OptionsMenuController::OpenOptionsMenuCloseLanguageMenu);
    }
    // Hidden only once everything is wired. The controller's Start waits for the panel's first
    // showing, so the texts are filled then.
    optionsScreen.gameObject().SetActive(false);
    // Both panels follow a language picked on the language panel at once.
    FollowLanguage(controller, [&controller] { controller.RefreshTexts(); });

    // These are plain pointers to objects in the scene tree: the caller does not own them and must
    // not use them after the panels are destroyed.
    parts.controller = &controller;
    parts.optionsMenu = &optionsScreen.gameObject();
    parts.languageMenu = &languageScreen.gameObject();
    parts.backButton = header.back;
    return parts;
}
