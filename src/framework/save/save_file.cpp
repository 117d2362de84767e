/*
 * Reads an INI file once, serves typed values from the parsed document and writes it back when its
 * text has changed. The constructor filters out lines that the parser could stumble on, and get
 * checks each value against its key; either can raise the shared damaged_ flag, which makes the
 * next write copy the original text aside first. A file that exists but could not be read blocks
 * writing for as long as the object lives.
 */
#include "framework/save/save_file.h"

#include "framework/util/strings.h"

#define SI_NO_CONVERSION
#include <SimpleIni.h>
#include <algorithm>
#include <charconv>
#include <fmt/format.h>

namespace kiv {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xef\xbb\xbf";

/// A blank line, a comment, a section's heading or a key with its value.
bool is_ini_line(std::string_view line)
{
    // A line of blanks gives npos, which min cuts to the line's length, so it ends up empty and
    // passes.
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    if (line.empty() || line.front() == ';' || line.front() == '#')
        return true;
    const std::size_t mark = line.find(line.front() == '[' ? ']' : '=');
    // A mark at position 0 means a line such as "=5", which has a value but no key.
    return mark != std::string_view::npos && mark > 0 && line.find('\0') == std::string_view::npos;
}

/// The file without the lines that would stop or mislead the parser.
std::string ini_lines(std::string_view text, bool& dropped_any)
{
    if (text.starts_with(BYTE_ORDER_MARK))
        text.remove_prefix(BYTE_ORDER_MARK.size());
    std::string kept;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
        // Takes one break character along with the line. Of a CR LF pair the LF remains and gives
        // an empty line next, which does no harm. The min covers a last line without a break.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (is_ini_line(line)) {
            kept.append(line) += '\n';
        } else {
            dropped_any = true;
            // The keys under a broken heading must not pass for those of the section before.
            if (line.starts_with('['))
                kept += "[damaged]\n";
        }
    }
    return kept;
}

std::optional<SaveValue> parse(std::string_view text, const PersistedKey& key)
{
    // Undoes the quotes that put adds. The size check keeps a lone quote from counting as both
    // ends.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        text = text.substr(1, text.size() - 2);
    // The type of the default decides how the text is read. Text keys have to leave here, as their
    // possible may be null.
    if (std::holds_alternative<std::string>(key.fallback))
        return printable(text) == text ? std::optional<SaveValue>{std::string{text}} : std::nullopt;
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number: "12abc" stops early and is refused, and so is "2" for a
    // key that allows only 0 and 1.
    if (error != std::errc{} || end != text.data() + text.size() || !key.possible(number))
        return std::nullopt;
    return number;
}

void report(std::string_view what, const std::filesystem::path& file, std::error_code error)
{
    const std::string line = fmt::format("kiv: cannot {} {}: {}\n", what, file.string(), error.message());
    std::fputs(line.c_str(), stderr);
}

} // namespace

struct SaveFile::Document : CSimpleIniA {};

SaveFile::SaveFile(Storage& storage) : storage_{storage}, document_{std::make_unique<Document>()}
{
    document_->SetSpaces(false);
    std::string contents;
    if (const std::error_code error = storage_.read(SAVE_FILE, contents)) {
        // A missing file is no error: the document stays empty and get answers with defaults.
        if (error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory)
            unreadable_ = error;
        return;
    }
    document_->LoadData(ini_lines(contents, damaged_));
    // The raw text is kept, not the filtered lines, because write compares against it and copies
    // it when damaged.
    on_disk_ = std::move(contents);
}

SaveFile::~SaveFile() = default;

SaveValue SaveFile::get(const PersistedKey& key)
{
    const char* text = document_->GetValue(std::to_string(key.section).c_str(), key.key.c_str());
    if (!text)
        return key.fallback;
    const std::optional<SaveValue> value = parse(text, key);
    // One bad value is enough; a good one read later does not lower the flag.
    damaged_ = damaged_ || !value;
    return value.value_or(key.fallback);
}

void SaveFile::put(const PersistedKey& key, const SaveValue& value)
{
    const auto* text = std::get_if<std::string>(&value);
    const std::string written = text ? fmt::format("\"{}\"", *text) : fmt::to_string(std::get<double>(value));
    document_->SetValue(std::to_string(key.section).c_str(), key.key.c_str(), written.c_str());
}

void SaveFile::write()
{
    if (unreadable_)
        return report("read, and so will not overwrite,", storage_.path(SAVE_FILE), unreadable_);
    if (damaged_) {
        // A failed copy returns before the save file is touched, with damaged_ still set, so the
        // original text is not lost.
        if (const std::error_code error = storage_.write(DAMAGED_SAVE_FILE, *on_disk_))
            return report("write", storage_.path(DAMAGED_SAVE_FILE), error);
        damaged_ = false;
    }
    std::string contents;
    document_->Save(contents);
    // A document never frees a value that was replaced, so it starts again from its own text.
    document_->Reset();
    document_->LoadData(contents);
    // With no file read, on_disk_ is empty and equals no string, so the first write goes out.
    if (contents == on_disk_)
        return;
    if (const std::error_code error = storage_.write(SAVE_FILE, contents))
        return report("write", storage_.path(SAVE_FILE), error);
    // Changed only after success, so a failed write still counts as a difference next time.
    on_disk_ = std::move(contents);
}

} // namespace kiv
