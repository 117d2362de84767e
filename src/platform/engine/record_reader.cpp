/*
 * Loads a whole file at once and hands it out as views into that text: next() cuts off a line,
 * then word() and number() cut fields from its front.
 */
#include "platform/engine/record_reader.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace kiv {
namespace {

std::string_view take_until(std::string_view& text, char separator)
{
    const std::string_view taken = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

} // namespace

RecordReader::RecordReader(std::filesystem::path file) : file_{std::move(file)}
{
    std::ostringstream contents;
    // Inserting no characters also sets the stream's fail state, so an empty file fails like a
    // missing one.
    if (!(contents << std::ifstream{file_}.rdbuf()))
        fail();
    contents_ = std::move(contents).str();
    unread_ = contents_;
}

bool RecordReader::next()
{
    // An empty line ends the reading just as the end of the text does.
    record_ = take_until(unread_, '\n');
    return !record_.empty();
}

std::string_view RecordReader::word()
{
    if (record_.empty())
        fail();
    return take_until(record_, ' ');
}

double RecordReader::number()
{
    const std::string_view digits = word();
    double value = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc{})
        fail();
    return value;
}

void RecordReader::fail() const
{
    throw std::runtime_error{"cannot read " + file_.string()};
}

} // namespace kiv
