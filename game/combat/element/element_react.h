#pragma once
// The result of one reaction on the older two-slot element path: the timer
// cost to the aura (E1) and to the incoming element (E2), in units of ten
// seconds, their ratio, and the reaction's shown name (empty for none).
#include <string>
#include <utility>

class ElementReact {
public:
    float E1 = 0;
    float E2 = 0;
    float Consumed = 0;
    std::string Reaction;

    ElementReact() = default;
    ElementReact(std::string R, float e1, float e2)
        : E1(e1), E2(e2), Consumed(e2 != 0 ? e1 / e2 : 0), Reaction(std::move(R)) {}
};
