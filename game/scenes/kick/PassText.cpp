/*
 * Shows a caption for a point on the pitch and keeps its text over that point on the screen.
 * SetPosition enables the text and moves the caption; LateUpdate then projects the point through
 * the main camera each frame, and does nothing while the text is disabled.
 */
#include "game/scenes/kick/PassText.h"

#include "engine/core/Input.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include "engine/ui/Canvas.h"

void PassText::Awake() {
    if (passText) passText->SetEnabled(false);
}

void PassText::EnableText() {
    if (passText) passText->SetEnabled(true);
}

void PassText::SetPosition(const glm::vec3& pos, bool pass) {
    EnableText();
    if (effect) effect->Play();
    if (pass) {
        transform().SetPosition({pos.x, pos.y, pos.z - 3.0f});
        return;
    }
    // Half the x draws the caption towards the middle of the pitch. The effect is placed
    // afterwards, so it ends at pos itself.
    transform().SetPosition({0.5f * pos.x, pos.y, pos.z - 7.0f});
    if (effect) effect->transform().SetPosition(pos);
    LateUpdate();
}

void PassText::LateUpdate() {
    if (!passText || !passText->enabled()) return;
    const mw::Camera* cam = mw::Camera::main();
    if (!cam) return;
    const glm::vec3 screen = cam->WorldToScreenPoint(transform().position());
    auto& rect = passText->rectTransform();
    const auto* canvas = rect.gameObject().GetComponentInParent<mw::ui::Canvas>();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // Screen pixels to the canvas's reference units, measured from its top left corner.
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({0.0f, 0.0f});
    glm::vec2 at = glm::vec2(screen.x, screen.y) / scale + screenOffset;
    // Kept whole on the screen when the team-mate stands near its edge.
    const float half = rect.sizeDelta().x * 0.5f;
    const float width = canvas && canvas->rectTransform() ? canvas->rectTransform()->sizeDelta().x : 0.0f;
    const float screenWidth = width > 0.0f ? width : static_cast<float>(mw::Screen::width()) / scale;
    // std::clamp needs its lower bound no higher than its upper one, so a text wider than the
    // screen is left unclamped.
    if (screenWidth > 2.0f * half) at.x = std::clamp(at.x, half, screenWidth - half);
    rect.SetAnchoredPosition(at);
}
