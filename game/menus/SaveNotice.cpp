#include "game/menus/SaveNotice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiFactory.h"
#include "game/core/GameManager.h"
#include "game/core/FollowLanguage.h"
#include "game/menus/MenuLook.h"

using namespace mw::ui;

namespace {

constexpr const char* kObjectName = "SaveNoticeCanvas";

// Below the screens' top bars (hub 190, menus 200 units), so titles stay readable.
constexpr float kTop = 214.0f;
constexpr float kHeight = 250.0f;
constexpr float kRim = 5.0f;
constexpr float kSide = 40.0f;
constexpr float kBadge = 104.0f;

constexpr mw::Color kBack = mw::Color::Hex(0x2a0f14);  // a dark red-brown, set off from the navy
constexpr mw::Color kShadow = mw::Color(0, 0, 0, 0.32f);
constexpr mw::Color kRed = MenuLook::kDanger;
constexpr mw::Color kGreen = mw::Color::Hex(0x23a455);
constexpr mw::Color kBackSuccess = mw::Color::Hex(0x0f2a18);  // a dark green for good news

const LanguageSystem* Language() {
    const GameManager* gm = GameManager::Instance();
    return gm ? gm->currentLanguage : nullptr;
}

void Fade(const mw::Ref<Image>& image, mw::Color color, float alpha) {
    if (!image) return;
    color.a *= alpha;
    image->SetColor(color);
}

void Fade(const mw::Ref<Text>& text, mw::Color color, float alpha) {
    if (!text) return;
    color.a *= alpha;
    text->SetColor(color);
}

}  // namespace

SaveNotice* SaveNotice::Current() {
    mw::GameObject* go = mw::GameObject::Find(kObjectName);
    return go ? go->GetComponent<SaveNotice>() : nullptr;
}

SaveNotice& SaveNotice::Build() {
    Canvas& canvas = CreateCanvas(kObjectName, kSortOrder);
    auto& notice = canvas.gameObject().AddComponent<SaveNotice>();

    RectTransform& card = MenuLook::Band(canvas.rectTransform(), "Card", kTop, kHeight, kSide);
    // A soft shadow lifts the banner off the screen under it; a red rim marks it as a warning.
    Image& shadow = CreateImage(&card, "Shadow");
    shadow.rectTransform().Stretch(-3, 8, -3, -10);
    shadow.SetCornerRadius(UiTheme::kPanelRadius + 3);
    shadow.SetRaycastTarget(false);
    notice.shadow = &shadow;
    Image& rim = CreateImage(&card, "Rim");
    rim.rectTransform().Stretch();
    rim.SetCornerRadius(UiTheme::kPanelRadius);
    rim.SetRaycastTarget(false);
    notice.accent = &rim;
    Image& back = CreateImage(&card, "Back");
    back.rectTransform().Stretch(kRim, kRim, kRim, kRim);
    back.SetCornerRadius(UiTheme::kPanelRadius - kRim);
    back.SetRaycastTarget(false);
    notice.back = &back;

    Image& badge = CreateImage(&card, "Badge");
    badge.rectTransform().Place({0, 0.5f}, {52, 0}, {kBadge, kBadge});
    badge.rectTransform().SetPivot({0, 0.5f});
    badge.SetCornerRadius(kBadge / 2);
    badge.SetRaycastTarget(false);
    notice.badge = &badge;
    Text& mark = CreateText(&badge.rectTransform(), "!", 72.0f, "Mark");
    mark.rectTransform().Stretch();
    mark.SetRaycastTarget(false);
    notice.badgeText = &mark;

    RectTransform& box = CreateUIObject("MessageBox", &card);
    box.Stretch(52 + kBadge + 34, 20, 40, 20);
    Text& message = MenuLook::FitText(&box, "", 46.0f, "Message", /*wrap=*/true, mw::TextAlign::Left);
    message.SetRaycastTarget(false);
    message.Reserve(kMessageRoom);
    notice.message = &message;
    notice.lineText_.reserve(kMessageRoom);

    notice.card = &card.gameObject();
    FollowLanguage(notice, [&notice] {
        const LanguageSystem* language = Language();
        if (!notice.line_ || !notice.message || !language) return;
        notice.line_(*language, notice.lineText_);
        notice.message->SetText(notice.lineText_);
    });
    notice.SetOpacity(0.0f);
    card.gameObject().SetActive(false);
    return notice;
}

SaveNotice& SaveNotice::Prepare() {
    SaveNotice* notice = Current();
    return notice ? *notice : Build();
}

SaveNotice& SaveNotice::Show(const std::string& text, Tone tone) {
    SaveNotice& notice = Prepare();
    notice.line_ = nullptr;
    notice.Play(text, tone);
    return notice;
}

SaveNotice& SaveNotice::ShowLine(Line line, Tone tone) {
    const LanguageSystem* language = Language();
    if (!language) mw::Log::Warn("Save notice: no current language");
    SaveNotice& notice = Prepare();
    notice.lineText_.clear();
    if (language && line) line(*language, notice.lineText_);
    notice.line_ = std::move(line);
    notice.Play(notice.lineText_, tone);
    return notice;
}

SaveNotice& SaveNotice::ShowSaveFailed() {
    return ShowLine([](const LanguageSystem& l, std::string& out) { out.assign(l.saveFailed); }, Tone::Failure);
}

SaveNotice& SaveNotice::ShowNewCareerSaveFailed() {
    return ShowLine([](const LanguageSystem& l, std::string& out) { out.assign(l.newCareerSaveFailed); },
                    Tone::Failure);
}

bool SaveNotice::shown() const { return card && card->activeInHierarchy() && opacity_ > 0.0f; }

const std::string& SaveNotice::text() const {
    static const std::string none;
    return message ? message->text() : none;
}

void SaveNotice::Play(const std::string& text, Tone tone) {
    tone_ = tone;
    tint_ = tone == Tone::Success ? kGreen : kRed;
    if (badgeText) badgeText->SetText(tone == Tone::Success ? "\u2713" : "!");
    if (message) message->SetText(text);
    if (card) card->SetActive(true);
    // A second failure while the first is still up starts the banner over from where it is,
    // so it stays for the full time after the latest failure.
    fade_.Kill();
    auto get = [this] { return opacity_; };
    auto set = [this](float v) { SetOpacity(v); };
    // Real time: the banner must go away even while the game's clock is slowed or stopped.
    fade_ = mw::Tween::Sequence();
    fade_.Append(mw::Tween::Float(*this, get, set, 1.0f, kFadeInSeconds).SetEase(mw::Ease::OutQuad))
        .AppendInterval(kHoldSeconds)
        .Append(mw::Tween::Float(*this, get, set, 0.0f, kFadeOutSeconds).SetEase(mw::Ease::InQuad))
        .SetTarget(*this)
        .SetUnscaled()
        // The sequence is the notice's own (its target), so it never outlives it; a pointer fits
        // the callback's inline room, where a reference to the card would not.
        .OnComplete([this] {
            if (card) card->SetActive(false);
        });
}

void SaveNotice::SetOpacity(float value) {
    opacity_ = value;
    Fade(shadow, kShadow, value);
    Fade(back, tone_ == Tone::Success ? kBackSuccess : kBack, value);
    Fade(accent, tint_, value);
    Fade(badge, tint_, value);
    Fade(badgeText, mw::Color::White(), value);
    Fade(message, mw::Color::White(), value);
}
