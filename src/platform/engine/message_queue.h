#pragma once

#include "platform/engine/journal.h"

#include <deque>
#include <string>

namespace kiv {

/// The message boxes that wait to be read. Play stands still while there is one.
class MessageQueue {
public:
    explicit MessageQueue(Journal& journal) : journal_{journal} {}

    /// A line feed in the text breaks the line; every other character stands for itself.
    void show(std::string text)
    {
        journal_.record(Journal::Kind::message, text);
        texts_.push_back(std::move(text));
    }

    /// The text on screen, or null.
    const std::string* open() const { return texts_.empty() ? nullptr : &texts_.front(); }
    void dismiss() { texts_.pop_front(); }

private:
    Journal& journal_;
    std::deque<std::string> texts_;
};

} // namespace kiv
