#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace mw {
class Texture;
}
class CareerController;
class JsonData;
class LanguageSystem;
class MenuController;

// One save slot of the career slot panel. A slot whose file exists shows its career's label and
// loads it when pressed; an empty slot shows the slot word and its number and leads into the
// new-career panel. The slot's state comes from the file system at every refresh.
class CareerButtonController : public mw::Behaviour {
public:
    bool hasCareer = false;
    std::string pathOfCareer;
    mw::Ref<mw::ui::Text> CareerText;   // the caption: load or new career
    mw::Ref<mw::ui::Text> saveSlotText;  // the label: "<player> - <team>" or "<slot word> <n>"
    int careerNumber = 0;                // 0..2, shown as 1..3
    mw::Ref<JsonData> jsonSave;          // not used
    mw::Ref<mw::ui::Image> ballIcon;
    mw::Ref<mw::ui::Button> deleteButton;
    mw::Ref<MenuController> menuController;
    mw::Ref<CareerController> careerController;
    // Shown on the slot when its file could not be loaded; hidden otherwise.
    mw::Ref<mw::ui::Text> statusText;
    mw::Ref<mw::GameObject> statusBox;  // the failure line's background, shown with it
    // The slot's own control; it stops taking presses once a career is on its way to the hub.
    mw::Ref<mw::ui::Button> slotButton;
    // Read from a career's file: the club's crest (over the slot's icon) and a line with the
    // league, the season and week and the club's place. Hidden on an empty or broken slot.
    mw::Ref<mw::ui::Image> crestImage;
    mw::Ref<mw::ui::Text> detailText;

    // The slot's click (the career record's slot number already names this slot).
    void LoadCareerOrNewCareer();
    // The delete control: asks first, in the player's language, showing the career's name,
    // team, league and season (or that its file does not load); only "delete" goes on.
    void AskDeleteCareer();
    // The confirmed deletion: removes the slot's file and label, then refreshes the panel.
    void DeleteCareer();
    // The career as the question shows it: "<player> - <team>", then its league and season.
    std::string DeleteQuestionDetails() const;
    void onHasCareer(const std::shared_ptr<const mw::Texture>& hasCareerSprite);
    void onHasNotCareer(const std::shared_ptr<const mw::Texture>& hasNotCareerSprite);

    void SetHasCareer(bool value) { hasCareer = value; }
    bool GetHasCareer() const { return hasCareer; }
    void SetPath(std::string path) { pathOfCareer = std::move(path); }

    // Whether the last load of this slot failed (its message is showing).
    bool loadFailed() const { return loadFailed_; }

    // "<league> · <season> n - <week> m · <position> : p" in `language`.
    static std::string DetailLine(const LanguageSystem& language, const std::string& leagueName, int season, int week,
                                  int position);

private:
    void ShowLoadFailure(bool failed);
    void ShowDetails();
    bool loadFailed_ = false;
};
