/*
 * Shared ground for the UI tests: a fixture that owns an engine and the driver that steps it, a
 * component that writes down pointer callbacks, and helpers that compare and print rects. Tests
 * send input through the driver, then read what the log caught.
 */
#pragma once
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Input.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A fresh engine at the default 540 × 1170 window (half the reference size) per test.
class UiTest : public ::testing::Test {
protected:
    UiTest() { mw::Screen::SetSize(540, 1170); }
    ~UiTest() override { mw::Screen::SetSize(mw::Screen::kDefaultWidth, mw::Screen::kDefaultHeight); }

    mw::Engine engine;
    // Holds on to the engine above, so the engine must stay declared first: members are built in
    // order and destroyed in reverse.
    mw::HeadlessDriver driver{engine};
};

// Records the pointer notifications an object receives.
class PointerLog : public mw::Behaviour {
public:
    std::vector<std::string> calls;
    std::vector<mw::PointerEvent> events;
    void OnPointerDown(const mw::PointerEvent& e) override { Add("down", e); }
    void OnDrag(const mw::PointerEvent& e) override { Add("drag", e); }
    void OnPointerUp(const mw::PointerEvent& e) override { Add("up", e); }

private:
    void Add(const char* what, const mw::PointerEvent& e) {
        // Only the last entry is compared, while events takes each call: down, drag, drag, up
        // gives three calls but four events.
        if (calls.empty() || calls.back() != what) calls.push_back(what);  // drags collapse to one entry
        events.push_back(e);
    }
};

inline bool RectNear(const mw::Rect& a, const mw::Rect& b, float eps = 1e-3f) {
    return std::abs(a.x - b.x) < eps && std::abs(a.y - b.y) < eps && std::abs(a.w - b.w) < eps &&
           std::abs(a.h - b.h) < eps;
}

inline std::string Str(const mw::Rect& r) {
    return "{" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.w) + ", " +
           std::to_string(r.h) + "}";
}
