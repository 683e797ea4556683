#pragma once
#include <memory>

namespace mw {
class Texture;
}

// White line-and-shape icons of the career panels, painted once per size and kept for the
// life of the process (a handful, all shown in every career); screens tint them through the
// image colour.
namespace CareerIcons {

enum class Kind {
    Defence,   // a shield
    Midfield,  // arrows both ways: attack and defence alike
    Attack,    // an arrow into a goal
    Table,     // rows of a league table
    Fixtures,  // a calendar page
    Tick,      // the chosen option
};

std::shared_ptr<const mw::Texture> Get(Kind kind, int size = 128);

}  // namespace CareerIcons
