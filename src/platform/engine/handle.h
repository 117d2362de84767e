#pragma once

#include <concepts>
#include <memory>

namespace kiv {

/// Refers to an instance, and becomes empty when that is destroyed. A frozen instance is still there.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& instance) : instance_{&instance}, alive_{instance.life()} {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Handle(const Handle<Derived>& other)
    {
        if (other)
            *this = *other;
    }

    T* get() const { return alive_ && *alive_ ? instance_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    bool is(const T& instance) const { return get() == &instance; }

    /// Destroys the instance if there is one.
    void destroy() const
    {
        if (T* instance = get())
            instance->destroy();
    }

private:
    T* instance_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

} // namespace kiv
