#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace mw;

namespace {

struct Screen : Behaviour {
    std::vector<std::string> heard;
    void OnPress() { heard.push_back("press"); }
    void OnText(const std::string& text) { heard.push_back(text); }
};

class EventTest : public ::testing::Test {
protected:
    Engine engine;
    Screen& screen = GameObject::Create("screen").AddComponent<Screen>();
};

}  // namespace

TEST_F(EventTest, OwnedListenerStopsAndGoesWithItsOwner) {
    Event<> click;
    int untied = 0;
    click.AddListener([&] { ++untied; });
    click.AddListener(screen, &Screen::OnPress);
    click.AddListener(screen, [&] { screen.heard.push_back("lambda"); });
    click.Invoke();
    EXPECT_EQ(screen.heard, (std::vector<std::string>{"press", "lambda"}));
    EXPECT_EQ(click.listenerCount(), 3u);

    DestroyImmediate(screen.gameObject());
    click.Invoke();  // would touch freed memory if the tied handlers were still called
    EXPECT_EQ(untied, 2);
    EXPECT_EQ(click.listenerCount(), 1u);
}

TEST_F(EventTest, MethodsTakeTheEventsArgumentsOrNone) {
    Event<const std::string&> changed;
    changed.AddListener(screen, &Screen::OnText);
    changed.AddListener(screen, &Screen::OnPress);
    changed.Invoke("Ada");
    EXPECT_EQ(screen.heard, (std::vector<std::string>{"Ada", "press"}));
}

TEST_F(EventTest, OwnerDestroyedByAnEarlierHandlerIsNotCalledInThatInvoke) {
    Event<> click;
    auto& other = GameObject::Create("other").AddComponent<Screen>();
    int otherCalls = 0;
    click.AddListener(screen, [&] { DestroyImmediate(other.gameObject()); });
    click.AddListener(other, [&] { ++otherCalls; });
    click.Invoke();
    EXPECT_EQ(otherCalls, 0);
}

TEST_F(EventTest, ALongLivedEventDoesNotGrowWithGoneOwners) {
    Event<> languageChanged;
    for (int i = 0; i < 50; ++i) {
        auto& s = GameObject::Create("panel").AddComponent<Screen>();
        languageChanged.AddListener(s, &Screen::OnPress);
        DestroyImmediate(s.gameObject());
    }
    languageChanged.AddListener(screen, &Screen::OnPress);
    EXPECT_EQ(languageChanged.listenerCount(), 1u);
}

// A callback kept as a plain function (a dialog's choice) may outlive its owner the same way.
TEST_F(EventTest, ATiedFunctionRunsOnlyWhileItsOwnerLives) {
    int calls = 0;
    std::function<void(const std::string&)> hook = TiedTo(screen, [this, &calls](const std::string& text) {
        ++calls;
        screen.OnText(text);
    });
    hook("first");
    EXPECT_EQ(screen.heard, (std::vector<std::string>{"first"}));

    DestroyImmediate(screen.gameObject());
    hook("second");  // would touch freed memory if it still called through
    EXPECT_EQ(calls, 1);
}

// A call runs the handlers as they were when it began, even when a handler calls the event
// again (the nested call with its own list), adds a handler, or destroys the event itself.
TEST_F(EventTest, ACallKeepsItsOwnHandlersThroughNestedCallsAndTheEventsEnd) {
    std::vector<std::string> order;
    Event<int> ping;
    ping.AddListener([&](int depth) {
        order.push_back("a" + std::to_string(depth));
        if (depth == 0) {
            ping.AddListener([&](int d) { order.push_back("late" + std::to_string(d)); });
            ping.Invoke(1);
        }
    });
    ping.AddListener([&](int depth) { order.push_back("b" + std::to_string(depth)); });
    ping.Invoke(0);
    EXPECT_EQ(order, (std::vector<std::string>{"a0", "a1", "b1", "late1", "b0"}));

    auto owned = std::make_unique<Event<>>();
    int after = 0;
    owned->AddListener([&] { owned.reset(); });
    owned->AddListener([&] { ++after; });  // still called: the call's list is its own
    owned->Invoke();
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(after, 1);
}
