#pragma once
// The gauge's own element and reaction numbers and the record of one reaction.
enum class GaugeElement { None = 0, Pyro = 1, Cryo = 2, Electro = 3, Hydro = 4, Anemo = 5, Geo = 6, Dendro = 7 };

enum class GaugeReaction {
    Vaporize = 0,
    Melt = 1,
    Overload = 2,
    Superconduct = 3,
    ElectroCharged = 4,
    Frozen = 5,
    Shatter = 6,
    Swirl = 7,
    Crystallize = 8,
    Burning = 9,
    Bloom = 10,
    Quicken = 11,
    Aggravate = 12,
    Spread = 13,
};

// One reaction of one application: what reacted, with which element, and the
// damage factor of the amplifying reactions (1 for the others).
struct GaugeReactionEvent {
    GaugeReaction Reaction;
    GaugeElement Element;
    float Multiplier;
    GaugeReactionEvent(GaugeReaction reaction, GaugeElement element, float multiplier)
        : Reaction(reaction), Element(element), Multiplier(multiplier) {}
    bool operator==(const GaugeReactionEvent&) const = default;
};
