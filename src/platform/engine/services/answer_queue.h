#pragma once

#include <deque>
#include <optional>

namespace kiv {

/// A service's answers. They arrive between frames and wait here until the game takes them.
template <class Answer>
class AnswerQueue {
public:
    void push(Answer answer) { waiting_.push_back(std::move(answer)); }

    /// The oldest, if there is one.
    std::optional<Answer> take()
    {
        if (waiting_.empty())
            return std::nullopt;
        Answer oldest = std::move(waiting_.front());
        waiting_.pop_front();
        return oldest;
    }

private:
    std::deque<Answer> waiting_;
};

} // namespace kiv
