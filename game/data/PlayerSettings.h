#pragma once

// The dribbling footballer's forward speed, in units per second.
class PlayerSettings {
public:
    float Speed() const { return _speed; }
    void SetSpeed(float value) { _speed = value; }

private:
    float _speed = 0.0f;
};
