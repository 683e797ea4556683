#pragma once
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/scenes/kick/IBall.h"

// The kicked ball behind a volume that touched something: the ball interface on the volume's
// object, or on the object of the body the volume rides on. Null for anything that is not a ball.
inline IBall* BallOf(const mw::GameObject& object) { return object.GetComponent<IBall>(); }

inline IBall* BallOf(const mw::Collider& collider) {
    if (IBall* ball = BallOf(collider.gameObject())) return ball;
    if (mw::Rigidbody* rb = collider.attachedRigidbody()) return BallOf(rb->gameObject());
    return nullptr;
}

template <class T>
T* BallComponentOf(const mw::Collider& collider) {
    if (T* ball = collider.gameObject().GetComponent<T>()) return ball;
    if (mw::Rigidbody* rb = collider.attachedRigidbody()) return rb->gameObject().GetComponent<T>();
    return nullptr;
}
