#pragma once
#include "engine/core/Color.h"
#include "engine/render/PixelBuffer.h"

#include <array>
#include <string_view>

// Flat single-colour icons on a clear background, drawn at any size. Badge icons (the three
// results, the coin) are discs with the symbol punched out, so they read on any panel.
class IconArt {
public:
    enum class Kind { Win, Draw, Lose, Trophy, SoundOn, SoundOff, Ball, Boost, Back, Next, Coin, Lock };
    static constexpr std::array<Kind, 12> kAll = {Kind::Win,      Kind::Draw, Kind::Lose,  Kind::Trophy,
                                                  Kind::SoundOn,  Kind::SoundOff, Kind::Ball, Kind::Boost,
                                                  Kind::Back,     Kind::Next, Kind::Coin,  Kind::Lock};

    static mw::PixelBuffer Draw(Kind kind, int size, const mw::Color& color);
    static std::string_view Name(Kind kind);
};
