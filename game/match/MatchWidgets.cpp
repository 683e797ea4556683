/*
 * Builds the scoreboard side and the next button that several screens share. Both functions create
 * the widgets under the given parent and return a reference, and the display's controller receives
 * pointers to its images and caption so it can fill them later.
 */
#include "game/match/MatchWidgets.h"

#include "game/art/ArtCache.h"
#include "game/career/CareerRecords.h"
#include "game/match/TeamLogoAndNameController.h"
#include "game/menus/MenuLook.h"

using namespace mw::ui;

TeamLogoAndNameController& BuildTeamDisplay(mw::Transform* board, const std::string& name, float anchorX,
                                            const TeamDisplaySizes& sizes) {
    RectTransform& rt = CreateUIObject(name, board);
    rt.SetAnchors({anchorX, 0.0f}, {anchorX, 1.0f});
    // anchorX serves as anchor and pivot alike, so the 360 unit wide display hangs on its own edge
    // of the board: at 0 it covers 20 to 380 from the left, at 1 the same span from the right.
    rt.SetPivot({anchorX, 0.5f});
    rt.SetSizeDelta({360.0f, 0.0f});
    rt.SetAnchoredPosition({anchorX < 0.5f ? 20.0f : -20.0f, 0.0f});
    auto& display = rt.gameObject().AddComponent<TeamLogoAndNameController>();

    Image& back = CreateImage(&rt, "TeamBack");
    back.rectTransform().Place({0.5f, 0.0f}, {0.0f, sizes.discTop}, {sizes.discSize, sizes.discSize});
    back.SetCornerRadius(sizes.discSize * 0.5f);
    back.SetRaycastTarget(false);
    MenuLook::OutlineTeamColour(back, 6.0f);
    Image& logo = CreateImage(&back.rectTransform(), "TeamLogo");
    const float inset = sizes.crestInset;
    logo.rectTransform().Stretch(inset, inset, inset, inset);
    logo.SetRaycastTarget(false);

    Text& caption = CreateText(&rt, "", sizes.nameSize, "TeamName");
    // Negative side insets widen the box: an overhang of 20 would make it 360 + 2 * 20 = 400 units
    // wide.
    caption.rectTransform().Stretch(-sizes.nameOverhang, sizes.nameTop, -sizes.nameOverhang, sizes.nameBottom);
    caption.SetWrap(true);
    caption.SetBestFit(true, 24.0f);
    caption.SetAlignment(mw::TextAlign::Center, mw::TextVAlign::Top);
    display.teamBackImage = &back;
    display.teamLogo = &logo;
    display.teamName = &caption;
    return display;
}

Button& BuildNextButton(mw::Transform* parent) {
    Button& next = CreateButton(parent, CareerRecords::Word(&LanguageSystem::next), "NextButton");
    if (Image* back = next.GetComponent<Image>()) back->SetColor(MenuLook::kNextBlue);
    Image& arrow =
        CreateIcon(&next.transform(), ArtCache::Icon(IconArt::Kind::Next, 96, mw::Color::White()), "NextIcon");
    arrow.rectTransform().Place({1.0f, 0.5f}, {-40.0f, 0.0f}, {90.0f, 90.0f});
    if (Text* label = ButtonLabel(next)) {
        // The right inset is larger than the left to keep the word clear of the arrow.
        label->rectTransform().Stretch(60, 10, 150, 10);
        label->SetFontSize(64.0f);
        label->SetBestFit(true, 28.0f);
    }
    return next;
}
