#pragma once
// What the Robin pieces read of a Robin kit on an object: whether it is
// dancing or performing its ultimate. Both kits implement it; only the kit
// that summons birds (知更鸟) answers SummonsBirds, so a bird keeps to its
// summoner only while that kit performs.
class IRobinPerformer {
public:
    virtual ~IRobinPerformer() = default;
    virtual bool IsPerforming() const = 0;
    virtual bool SummonsBirds() const { return false; }
};
