#pragma once

// Which side a footballer of a kick scene plays for.
enum class NPCTYPE : int {
    teammate = 0,
    opponent = 1,
};
