#pragma once
// Named hooks: a class that lives in a later library registers a function under
// a name and the code that calls it needs only the name and the signature, so
// it builds and tests before that class exists. A missing hook is not an error:
// Call returns false and the caller takes its fallback.
//
//   Hooks::Set<void(sky::Component&, float)>("白厄.OnHit", &OnHit);
//   if (!Hooks::Call<void(sky::Component&, float)>("白厄.OnHit", self, dmg)) { ... }
#include <any>
#include <functional>
#include <string>
#include <string_view>

namespace sky {

class Hooks {
public:
    template <class Sig>
    static void Set(std::string_view name, std::function<Sig> fn) {
        Store(name, std::any(std::move(fn)));
    }
    static void Remove(std::string_view name);
    static bool Has(std::string_view name);
    // The hook with that name and exactly that signature, or null.
    template <class Sig>
    static const std::function<Sig>* Get(std::string_view name) {
        const std::any* a = Lookup(name);
        if (!a) return nullptr;
        const auto* f = std::any_cast<std::function<Sig>>(a);
        if (!f) ReportSignature(name);
        return f;
    }
    // Calls a hook whose result is not needed; false when none is set.
    template <class Sig, class... A>
    static bool Call(std::string_view name, A&&... args) {
        const std::function<Sig>* f = Get<Sig>(name);
        if (!f || !*f) return false;
        (*f)(std::forward<A>(args)...);
        return true;
    }

private:
    static void Store(std::string_view name, std::any fn);
    static const std::any* Lookup(std::string_view name);
    static void ReportSignature(std::string_view name);
};

}  // namespace sky
