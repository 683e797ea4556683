#include "engine/system/BackgroundWriter.h"

#include <algorithm>

#include "engine/system/Files.h"

namespace mw {

BackgroundWriter::BackgroundWriter() = default;

BackgroundWriter::~BackgroundWriter() { EndWorker(); }  // the worker empties the queue first

void BackgroundWriter::Write(const std::filesystem::path& path, std::string text, Done done) {
    const uint64_t ticket = ++nextTicket_;
    callbacks_.emplace(ticket, std::move(done));
    {
        std::lock_guard lock(mutex_);
        // The worker takes jobs off the front, so every job here is still waiting.
        const auto same = std::find_if(waiting_.begin(), waiting_.end(), [&](const Job& j) { return j.path == path; });
        if (same != waiting_.end()) {
            same->text = std::move(text);
            same->tickets.push_back(ticket);
        } else {
            waiting_.push_back(Job{path, std::move(text), {ticket}});
        }
    }
    if (!worker_.joinable()) {
        worker_ = std::thread([this] { Work(); });
    } else {
        wake_.notify_one();
    }
}

void BackgroundWriter::WaitForWrites() {
    {
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [this] { return waiting_.empty() && !writing_; });
    }
    EndWorker();
}

void BackgroundWriter::EndWorker() {
    if (!worker_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
    std::lock_guard lock(mutex_);
    stopping_ = false;
}

void BackgroundWriter::Deliver() {
    std::vector<std::pair<uint64_t, bool>> outcomes;
    {
        std::lock_guard lock(mutex_);
        outcomes.swap(outcomes_);
    }
    for (const auto& [ticket, written] : outcomes) {
        const auto it = callbacks_.find(ticket);
        if (it == callbacks_.end()) continue;
        Done done = std::move(it->second);
        callbacks_.erase(it);
        // A callback may queue another write; the map is not being walked.
        if (done) done(written);
    }
}

void BackgroundWriter::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (waiting_.empty()) return;  // stopping, and nothing is left to write
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        writing_ = true;
        lock.unlock();
        const bool written = Files::WriteAllText(job.path, job.text);
        lock.lock();
        writing_ = false;
        for (const uint64_t ticket : job.tickets) outcomes_.emplace_back(ticket, written);
        finished_.notify_all();
    }
}

}  // namespace mw
