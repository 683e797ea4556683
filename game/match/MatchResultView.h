#pragma once

namespace mw {
class Transform;
}
namespace mw::ui {
class RectTransform;
}

class MatchResultController;

// Builds the result view's objects under `view` (the team header with the final score, the
// result icon, the revenue list, the pulsing double-revenue button and the next button) and
// the two adverts under `advertsParent`, which must stay active for the whole match so that
// the adverts are loaded by the final whistle.
MatchResultController& BuildMatchResultView(mw::ui::RectTransform& view, mw::Transform& advertsParent);
