#include "SystemTestSupport.h"

#include <algorithm>
#include <future>
#include <memory>
#include <optional>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/system/BackgroundWriter.h"

namespace mw {
namespace {

using test::LogCapture;
using test::TempDataFolder;

// Holds the worker inside its first write, just before the rename, until released; records
// what the file at `watched` holds at every write's rename.
class HeldWorker {
public:
    explicit HeldWorker(std::filesystem::path watched) : watched_(std::move(watched)) {
        Files::detail::SetBeforeRename([this] {
            seenAtRename_.push_back(Files::Exists(watched_) ? Files::ReadAllText(watched_).value_or("?") : "");
            if (seenAtRename_.size() == 1) {
                entered_.set_value();
                release_.get_future().wait();
            }
        });
    }
    ~HeldWorker() { Files::detail::SetBeforeRename({}); }

    void WaitUntilHeld() { entered_.get_future().wait(); }
    void Release() { release_.set_value(); }
    // Read once the writer has been waited for.
    const std::vector<std::string>& seenAtRename() const { return seenAtRename_; }

private:
    std::filesystem::path watched_;
    std::promise<void> entered_;
    std::promise<void> release_;
    std::vector<std::string> seenAtRename_;
};

// Writes of one path land in order; texts queued while one is being written collapse into the
// last, and every caller hears the outcome of the write that carried its text.
TEST(BackgroundWriter, KeepsTheOrderOfAPathAndTheLastWaitingTextWins) {
    TempDataFolder dir;
    const auto slot = dir / "slot.json";
    const auto other = dir / "other.json";
    HeldWorker held(slot);
    BackgroundWriter writer;
    std::vector<std::string> heard;
    const auto hear = [&heard](const std::string& name) {
        return [&heard, name](bool written) { heard.push_back(name + (written ? "+" : "-")); };
    };

    writer.Write(slot, "one", hear("one"));
    held.WaitUntilHeld();  // "one" is being written: the rest wait
    writer.Write(slot, "two", hear("two"));
    writer.Write(other, "x", hear("x"));
    writer.Write(slot, "three", hear("three"));
    held.Release();
    writer.WaitForWrites();
    writer.Deliver();

    EXPECT_EQ(Files::ReadAllText(slot), "three");
    EXPECT_EQ(Files::ReadAllText(other), "x");
    // Three writes, not four: "two" never reached the disk. When "three" was renamed, "one"
    // was already in place.
    EXPECT_EQ(held.seenAtRename(), (std::vector<std::string>{"", "one", "three"}));
    EXPECT_EQ(heard, (std::vector<std::string>{"one+", "two+", "three+", "x+"}));
    EXPECT_EQ(dir.Entries(), (std::set<std::string>{"other.json", "slot.json"})) << "no temporary is left";
}

// Once WaitForWrites returns, every queued file is whole on the disk; the destructor does the
// same for what it finds queued, without calling anyone back.
TEST(BackgroundWriter, WaitingAndTheDestructorLeaveEveryQueuedFileOnTheDisk) {
    TempDataFolder dir;
    const auto text = [](int i) { return std::string(200000 + i, static_cast<char>('a' + i % 26)); };
    constexpr int kFiles = 12;
    bool called = false;
    {
        BackgroundWriter writer;
        for (int i = 0; i < kFiles; ++i) writer.Write(dir / ("w" + std::to_string(i)), text(i));
        writer.WaitForWrites();
        for (int i = 0; i < kFiles; ++i) EXPECT_EQ(Files::ReadAllText(dir / ("w" + std::to_string(i))), text(i));

        for (int i = 0; i < kFiles; ++i)
            writer.Write(dir / ("d" + std::to_string(i)), text(i), [&called](bool) { called = true; });
    }
    for (int i = 0; i < kFiles; ++i) EXPECT_EQ(Files::ReadAllText(dir / ("d" + std::to_string(i))), text(i)) << i;
    EXPECT_FALSE(called) << "nothing is called back from the destructor";
}

// A write that fails (a folder that is not there, a write cut off before its rename) is heard
// as failed, on the thread that asked, only when the outcomes are delivered; the old file stays.
TEST(BackgroundWriter, AFailureIsHeardOnTheAskingThreadWhenDelivered) {
    struct Case {
        const char* what;
        bool interrupt;
        std::string file;
        bool written;
    };
    const std::vector<Case> cases = {
        {"written", false, "slot.json", true},
        {"missing folder", false, "gone/slot.json", false},
        {"cut off before the rename", true, "slot.json", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDataFolder dir;
        LogCapture log;  // written to from the worker
        dir.Plant("slot.json", "old");
        Files::detail::SetInterruptBeforeRename(c.interrupt);
        BackgroundWriter writer;
        std::optional<bool> heard;
        std::thread::id heardOn;
        writer.Write(dir / c.file, "new", [&](bool written) {
            heard = written;
            heardOn = std::this_thread::get_id();
        });
        EXPECT_TRUE(writer.HasUndelivered());
        writer.WaitForWrites();
        EXPECT_FALSE(heard.has_value()) << "outcomes wait for Deliver";
        writer.Deliver();
        ASSERT_TRUE(heard.has_value());
        EXPECT_EQ(*heard, c.written);
        EXPECT_EQ(heardOn, std::this_thread::get_id());
        EXPECT_FALSE(writer.HasUndelivered());
        EXPECT_EQ(Files::ReadAllText(dir / "slot.json"), c.written ? "new" : "old");
        EXPECT_EQ(log.Has(LogLevel::Error, "slot.json") || log.Has(LogLevel::Warn, "slot.json"), !c.written);
        Files::detail::SetInterruptBeforeRename(false);
    }
}

// In the engine the outcome arrives in a frame, before Update, and frames are asked for until
// it has; the headless driver's wait between frames delivers it at once.
TEST(BackgroundWriter, TheEngineDeliversOutcomesInItsFrames) {
    TempDataFolder dir;
    Engine engine;
    BackgroundWriter& writer = engine.GetSystem<BackgroundWriter>();
    std::optional<bool> heard;
    writer.Write(dir / "slot.json", "week", [&heard](bool written) { heard = written; });
    EXPECT_TRUE(engine.WantsFrames()) << "an outcome is due";
    writer.WaitForWrites();
    EXPECT_FALSE(heard.has_value());
    engine.Frame(1.0 / 60.0);
    EXPECT_EQ(heard, std::optional<bool>(true));
    EXPECT_FALSE(engine.WantsFrames());

    heard.reset();
    writer.Write(dir / "gone" / "slot.json", "week", [&heard](bool written) { heard = written; });
    engine.FinishBackgroundWork();
    EXPECT_EQ(heard, std::optional<bool>(false));
}

// A write's text comes back through SpareText once the worker is done with it, emptied but with
// its capacity, and so does a waiting text that a newer one replaced; each spare is handed out
// once, and the files hold what was written.
TEST(BackgroundWriter, HandsBackTheStringsOfWrittenAndReplacedTexts) {
    TempDataFolder dir;
    const auto slot = dir / "slot.json";
    BackgroundWriter writer;
    EXPECT_EQ(writer.SpareText().capacity(), std::string().capacity()) << "nothing is spare before a write";

    const std::string big(100000, 'a');
    {
        HeldWorker held(slot);
        writer.Write(slot, big);
        held.WaitUntilHeld();
        writer.Write(slot, std::string(50000, 'b'));  // waits, then is replaced
        writer.Write(slot, std::string(70000, 'c'));
        held.Release();
        writer.WaitForWrites();
    }
    EXPECT_EQ(Files::ReadAllText(slot), std::string(70000, 'c'));
    std::vector<size_t> capacities;
    for (int i = 0; i < 3; ++i) {
        std::string spare = writer.SpareText();
        EXPECT_TRUE(spare.empty());
        capacities.push_back(spare.capacity());
    }
    std::sort(capacities.begin(), capacities.end());
    EXPECT_GE(capacities[0], 50000u);
    EXPECT_GE(capacities[1], 70000u);
    EXPECT_GE(capacities[2], 100000u);
    EXPECT_LT(writer.SpareText().capacity(), 50000u) << "each spare is handed out once";

    // A spare filled and written again lands whole.
    std::string text = writer.SpareText();
    text.assign(120000, 'd');
    writer.Write(slot, std::move(text));
    writer.WaitForWrites();
    EXPECT_EQ(Files::ReadAllText(slot), std::string(120000, 'd'));
}

// A callback tied to an owner is called only while the owner lives; an untied one always.
// A callback may write, wait and deliver again: every outcome is still heard once, in the order
// the writes finished.
TEST(BackgroundWriter, TiedCallbacksAndDeliveriesFromInsideACallback) {
    TempDataFolder dir;
    BackgroundWriter writer;
    std::vector<std::string> heard;
    auto gone = std::make_unique<Object>();
    Object kept;
    writer.Write(dir / "a", "a", *gone, [&heard](bool) { heard.push_back("gone"); });
    writer.Write(dir / "b", "b", kept, [&](bool written) {
        heard.push_back(written ? "kept+" : "kept-");
        writer.Write(dir / "c", "c", [&heard](bool) { heard.push_back("inner"); });
        writer.WaitForWrites();
        writer.Deliver();
    });
    writer.Write(dir / "d", "d", [&heard](bool) { heard.push_back("last"); });
    writer.WaitForWrites();
    gone.reset();
    writer.Deliver();
    writer.Deliver();
    EXPECT_EQ(heard, (std::vector<std::string>{"kept+", "last", "inner"}));
    EXPECT_FALSE(writer.HasUndelivered());
    for (const char* name : {"a", "b", "c", "d"}) EXPECT_EQ(Files::ReadAllText(dir / name), name);
}

}  // namespace
}  // namespace mw
