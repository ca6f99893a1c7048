/*
 * Finds the key that a time follows and evaluates the cubic to the next one.
 */
#include "engine/skeleton/Curve.hpp"

namespace engine {

double Curve::valueAt(double time) const {
    const Key* key = keyAt(keys, time);
    if (!key) return keys.front().value;
    if (key->holds || key == &keys.back()) return key->value;

    const Key& next = *(key + 1);
    // The next key lies strictly after `time`, so this never divides by 0.
    const double t = (time - key->time) / (next.time - key->time);
    const double u = 1 - t;
    return u * u * u * key->value + 3 * u * t * (u * key->control1 + t * key->control2) +
           t * t * t * next.value;
}

}  // namespace engine
