#pragma once

#include <functional>
#include <vector>

namespace kiv {

/// Lets a lower layer cause something in a higher one. All connections are made in app/wiring.cpp.
template <class... Args>
class Signal {
public:
    void connect(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }

    void operator()(Args... args) const
    {
        for (const auto& listener : listeners_)
            listener(args...);
    }

private:
    std::vector<std::function<void(Args...)>> listeners_;
};

} // namespace kiv
