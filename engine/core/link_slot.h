#pragma once
// A link slot: a function that a lower library leaves for a class of a library
// above it to fill when that class registers (combat reaching the team services,
// a kit, a boss). An empty slot means "no such class here" and the caller takes
// its fallback, silently; so every slot is listed by name, and one test run on
// the game's own set-up checks that each slot whose class exists is filled.
//
// Declare slots with static storage only (a static member or a namespace-scope
// object): the list keeps their addresses for the life of the program.
//
//   static inline sky::LinkSlot<bool(const Mainbehavier&)> IsEnemyBody{"CombatHooks.IsEnemyBody"};
#include <functional>
#include <string_view>
#include <vector>

namespace sky {

class LinkSlotBase {
public:
    LinkSlotBase(const LinkSlotBase&) = delete;
    LinkSlotBase& operator=(const LinkSlotBase&) = delete;

    std::string_view SlotName() const { return m_name; }
    virtual bool Filled() const = 0;

    // Every slot declared in the program, in the order of their construction.
    static const std::vector<const LinkSlotBase*>& All();

protected:
    explicit LinkSlotBase(std::string_view name);
    ~LinkSlotBase() = default;

private:
    std::string_view m_name;
};

template <class Sig> class LinkSlot final : public std::function<Sig>, public LinkSlotBase {
public:
    explicit LinkSlot(std::string_view name) : LinkSlotBase(name) {}
    using std::function<Sig>::operator=;
    // The function it holds, as a plain copyable value (to wrap or restore it).
    const std::function<Sig>& function() const { return *this; }
    bool Filled() const override { return static_cast<bool>(static_cast<const std::function<Sig>&>(*this)); }
};

} // namespace sky
