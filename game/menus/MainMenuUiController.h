#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class MainButtonsController;
class PreviewMatchMenuController;

// Switches the hub's panels. The panel state lives only in which panels are active and in the
// preview's isOpen flag.
class MainMenuUiController : public mw::Behaviour {
public:
    mw::Ref<mw::ui::Text> playerNameText;
    mw::Ref<mw::GameObject> normalMenu;
    mw::Ref<mw::GameObject> leagueMenu;
    mw::Ref<PreviewMatchMenuController> previewMatchMenuController;
    mw::Ref<mw::GameObject> MainButtonsParent;
    mw::Ref<mw::GameObject> previewButtonsParent;
    mw::Ref<MainButtonsController> mainButtonsController;
    mw::Ref<mw::GameObject> endOfMatchButtons;
    mw::Ref<mw::GameObject> optionsMenu;
    mw::Ref<mw::GameObject> tacticsMenu;
    mw::Ref<mw::GameObject> transferMenu;
    mw::Ref<mw::GameObject> endOfSeasonMenu;
    mw::Ref<mw::GameObject> endOfSeasonButton;
    mw::Ref<mw::ui::Text> previewButtonsNext, previewButtonsBack;
    mw::Ref<mw::ui::Text> endOfMatchButtonNext, endOfSeasonButtonNext;
    // The hub's own interface, hidden while the options menu is up.
    mw::Ref<mw::GameObject> mainMenuUi;

    // The player's name, and the options menu closed (with one click).
    void Awake() override;
    // Captions of the back and next buttons.
    void Start() override;
    void SetButtonTexts();

    void OpenNormalMenu();
    void OpenLeaguePanel();
    void OpenTacticsMenu();
    void OpenTransferMenu();
    // First press: the week's preview. Second press, while the preview is open: the match.
    void OpenPreviewMatchMenu();
    void BackButton();
    void OnEndOfMatch();
    void NextButtonEndOfMatch();
    void OpenEndOfSeasonMenu();
    void NextEndOfSeason();
    void OptionsButton();
    void CloseOptionsButton();
    // Back to the first menu, loaded directly. When the last save failed it is tried once more
    // first; if it fails again the player is asked (LeaveCareer).
    void ExitButton();
    // Closing the window: the same as the exit, the game quitting instead of going to the
    // first menu. False keeps the game running while the player is asked.
    bool OnApplicationWantsToQuit() override;
    // Quitting anyhow (no window system to ask through) with a failed save pending tries it
    // once more; otherwise the last good file stays.
    void OnApplicationQuit() override;
    // Runs `leave` once the career is saved. While its save keeps failing the player is told
    // plainly that leaving loses what is unsaved and chooses: try again (it leaves once the
    // save works, and stays on the hub if it fails again) or leave anyway.
    void LeaveCareer(std::function<void()> leave);
    void CloseAllPanels();

private:
    void ClosePreview();
    void AskBeforeLeaving(std::function<void()> leave);
};
