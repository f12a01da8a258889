#pragma once
// A callback slot that one owner assigns and others may join, as a field such
// as a damage modifier is used: Set replaces every callback, Join adds one,
// calling runs them all in order and yields the last one's result. Empty means
// not set; the caller then takes its own default.
#include <functional>
#include <utility>
#include <vector>

namespace sky {

template <class Sig>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    using Fn = std::function<R(Args...)>;
    Delegate() = default;
    Delegate(Fn f) { Set(std::move(f)); }  // NOLINT: assignment-style use

    // Returns a token for Remove.
    int Set(Fn f) {
        m_items.clear();
        return Join(std::move(f));
    }
    int Join(Fn f) {
        if (!f) return 0;
        m_items.push_back({++m_next, std::move(f)});
        return m_next;
    }
    void Remove(int token) {
        std::erase_if(m_items, [&](const Item& i) { return i.token == token; });
    }
    void Clear() { m_items.clear(); }
    bool IsSet() const { return !m_items.empty(); }
    explicit operator bool() const { return IsSet(); }
    Delegate& operator=(Fn f) {
        Set(std::move(f));
        return *this;
    }

    // Calls every callback in order; the result is the last one's. Must be set
    // when R is not void.
    R operator()(Args... args) const {
        auto snapshot = m_items;
        if constexpr (std::is_void_v<R>) {
            for (const auto& i : snapshot) i.fn(args...);
        } else {
            for (size_t k = 0; k + 1 < snapshot.size(); ++k) snapshot[k].fn(args...);
            return snapshot.back().fn(args...);
        }
    }

private:
    struct Item {
        int token;
        Fn fn;
    };
    std::vector<Item> m_items;
    int m_next = 0;
};

}  // namespace sky
