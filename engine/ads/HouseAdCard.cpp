/*
 * Builds a full-screen advert card from UI objects and hands it to the advertising service through
 * a presenter. InstallHouseAdCard registers a factory; for a shown advert it calls Build, which
 * lays out the canvas and stores references to the parts that change, then wraps the card in a
 * CardPresenter. The service's Refresh calls pass through that presenter to the card, and
 * destroying the presenter removes the canvas. The copy source set by SetHouseAdCopy is shared by
 * all cards and read while a card is built, so changing it leaves a card already on screen as it
 * was.
 */
#include "engine/ads/HouseAdCard.h"

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiFactory.h"

namespace mw {
namespace {

using namespace mw::ui;

// The house creatives: wordless pictures, so the card reads the same in every language.
struct Creative {
    Color background;
    Color accent;
    const char* symbol;
};
constexpr std::array<Creative, 3> kCreatives = {{
    {Color::Hex(0x0f766e), Color::Hex(0xfbbf24), "\u25B6"},  // play
    {Color::Hex(0x5b21b6), Color::Hex(0x22d3ee), "\u2605"},  // star
    {Color::Hex(0xb91c1c), Color::Hex(0xfde68a), "\u266A"},  // note
}};

constexpr Color kCornerBack = Color(0.0f, 0.0f, 0.0f, 0.55f);

// Starts as an empty function, which Build takes to mean that there is no copy.
HouseAdCopySource& CopySource() {
    static HouseAdCopySource source;
    return source;
}
constexpr Color kRewardDone = Color::Hex(0x22c55e);

// A smooth white disc, tinted per use; large rounded rectangles would show their facets.
const std::shared_ptr<Texture>& DiscTexture() {
    // Drawn on first use and then shared by every disc. A radius of 126 around the centre of a
    // 256-pixel square leaves a two-pixel clear rim, so the edge is not cut off at the border.
    static const std::shared_ptr<Texture> disc = [] {
        mw::PixelBuffer image(256, 256);
        image.FillCircle(128.0f, 128.0f, 126.0f, Color::White());
        return Texture::Create(std::move(image));
    }();
    return disc;
}

ui::Image& Disc(Transform* parent, const char* name, glm::vec2 anchor, float diameter, const Color& color) {
    ui::Image& disc = CreateImage(parent, name);
    disc.rectTransform().Place(anchor, {0.0f, 0.0f}, {diameter, diameter});
    disc.SetSprite(DiscTexture());
    disc.SetColor(color);
    // The discs are decoration: presses pass through them to whatever lies behind.
    disc.SetRaycastTarget(false);
    return disc;
}

// Rounded bars standing for the lines of an advert's copy.
void CopyLines(Transform* parent, const Color& color) {
    const std::array<float, 3> widths = {700.0f, 560.0f, 420.0f};
    for (size_t i = 0; i < widths.size(); ++i) {
        ui::Image& line = CreateImage(parent, "Line");
        // The bars step down by 90 units with a height of 44, and the corner radius of half that
        // height gives them round ends.
        line.rectTransform().Place({0.5f, 0.7f}, {0.0f, static_cast<float>(i) * 90.0f}, {widths[i], 44.0f});
        line.SetCornerRadius(22.0f);
        line.SetColor(color.WithAlpha(i == 0 ? 0.9f : 0.55f));
        line.SetRaycastTarget(false);
    }
}

// Ties the card's life to the service's presenter object. Both references are checked before use,
// so if the card or its canvas is already gone, refreshing and destroying do nothing.
class CardPresenter final : public AdPresenter {
public:
    explicit CardPresenter(HouseAdCard& card) : card_(&card), root_(&card.gameObject()) {}
    ~CardPresenter() override {
        if (GameObject* root = root_.get()) Destroy(*root);
    }
    void Refresh(float secondsLeft, bool closable) override {
        if (HouseAdCard* card = card_.get()) card->Refresh(secondsLeft, closable);
    }

private:
    Ref<HouseAdCard> card_;
    Ref<GameObject> root_;
};

}  // namespace

void HouseAdCard::Refresh(float secondsLeft, bool closable) {
    if (countdownText) {
        // Rounding up keeps a started second on screen: 4.2 seconds left shows 5, and the number
        // gives way to the cross at zero. When closing is allowed the cross is shown whatever time
        // is left.
        const int whole = static_cast<int>(std::ceil(secondsLeft));
        countdownText->SetText(closable || whole <= 0 ? "\u00D7" : std::to_string(whole));
        countdownText->SetFontSize(closable ? 84.0f : 60.0f);
    }
    if (closeButton) closeButton->SetInteractable(closable);
    if (closeBack) closeBack->SetColor(closable ? Color(1, 1, 1, 0.25f) : kCornerBack);
    // The length check avoids a division by zero. With 30 seconds in all and 7.5 left, the bar
    // stands at 1 - 7.5 / 30 = 0.75.
    if (progress && countdownSeconds > 0.0f) {
        progress->SetValue(1.0f - secondsLeft / countdownSeconds);
        if (RectTransform* fill = progress->fillRect())
            if (auto* fillImage = fill->gameObject().GetComponent<ui::Image>())
                fillImage->SetColor(secondsLeft <= 0.0f ? kRewardDone : Color::White());
    }
    if (progressMark) progressMark->gameObject().SetActive(secondsLeft <= 0.0f);
}

void SetHouseAdCopy(HouseAdCopySource source) { CopySource() = std::move(source); }

// Builds the objects back to front and fills in the card's references on the way. Parts that this
// advert does not have stay empty, and Refresh skips them.
HouseAdCard& HouseAdCard::Build(const AdCardInfo& info, std::function<bool()> requestClose) {
    // An empty source must not be called, since an empty std::function throws; the source itself
    // may also return nothing.
    const std::optional<HouseAdCopy> copy = CopySource() ? CopySource()(info.creative) : std::nullopt;
    // The remainder keeps the index inside the table however many adverts have been shown:
    // creative 4 gives entry 1. It is a copy, so the colours taken from the advert's copy below
    // leave the table unchanged.
    Creative art = kCreatives[static_cast<size_t>(info.creative) % kCreatives.size()];
    if (copy) {
        art.background = copy->background;
        art.accent = copy->accent;
    }

    Canvas& canvas = CreateCanvas("HouseAdvert", kSortOrder);
    DontDestroyOnLoad(canvas.gameObject());
    RectTransform& root = *canvas.rectTransform();
    auto& card = canvas.gameObject().AddComponent<HouseAdCard>();
    // Kept as the divisor for the bar in Refresh, which is told the remaining time but not the
    // full length.
    card.countdownSeconds = info.countdownSeconds;

    // Takes every press that misses the card's own controls.
    ui::Image& backdrop = CreateImage(&root, "Backdrop");
    backdrop.rectTransform().Stretch();
    backdrop.SetColor(Color(0.0f, 0.0f, 0.0f, 0.88f));

    ui::Image& face = CreateImage(&root, "Card");
    face.rectTransform().Stretch(50, 150, 50, 150);
    face.SetCornerRadius(48.0f);
    face.SetColor(art.background);
    face.SetRaycastTarget(false);
    Transform* f = &face.rectTransform();

    Disc(f, "Halo", {0.5f, 0.38f}, 760.0f, art.accent.WithAlpha(0.18f));
    Disc(f, "Ring", {0.5f, 0.38f}, 600.0f, art.accent.WithAlpha(0.35f));
    ui::Image& badge = Disc(f, "Badge", {0.5f, 0.38f}, 460.0f, art.accent);
    // Copy without a picture still gets the table's symbol, drawn in the copy's own background
    // colour.
    if (copy && copy->picture) {
        ui::Image& picture = CreateImage(&badge.rectTransform(), "Picture");
        picture.rectTransform().Stretch(90, 90, 90, 90);
        picture.SetSprite(copy->picture);
        picture.SetPreserveAspect(true);
        picture.SetRaycastTarget(false);
    } else {
        Text& symbol = CreateText(&badge.rectTransform(), art.symbol, 240.0f, "Symbol");
        symbol.rectTransform().Stretch();
        symbol.SetColor(art.background);
    }
    if (copy) {
        // The copy under the badge: a title and one line, both shrinking to fit.
        RectTransform& titleBox = CreateUIObject("TitleBox", f);
        titleBox.SetAnchors({0.0f, 0.66f}, {1.0f, 0.66f});
        titleBox.SetOffsetMin({70.0f, 0.0f});
        titleBox.SetOffsetMax({-70.0f, 150.0f});
        Text& title = CreateText(&titleBox, copy->title, 90.0f, "Title");
        title.rectTransform().Stretch();
        title.SetBestFit(true, 40.0f, 90.0f);
        title.SetColor(Color::White());
        RectTransform& lineBox = CreateUIObject("LineBox", f);
        lineBox.SetAnchors({0.0f, 0.66f}, {1.0f, 0.66f});
        lineBox.SetOffsetMin({90.0f, 170.0f});
        lineBox.SetOffsetMax({-90.0f, 420.0f});
        Text& line = CreateText(&lineBox, copy->line, 58.0f, "Line");
        line.rectTransform().Stretch();
        line.SetWrap(true);
        line.SetBestFit(true, 30.0f, 58.0f);
        line.SetColor(Color(1, 1, 1, 0.82f));
        card.titleText = &title;
        card.lineText = &line;
    } else {
        CopyLines(f, Color::White());
    }

    // "AD" tag in the top-left corner, as every advert carries.
    ui::Image& tag = CreateImage(f, "Tag");
    tag.rectTransform().Place({0.0f, 0.0f}, {40.0f, 40.0f}, {130.0f, 70.0f});
    // With the pivot in the tag's own corner, the offset of 40 is the gap to the card's edges.
    tag.rectTransform().SetPivot({0.0f, 0.0f});
    tag.SetCornerRadius(16.0f);
    tag.SetColor(Color::Hex(0xfacc15));
    tag.SetRaycastTarget(false);
    Text& tagText = CreateText(&tag.rectTransform(), "AD", 44.0f, "Text");
    tagText.rectTransform().Stretch();
    tagText.SetColor(Color::Hex(0x111827));

    // The corner control: seconds left, then the close button.
    RectTransform& corner = CreateUIObject("Close", f);
    corner.Place({1.0f, 0.0f}, {-30.0f, 30.0f}, {130.0f, 130.0f});
    // The pivot is the top-right corner, so the control sits 30 units in from both edges.
    corner.SetPivot({1.0f, 0.0f});
    ui::Image& cornerBack = corner.gameObject().AddComponent<ui::Image>();
    cornerBack.SetCornerRadius(65.0f);
    cornerBack.SetColor(kCornerBack);
    Button& close = corner.gameObject().AddComponent<Button>();
    close.SetTargetGraphic(&cornerBack);
    Text& count = CreateText(&corner, "", 60.0f, "Countdown");
    count.rectTransform().Stretch();
    // The listener owns the callback, so it stays valid after Build returns. It closes nothing
    // itself: the request goes to the service, which ends the card by dropping the presenter.
    close.onClick.AddListener([requestClose = std::move(requestClose)] {
        if (requestClose) requestClose();
    });
    card.countdownText = &count;
    card.closeButton = &close;
    card.closeBack = &cornerBack;

    // For other formats the bar and the tick are not made.
    if (info.format == AdFormat::Rewarded) {
        Slider& bar = CreateSlider(f, "Progress");
        // The bar is shifted 40 to the left to leave room for the tick at 400 to the right.
        static_cast<RectTransform&>(bar.transform()).Place({0.5f, 1.0f}, {-40.0f, -110.0f}, {720.0f, 44.0f});
        bar.SetValue(0.0f);
        card.progress = &bar;
        Text& mark = CreateText(f, "\u2713", 72.0f, "Earned");
        mark.rectTransform().Place({0.5f, 1.0f}, {400.0f, -110.0f}, {90.0f, 90.0f});
        mark.SetColor(kRewardDone);
        // Hidden until Refresh reports no seconds left.
        mark.gameObject().SetActive(false);
        card.progressMark = &mark;
    }
    return card;
}

void InstallHouseAdCard() {
    AdService::SetPresenterFactory([](const AdCardInfo& info, std::function<bool()> requestClose) {
        HouseAdCard& card = HouseAdCard::Build(info, std::move(requestClose));
        // The caller owns the presenter, and through it the card's canvas.
        return std::unique_ptr<AdPresenter>(std::make_unique<CardPresenter>(card));
    });
}

}  // namespace mw
