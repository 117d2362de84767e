#pragma once

#include "platform/engine/instance.h"

#include <iterator>

namespace kiv {

/// The awake instances of a class, in creation order. Anything may be created or destroyed during the walk:
/// newcomers are left out, and those that go or freeze before their turn are skipped.
template <class T>
class InstanceRange {
public:
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const std::vector<Instance*>& list, std::size_t end) : list_{&list}, end_{end} { skip(); }

        T& operator*() const
        {
            if constexpr (std::derived_from<T, Instance>)
                return static_cast<T&>(*(*list_)[next_]);
            else
                return dynamic_cast<T&>(*(*list_)[next_]);
        }
        Iterator& operator++()
        {
            ++next_;
            skip();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return next_ == end_; }

    private:
        void skip()
        {
            while (next_ < end_ && !(*list_)[next_]->awake())
                ++next_;
        }

        const std::vector<Instance*>* list_ = nullptr;
        std::size_t next_ = 0;
        std::size_t end_ = 0;
    };

    explicit InstanceRange(const std::vector<Instance*>& list) : list_{list}, end_{list.size()} {}

    Iterator begin() const { return {list_, end_}; }
    std::default_sentinel_t end() const { return {}; }

private:
    const std::vector<Instance*>& list_;
    std::size_t end_;
};

} // namespace kiv
