#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// Bases that give a class one registered object, reached through T::Instance().
// The registration is a weak reference: once the object is destroyed, Instance() reads as
// none instead of dangling.

// Registers the newest object of T when it is created; forgets it when the game quits.
template <class T>
class StaticInstance : public mw::Behaviour {
public:
    static T* Instance() { return instance_.get(); }

protected:
    void Awake() override { instance_ = static_cast<T*>(this); }
    void OnApplicationQuit() override { instance_.reset(); }

private:
    static inline mw::Ref<T> instance_;
};

// A newer object replaces an older one: the older one's whole game object is destroyed.
template <class T>
class Singleton : public StaticInstance<T> {
protected:
    void Awake() override {
        T* older = StaticInstance<T>::Instance();
        if (older && older != this) mw::Destroy(older->gameObject());
        StaticInstance<T>::Awake();
    }
};

// As Singleton, and the object survives scene loads.
template <class T>
class PersistentSingleton : public Singleton<T> {
protected:
    void Awake() override {
        Singleton<T>::Awake();
        mw::DontDestroyOnLoad(this->gameObject());
    }
};
