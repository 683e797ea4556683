/*
 * Passes whole texts from the main thread to one worker and brings the outcomes back. Each write
 * takes a ticket, kept with its callback on the main thread and with its job in the queue; the
 * worker writes the job and posts one outcome per ticket, which Deliver matches to the callback.
 * The mutex guards the lists both threads touch, while callbacks and ticket numbers stay with the
 * main thread and need no lock.
 */
#include "engine/system/BackgroundWriter.h"

#include <algorithm>

#include "engine/system/Files.h"

namespace mw {

BackgroundWriter::BackgroundWriter() { spareTexts_.reserve(kMaxSpareTexts); }

BackgroundWriter::~BackgroundWriter() { EndWorker(); }  // the worker empties the queue first

void BackgroundWriter::Write(const std::filesystem::path& path, std::string text, Done done) {
    const uint64_t ticket = ++nextTicket_;
    callbacks_.push_back(Callback{ticket, nullptr, std::move(done)});
    Queue(path, std::move(text), ticket);
}

void BackgroundWriter::Write(const std::filesystem::path& path, std::string text, const Object& owner, Done done) {
    const uint64_t ticket = ++nextTicket_;
    // The shared anchor outlives the owner, so Deliver can still read its alive flag after the
    // owner is gone.
    callbacks_.push_back(Callback{ticket, owner.anchor(), std::move(done)});
    Queue(path, std::move(text), ticket);
}

void BackgroundWriter::Queue(const std::filesystem::path& path, std::string text, uint64_t ticket) {
    {
        std::lock_guard lock(mutex_);
        // The worker takes jobs off the front, so every job here is still waiting.
        const auto same = std::find_if(waiting_.begin(), waiting_.end(), [&](const Job* j) { return j->path == path; });
        // If tickets 4 and 5 name the same path, the waiting job ends up with 5's text and both
        // tickets: one disk write, two outcomes.
        if (same != waiting_.end()) {
            KeepSpare(std::move((*same)->text));
            (*same)->text = std::move(text);
            (*same)->tickets.push_back(ticket);
        } else {
            if (free_.empty()) {
                jobs_.push_back(std::make_unique<Job>());
                free_.push_back(jobs_.back().get());
            }
            Job* job = free_.back();
            free_.pop_back();
            job->path = path;
            job->text = std::move(text);
            job->tickets.push_back(ticket);
            waiting_.push_back(job);
        }
    }
    if (!workerRunning_) {
        StartWorker();
    } else {
        wake_.notify_one();
    }
}

void BackgroundWriter::StartWorker() {
    const auto run = [](void* writer) -> void* {
        static_cast<BackgroundWriter*>(writer)->Work();
        return nullptr;
    };
    if (pthread_create(&worker_, nullptr, run, this) == 0) {
        workerRunning_ = true;
        return;
    }
    // No thread to be had: the frame waits for the disk this once rather than lose the file.
    {
        std::lock_guard lock(mutex_);
        // With this set, Work returns once the queue is empty; otherwise it would wait on this
        // very thread for a wake-up that never comes.
        stopping_ = true;
    }
    Work();
    std::lock_guard lock(mutex_);
    stopping_ = false;
}

std::string BackgroundWriter::SpareText() {
    std::lock_guard lock(mutex_);
    if (spareTexts_.empty()) return {};
    std::string text = std::move(spareTexts_.back());
    spareTexts_.pop_back();
    text.clear();
    return text;
}

void BackgroundWriter::KeepSpare(std::string text) {
    if (spareTexts_.size() < kMaxSpareTexts && text.capacity() > 0) spareTexts_.push_back(std::move(text));
}

void BackgroundWriter::WaitForWrites() {
    {
        std::unique_lock lock(mutex_);
        // An empty queue is not enough, since Work takes a job off it before writing; writing_
        // covers that last job.
        finished_.wait(lock, [this] { return waiting_.empty() && !writing_; });
    }
    EndWorker();
}

void BackgroundWriter::EndWorker() {
    if (!workerRunning_) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    pthread_join(worker_, nullptr);
    workerRunning_ = false;
    std::lock_guard lock(mutex_);
    // Left set, it would make the next worker quit as soon as it found the queue empty.
    stopping_ = false;
}

void BackgroundWriter::Deliver() {
    {
        std::lock_guard lock(mutex_);
        // Moving the outcomes to a list of the main thread's own lets callbacks run without
        // mutex_, which a nested Write has to lock.
        delivering_.insert(delivering_.end(), outcomes_.begin(), outcomes_.end());
        outcomes_.clear();
    }
    // A callback may write again or deliver again: a nested call hands out what it finds from
    // where this one is, so every outcome is handed out once, in the order they finished.
    const bool outermost = !inDeliver_;
    inDeliver_ = true;
    while (delivered_ < delivering_.size()) {
        // The pair is copied and the index advanced before the callback runs, because a nested
        // Deliver may grow the list and must start at the next outcome.
        const auto [ticket, written] = delivering_[delivered_++];
        const auto it = std::find_if(callbacks_.begin(), callbacks_.end(),
                                     [ticket = ticket](const Callback& c) { return c.ticket == ticket; });
        if (it == callbacks_.end()) continue;
        Done done = std::move(it->done);
        const std::shared_ptr<detail::Anchor> owner = std::move(it->owner);
        // Erased before the call, since a callback that writes again adds to callbacks_ and could
        // invalidate the iterator.
        callbacks_.erase(it);
        if (done && (!owner || owner->alive)) done(written);
    }
    if (outermost) {
        delivering_.clear();
        delivered_ = 0;
        inDeliver_ = false;
    }
}

void BackgroundWriter::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (waiting_.empty()) return;  // stopping, and nothing is left to write
        Job* job = waiting_.front();
        waiting_.erase(waiting_.begin());
        writing_ = true;
        // The disk write runs unlocked so the main thread can go on queueing; this job has left
        // waiting_, so Queue can no longer change its text.
        lock.unlock();
        const bool written = Files::WriteAllText(job->path, job->text);
        lock.lock();
        writing_ = false;
        for (const uint64_t ticket : job->tickets) outcomes_.emplace_back(ticket, written);
        job->tickets.clear();
        KeepSpare(std::move(job->text));
        job->text = std::string();
        free_.push_back(job);
        finished_.notify_all();
    }
}

}  // namespace mw
