#pragma once
#include <glm/glm.hpp>

#include <functional>
#include <string>

namespace mw {

enum class Key {
    Unknown, Left, Right, Up, Down, W, A, S, D, Space, Return, Escape, Backspace, Delete,
    Home, End, Tab, F11, Count
};

// Keyboard, pointer and text input of the current frame. The platform layer (or the headless
// driver) feeds it before each frame; game code reads it. Mouse and touch are one pointer;
// positions are window pixels, origin top left, y down.
class Input {
public:
    static bool GetKey(Key k);      // held
    static bool GetKeyDown(Key k);  // went down this frame
    static bool GetKeyUp(Key k);    // went up this frame
    // Went down this frame or repeated while held (the keyboard's auto-repeat): for text editing.
    static bool GetKeyDownOrRepeat(Key k);

    static glm::vec2 pointerPosition();
    static bool pointerHeld();
    static bool pointerPressed();   // went down this frame
    static bool pointerReleased();  // went up this frame
    static float wheelDelta();      // positive scrolls content up (towards earlier rows)
    static const std::string& textInput();  // UTF-8 typed this frame

    // Text entry (the on-screen keyboard on phones, the IME on desktops) is on only while a
    // text field has the focus. Fields switch it; the window passes it on to the platform.
    static void SetTextInputActive(bool active);
    static bool textInputActive();
    static void SetTextInputHandler(std::function<void(bool active)> handler);

    // Feeding, for the platform layer and tests.
    static void FeedKey(Key k, bool down);
    static void FeedKeyRepeat(Key k);
    static void FeedPointerMove(glm::vec2 position);
    static void FeedPointerButton(bool down, glm::vec2 position);
    static void FeedWheel(float delta);
    static void FeedText(const std::string& utf8);
    // Lets go of every held key and the pointer (the window lost the focus).
    static void ReleaseAll();
    // Clears the per-frame edges; the engine calls it at the end of every frame.
    static void EndFrame();
    static void Reset();
};

// The size of the drawable area in pixels; headless it is the default window size.
class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 1170;
};

}  // namespace mw
