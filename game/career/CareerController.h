#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace mw {
class Texture;
class Transform;
}  // namespace mw
class CareerButtonController;
class CareerDataScriptable;
class JsonData;
class MenuController;

// The career slot panel: three save slots, each a file in the persistent data folder.
class CareerController : public mw::Behaviour {
public:
    static inline std::array<std::string, 3> paths;
    std::array<std::string, 3> careerPaths = {"careerOne.json", "careerTwo.json", "careerThree.json"};
    std::array<mw::Ref<CareerButtonController>, 3> careeerButton;
    mw::Ref<JsonData> jsonData;
    std::shared_ptr<const mw::Texture> hasCareerSprite;
    std::shared_ptr<const mw::Texture> hasNotCareerSprite;
    CareerDataScriptable* careerData = nullptr;
    static inline std::array<std::string, 3> careerNamesAndTeams;  // not used

    void Start() override;
    // Rebuilds the paths and shows each slot as holding a career or empty, from the files.
    void AdjustHasOrNotCareer();
    // Names the slot the next load or new career uses; runs ahead of the slot's own action.
    void SetCareerNumber(int careerNumber);
    // Stops every slot from taking presses: a career is on its way to the hub.
    void LockSlots();
};

// The slot panel's parts as the career scene wires them.
struct CareerSlotPanel {
    mw::GameObject* panel = nullptr;
    CareerController* controller = nullptr;
    mw::ui::Button* backButton = nullptr;  // leaves the career scene for the first menu
};

// Builds the slot panel under `parent`: a header with the title and a back control, and three
// slot cards (icon, label, caption, failure line, delete control). `title` receives the
// panel's title text (the career scene fills it in the current language).
CareerSlotPanel CreateCareerSlotPanel(mw::Transform* parent, MenuController& menu, JsonData& jsonData,
                                      mw::Ref<mw::ui::Text>* title);
