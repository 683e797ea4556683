/*
 * Builds the rows of the language menu in code and handles a click on one of them.
 * CreateLanguageList makes the list and has CreateLanguageButton build each row, which wires the
 * engine button's onClick to EnableLanguage. The buttons share SelectLanguage's static
 * currentLanguage: a click uses it to repaint the previous choice, then puts itself there. The
 * choice goes to the game manager for this run and to Prefs, where LanguageController::Awake reads
 * it back.
 */
#include "game/core/LanguageButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/system/Prefs.h"
#include "engine/ui/UiFactory.h"
#include "game/art/ArtCache.h"
#include "game/core/GameManager.h"
#include "game/core/LanguageController.h"
#include "game/core/SelectLanguage.h"
#include "game/core/SoundManager.h"
#include "game/data/ContentStore.h"

void LanguageButton::SetBackImages(mw::ui::Image* flag, mw::ui::Image* text) {
    flagBack = flag;
    textBack = text;
}

void LanguageButton::EnableLanguage() {
    SoundManager::Play(Sounds::Click);
    // The old button is repainted before the new one turns green. A click on the button already
    // chosen runs both steps on the same object, so the reverse order would leave it without its
    // highlight.
    if (LanguageButton* previous = SelectLanguage::currentLanguage.get())
        previous->DisableLanguage(SelectLanguage::flagbackNormalColor, SelectLanguage::textBackNormalColor);
    SelectLanguage::currentLanguage = this;
    if (flagBack) flagBack->SetColor(kChosen);
    if (textBack) textBack->SetColor(kChosen);
    // Without a manager the highlight still moves and the preference below is still written, so
    // the choice waits for the next LanguageController::Awake.
    if (GameManager* gm = GameManager::Instance()) {
        gm->ChanceLanguage(language);
    } else {
        mw::Log::Warn("Language button: no game manager to change the language on");
    }
    mw::Prefs::SetInt(LanguageController::languageKey, static_cast<int>(language));
}

void LanguageButton::DisableLanguage(mw::Color flagNormal, mw::Color textNormal) {
    if (flagBack) flagBack->SetColor(flagNormal);
    if (textBack) textBack->SetColor(textNormal);
}

namespace {

// The manager's table pointer can still be null, for example before LanguageController::Awake has
// set it, hence the second test.
const LanguagesData& Table() {
    const GameManager* gm = GameManager::Instance();
    return gm && gm->languagesData ? *gm->languagesData : Content().Languages();
}

constexpr float kButtonWidth = 800.0f, kButtonHeight = 150.0f, kGap = 24.0f;
constexpr float kFlagBackWidth = 220.0f;

}  // namespace

LanguageButton& CreateLanguageButton(mw::Transform* parent, LanguagesEnum language) {
    // The value indexes the array directly, so it must be one of 0 to 6.
    const LanguageSystem& record = Table().languages[static_cast<size_t>(language)];
    mw::ui::RectTransform& rt = mw::ui::CreateUIObject("LanguageButton", parent);
    rt.SetSizeDelta({kButtonWidth, kButtonHeight});
    mw::GameObject& go = rt.gameObject();

    mw::ui::Image& flagBack = mw::ui::CreateImage(&rt, "FlagBack");
    // Anchored to the left edge over the full height, so the offsets 0 and 220 give a back of 220
    // by 150.
    flagBack.rectTransform().SetAnchors({0, 0}, {0, 1});
    flagBack.rectTransform().SetPivot({0, 0.5f});
    flagBack.rectTransform().SetOffsetMin({0, 0});
    flagBack.rectTransform().SetOffsetMax({kFlagBackWidth, 0});
    flagBack.SetColor(kLanguageFlagBack);
    flagBack.SetCornerRadius(mw::ui::UiTheme::kButtonRadius);

    // A 3:2 flag with a margin inside its back, so the green highlight shows round it.
    mw::ui::Image& flag = mw::ui::CreateImage(&flagBack.rectTransform(), "Flag");
    // The margins leave 184 by 114 of the back; keeping the 3:2 shape, the flag is shown at 171 by
    // 114.
    flag.rectTransform().Stretch(18, 18, 18, 18);
    flag.SetSprite(ArtCache::Flag(record.flag, 192, 128));
    flag.SetPreserveAspect(true);
    flag.SetRaycastTarget(false);

    mw::ui::Image& textBack = mw::ui::CreateImage(&rt, "TextBack");
    textBack.rectTransform().Stretch(kFlagBackWidth + 16, 0, 0, 0);
    textBack.SetColor(kLanguageTextBack);
    textBack.SetCornerRadius(mw::ui::UiTheme::kButtonRadius);

    mw::ui::Text& name = mw::ui::CreateText(&textBack.rectTransform(), record.languageName,
                                            mw::ui::UiTheme::kFontSize * 1.1f, "LanguageName");
    name.rectTransform().Stretch(24, 8, 24, 8);
    name.SetBestFit(true, 20.0f);
    name.SetRaycastTarget(false);

    mw::ui::Button& button = go.AddComponent<mw::ui::Button>();
    // The highlight is the backgrounds' own colour; the press look only tints the name's back.
    button.SetTargetGraphic(&textBack);

    auto& lb = go.AddComponent<LanguageButton>();
    lb.language = language;
    lb.SetBackImages(&flagBack, &textBack);
    button.onClick.AddListener(lb, &LanguageButton::EnableLanguage);
    return lb;
}

SelectLanguage& CreateLanguageList(mw::Transform* parent) {
    // Building inside a prefab puts the normal colours and the buttons in place before Awake runs
    // on the list.
    const mw::Prefab<SelectLanguage> prefab = [](mw::Transform* under) -> SelectLanguage& {
        mw::ui::RectTransform& list = mw::ui::CreateUIObject("LanguageList", under);
        list.Stretch();
        auto& select = list.gameObject().AddComponent<SelectLanguage>();

        // Swatches of the normal colours, never drawn.
        mw::ui::Image& flagSwatch = mw::ui::CreateImage(&list, "FlagBackNormal");
        flagSwatch.SetColor(kLanguageFlagBack);
        mw::ui::Image& textSwatch = mw::ui::CreateImage(&list, "TextBackNormal");
        textSwatch.SetColor(kLanguageTextBack);
        flagSwatch.gameObject().SetActive(false);
        textSwatch.gameObject().SetActive(false);
        select.SetNormalImages(&flagSwatch, &textSwatch);

        for (int i = 0; i < kLanguageCount; ++i) {
            LanguageButton& b = CreateLanguageButton(&list, static_cast<LanguagesEnum>(i));
            auto& rt = static_cast<mw::ui::RectTransform&>(b.transform());
            // Rows are 174 units apart: row 0 starts at 0, row 1 at 174 and row 6 at 1044, ending
            // at 1194.
            rt.Place({0.5f, 0.0f}, {0.0f, i * (kButtonHeight + kGap)}, {kButtonWidth, kButtonHeight});
        }
        return select;
    };
    return mw::Instantiate(prefab, parent);
}
