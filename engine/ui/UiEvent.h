#pragma once
#include "engine/core/Event.h"

namespace mw::ui {

// Widget events (a button's onClick, a slider's onValueChanged) are the engine's events.
template <class... Args>
using UiEvent = mw::Event<Args...>;

}  // namespace mw::ui
