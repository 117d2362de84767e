#pragma once

#include <cstdint>
#include <functional>
#include <map>

namespace kiv {

/// What a stand-in is going to do some frames from now.
class Agenda {
public:
    void after(int frames, std::function<void()> action) { planned_.emplace(now_ + frames, std::move(action)); }

    void advance()
    {
        ++now_;
        while (!planned_.empty() && planned_.begin()->first <= now_)
            planned_.extract(planned_.begin()).mapped()();
    }

private:
    std::int64_t now_ = 0;
    std::multimap<std::int64_t, std::function<void()>> planned_;
};

} // namespace kiv
