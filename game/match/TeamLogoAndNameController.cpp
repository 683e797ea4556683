/*
 * Fills one team's display in a single call; each of the three references may be unset, and that
 * part is then skipped.
 */
#include "game/match/TeamLogoAndNameController.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/match/CrestPicture.h"

void TeamLogoAndNameController::SetTeamNameAndLogo(const std::string& name, const mw::Color& teamBackImageColor,
                                                   const CrestRecipe& logo) {
    if (teamName) teamName->SetText(name);
    if (teamBackImage) teamBackImage->SetColor(teamBackImageColor);
    if (teamLogo) CrestPicture::Show(*teamLogo, logo, kCrestPixels);
}
