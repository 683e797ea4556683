#pragma once

namespace mw {
class Transform;
}

class Helpers {
public:
    // Destroys every direct child of t together with its own children; used before a list of
    // rows is rebuilt. The children are deactivated at once and freed at the end of the frame,
    // so layouts and lookups in the same frame see only the rebuilt rows.
    static void DestroyChildren(mw::Transform& t);
};
