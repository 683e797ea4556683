/*
 * Keeps the input of the current frame in one shared InputState, which the Feed calls write and
 * the getters read. A Feed call compares the new state of a key or the pointer with the held one
 * and records a change as an edge. EndFrame drops the edges, wheel and text but keeps what is
 * held, so it has to come after the frame's readers. Screen stores its size in the same state.
 */
#include "engine/core/Input.h"

#include <array>

namespace mw {
namespace {

struct InputState {
    std::array<bool, static_cast<size_t>(Key::Count)> held{}, down{}, up{}, repeat{};
    glm::vec2 pointer{0.0f};
    bool pointerHeld = false, pointerPressed = false, pointerReleased = false;
    float wheel = 0.0f;
    std::string text;
    bool textActive = false;
    int width = Screen::kDefaultWidth, height = Screen::kDefaultHeight;
};

InputState& S() {
    static InputState s;
    return s;
}

size_t Idx(Key k) { return static_cast<size_t>(k); }

}  // namespace

bool Input::GetKey(Key k) { return S().held[Idx(k)]; }
bool Input::GetKeyDown(Key k) { return S().down[Idx(k)]; }
bool Input::GetKeyUp(Key k) { return S().up[Idx(k)]; }
bool Input::GetKeyDownOrRepeat(Key k) { return S().down[Idx(k)] || S().repeat[Idx(k)]; }
glm::vec2 Input::pointerPosition() { return S().pointer; }
bool Input::pointerHeld() { return S().pointerHeld; }
bool Input::pointerPressed() { return S().pointerPressed; }
bool Input::pointerReleased() { return S().pointerReleased; }
float Input::wheelDelta() { return S().wheel; }
const std::string& Input::textInput() { return S().text; }

void Input::FeedKey(Key k, bool down) {
    auto& s = S();
    // Edges come only from a change, so a second down for a held key adds none. A press and
    // release fed in one frame set both edges and leave held false, so a quick tap still shows.
    if (down && !s.held[Idx(k)]) s.down[Idx(k)] = true;
    if (!down && s.held[Idx(k)]) s.up[Idx(k)] = true;
    s.held[Idx(k)] = down;
}

void Input::FeedKeyRepeat(Key k) {
    if (S().held[Idx(k)]) S().repeat[Idx(k)] = true;
}

void Input::FeedPointerMove(glm::vec2 p) { S().pointer = p; }

void Input::FeedPointerButton(bool down, glm::vec2 p) {
    auto& s = S();
    s.pointer = p;
    if (down && !s.pointerHeld) s.pointerPressed = true;
    if (!down && s.pointerHeld) s.pointerReleased = true;
    s.pointerHeld = down;
}

void Input::FeedWheel(float d) { S().wheel += d; }
void Input::FeedText(const std::string& utf8) { S().text += utf8; }

static std::function<void(bool)>& TextHandler() {
    static std::function<void(bool)> handler;
    return handler;
}

void Input::SetTextInputActive(bool active) {
    if (S().textActive == active) return;
    S().textActive = active;
    if (auto& h = TextHandler()) h(active);
}

bool Input::textInputActive() { return S().textActive; }

void Input::SetTextInputHandler(std::function<void(bool)> handler) {
    TextHandler() = std::move(handler);
    // A new handler learns the current state at once, since SetTextInputActive calls it only on a
    // change.
    if (auto& h = TextHandler()) h(S().textActive);
}

// Goes through the Feed calls instead of clearing held, so readers still get the up edges.
void Input::ReleaseAll() {
    auto& s = S();
    for (size_t k = 0; k < s.held.size(); ++k)
        if (s.held[k]) FeedKey(static_cast<Key>(k), false);
    if (s.pointerHeld) FeedPointerButton(false, s.pointer);
}

void Input::EndFrame() {
    auto& s = S();
    s.down.fill(false);
    s.up.fill(false);
    s.repeat.fill(false);
    s.pointerPressed = s.pointerReleased = false;
    s.wheel = 0.0f;
    s.text.clear();
}

void Input::Reset() {
    // The size is carried over, as it describes the window and not the input.
    const int w = S().width, h = S().height;
    S() = InputState{};
    S().width = w;
    S().height = h;
}

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
void Screen::SetSize(int w, int h) {
    S().width = w > 0 ? w : 1;
    S().height = h > 0 ? h : 1;
}

}  // namespace mw
