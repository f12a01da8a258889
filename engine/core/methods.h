#pragma once
// Calls by name. A class declares the operations that clip events, timeline
// signals, UI events and delayed calls may reach by name, in a small table.
// Look-up starts at the most derived class, so a derived entry hides a base
// entry of the same name.
//
//   class Hero : public sky::Behaviour {
//       SKY_METHODS();
//       void StartAttacking();
//       void Hit(int index);
//   };
//   SKY_DEFINE_METHODS(Hero, sky::Behaviour, SKY_METHOD(Hero, StartAttacking), SKY_METHOD(Hero, Hit))
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace sky {

class Component;

// The argument of a call by name: none, an int (also enums), a float, a string,
// a vector or an object, plus the firing record's extras for clip events.
struct CallArg {
    enum class Kind { None, Int, Float, String, Vector, Object };
    Kind kind = Kind::None;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    Vec3 vectorValue;
    Ref<Object> objectValue;

    static CallArg None() { return {}; }
    static CallArg Int(int v) { CallArg a; a.kind = Kind::Int; a.intValue = v; return a; }
    static CallArg Float(float v) { CallArg a; a.kind = Kind::Float; a.floatValue = v; return a; }
    static CallArg String(std::string v) { CallArg a; a.kind = Kind::String; a.stringValue = std::move(v); return a; }
    static CallArg Vector(Vec3 v) { CallArg a; a.kind = Kind::Vector; a.vectorValue = v; return a; }
    static CallArg ObjectRef(Ref<Object> v) { CallArg a; a.kind = Kind::Object; a.objectValue = v; return a; }
};

class MethodTable {
public:
    using Invoker = std::function<void(Component&, const CallArg&)>;
    struct Entry {
        std::string name;
        Invoker invoke;
    };
    MethodTable(const MethodTable* base, std::initializer_list<Entry> entries)
        : m_base(base), m_entries(entries) {}
    const Entry* Find(std::string_view name) const {
        for (const MethodTable* t = this; t; t = t->m_base)
            for (const Entry& e : t->m_entries)
                if (e.name == name) return &e;
        return nullptr;
    }

private:
    const MethodTable* m_base;
    std::vector<Entry> m_entries;
};

namespace detail {
template <class A>
decltype(auto) ConvertArg(const CallArg& a) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, float> || std::is_same_v<D, double>)
        return static_cast<D>(a.kind == CallArg::Kind::Int ? static_cast<float>(a.intValue) : a.floatValue);
    else if constexpr (std::is_same_v<D, bool>) return a.intValue != 0;
    else if constexpr (std::is_integral_v<D>) return static_cast<D>(a.intValue);
    else if constexpr (std::is_enum_v<D>) return static_cast<D>(a.intValue);
    else if constexpr (std::is_same_v<D, std::string>) return (a.stringValue);
    else if constexpr (std::is_same_v<D, Vec3>) return a.vectorValue;
    else if constexpr (std::is_same_v<D, Vec2>) return Vec2(a.vectorValue);
    else if constexpr (std::is_same_v<D, CallArg>) return (a);
    else return D(a.objectValue.template As<typename D::element_type>());
}
}  // namespace detail

template <class C, class R>
MethodTable::Entry MakeMethod(const char* name, R (C::*fn)()) {
    return {name, [fn](Component& c, const CallArg&) { (static_cast<C&>(c).*fn)(); }};
}
template <class C, class R, class A>
MethodTable::Entry MakeMethod(const char* name, R (C::*fn)(A)) {
    return {name, [fn](Component& c, const CallArg& a) { (static_cast<C&>(c).*fn)(detail::ConvertArg<A>(a)); }};
}
template <class C, class R>
MethodTable::Entry MakeMethod(const char* name, R (C::*fn)() const) {
    return {name, [fn](Component& c, const CallArg&) { (static_cast<const C&>(c).*fn)(); }};
}
template <class C, class R, class A>
MethodTable::Entry MakeMethod(const char* name, R (C::*fn)(A) const) {
    return {name,
            [fn](Component& c, const CallArg& a) { (static_cast<const C&>(c).*fn)(detail::ConvertArg<A>(a)); }};
}

}  // namespace sky

#define SKY_METHODS()                                                                              \
public:                                                                                            \
    static const ::sky::MethodTable& StaticMethods();                                              \
    const ::sky::MethodTable* Methods() const override { return &StaticMethods(); }

#define SKY_DEFINE_METHODS(Class, Base, ...)                                                       \
    const ::sky::MethodTable& Class::StaticMethods() {                                             \
        static const ::sky::MethodTable table(&Base::StaticMethods(), {__VA_ARGS__});              \
        return table;                                                                              \
    }

#define SKY_METHOD(Class, Name) ::sky::MakeMethod<Class>(#Name, &Class::Name)
// For an overloaded name: give the member-pointer type of the 0- or 1-argument form.
#define SKY_METHOD_AS(Class, Name, Signature) ::sky::MakeMethod<Class>(#Name, static_cast<Signature>(&Class::Name))
