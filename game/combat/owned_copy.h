#pragma once
// Owning pointers with the copy rules a component needs when Instantiate copies
// it: DeepPtr copies what it points at; FreshPtr starts empty in the copy (for
// state bound to the original, made again on first use).
#include <memory>
#include <vector>

template <class T>
class DeepPtr {
public:
    DeepPtr() = default;
    explicit DeepPtr(std::unique_ptr<T> p) : m_p(std::move(p)) {}
    DeepPtr(const DeepPtr& o) : m_p(o.m_p ? std::make_unique<T>(*o.m_p) : nullptr) {}
    DeepPtr(DeepPtr&&) noexcept = default;
    DeepPtr& operator=(const DeepPtr& o) {
        if (this != &o) m_p = o.m_p ? std::make_unique<T>(*o.m_p) : nullptr;
        return *this;
    }
    DeepPtr& operator=(DeepPtr&&) noexcept = default;
    DeepPtr& operator=(std::unique_ptr<T> p) {
        m_p = std::move(p);
        return *this;
    }
    T* get() const { return m_p.get(); }
    T* operator->() const { return m_p.get(); }
    T& operator*() const { return *m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    void reset() { m_p.reset(); }

private:
    std::unique_ptr<T> m_p;
};

template <class T>
class FreshPtr {
public:
    FreshPtr() = default;
    FreshPtr(const FreshPtr&) {}
    FreshPtr& operator=(const FreshPtr&) { return *this; }
    FreshPtr& operator=(std::unique_ptr<T> p) {
        m_p = std::move(p);
        return *this;
    }
    T* get() const { return m_p.get(); }
    T* operator->() const { return m_p.get(); }
    T& operator*() const { return *m_p; }
    explicit operator bool() const { return m_p != nullptr; }

private:
    std::unique_ptr<T> m_p;
};

// A list of shared items whose copy holds copies of the items.
template <class T>
class DeepList : public std::vector<std::shared_ptr<T>> {
public:
    DeepList() = default;
    DeepList(const DeepList& o) : std::vector<std::shared_ptr<T>>() {
        this->reserve(o.size());
        for (const auto& item : o) this->push_back(item ? std::make_shared<T>(*item) : nullptr);
    }
    DeepList(DeepList&&) noexcept = default;
    DeepList& operator=(const DeepList& o) {
        if (this != &o) {
            DeepList copy(o);
            this->swap(copy);
        }
        return *this;
    }
    DeepList& operator=(DeepList&&) noexcept = default;
};
