#include "game/core/LanguageSystem.h"

#include "engine/core/Random.h"

namespace {

using Pool = std::vector<std::string> LanguageSystem::*;

// Indexed by MessageType value.
constexpr std::array<Pool, kMessageTypeCount> kPools = {
    &LanguageSystem::PositionBeginMessagesOpponent,
    &LanguageSystem::PositionBeginMessagesPass,
    &LanguageSystem::PositionBeginMessagesDrippling,
    &LanguageSystem::FailDefense,
    &LanguageSystem::FailDrippling,
    &LanguageSystem::CompletePass,
    &LanguageSystem::CompleteDrippling,
    &LanguageSystem::CompleteShoot,
    &LanguageSystem::FailKeeper,
    &LanguageSystem::FailCamera,
    &LanguageSystem::OpponentFail,
};

bool IsPool(MessageType messageType) {
    const int value = static_cast<int>(messageType);
    return value >= 0 && value < kMessageTypeCount;
}

}  // namespace

const std::vector<std::string>* LanguageSystem::MessagePool(MessageType messageType) const {
    if (!IsPool(messageType)) return nullptr;
    return &(this->*kPools[static_cast<size_t>(messageType)]);
}

std::vector<std::string>* LanguageSystem::MessagePool(MessageType messageType) {
    if (!IsPool(messageType)) return nullptr;
    return &(this->*kPools[static_cast<size_t>(messageType)]);
}

const std::string& LanguageSystem::GenerateMessage(MessageType messageType) const {
    static const std::string blank;
    const std::vector<std::string>* pool = MessagePool(messageType);
    // The loader refuses empty pools; a record built in code may still have one, and a blank
    // feed line is better than reading past the end.
    if (pool == nullptr || pool->empty()) return blank;
    const int i = mw::Random::Range(0, static_cast<int>(pool->size()));
    return (*pool)[static_cast<size_t>(i)];
}
