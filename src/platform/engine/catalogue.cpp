/*
 * Reads `catalogue.txt` into maps once, when constructed, and afterwards only answers lookups and
 * builds file paths. The first word of each record decides how the rest is read. Order matters:
 * frames and limbs belong to the latest rig, and a figure needs its rig and the pictures of its
 * costume to come before it. Figures point into the maps, whose elements stay in place as more are
 * added.
 */
#include "platform/engine/catalogue.h"

#include "platform/engine/record_reader.h"

#include <fmt/format.h>

namespace kiv {
namespace {

Picture read_outline(RecordReader& reader)
{
    Picture picture;
    picture.sprite = Sprite::named(reader.word());
    // Braces evaluate from left to right, which the arguments of a function call do not promise,
    // so the width is surely read before the height.
    picture.size = {reader.number(), reader.number()};
    picture.origin = {reader.number(), reader.number()};
    return picture;
}

void read_limb(RecordReader& reader, Rig& rig)
{
    const std::string_view name = reader.word();
    // For an unknown name the search gives the end, so `slot` equals the size, which is just the
    // index the appended name receives.
    const auto slot = static_cast<std::size_t>(std::ranges::find(rig.slots, name) - rig.slots.begin());
    if (slot == rig.slots.size())
        rig.slots.emplace_back(name);
    // The record has the angle before the scales, while `Transform::place` takes it after them.
    const auto [x, y, angle, xscale, yscale] =
        std::array{reader.number(), reader.number(), reader.number(), reader.number(), reader.number()};
    rig.frames.back().push_back({slot, Transform::place(x, y, xscale, yscale, angle)});
}

} // namespace

Catalogue::Catalogue(std::filesystem::path folder) : folder_{std::move(folder)}
{
    RecordReader reader{folder_ / "catalogue.txt"};
    Rig* rig = nullptr;
    while (reader.next()) {
        const std::string_view kind = reader.word();
        if (kind == "picture") {
            Picture picture = read_outline(reader);
            picture.frames = static_cast<int>(reader.number());
            pictures_[picture.sprite.hash()] = picture;
        } else if (kind == "rig") {
            rig = &rigs_[std::string{reader.word()}];
        } else if (kind == "frame" && rig) {
            rig->frames.emplace_back();
        } else if (kind == "limb" && rig && !rig->frames.empty()) {
            read_limb(reader, *rig);
        } else if (kind == "figure") {
            Picture figure = read_outline(reader);
            // A rig name not seen before makes an empty rig here, and its 0 frames are caught by
            // the check below.
            figure.rig = &rigs_[std::string{reader.word()}];
            figure.frames = static_cast<int>(figure.rig->frames.size());
            const std::string costume{reader.word()};
            // The costume follows the order of the rig's slots, so a limb's `slot` indexes both.
            // Each picture's name is the costume's name with the slot's appended; one not yet in
            // the catalogue gives null and fails the check.
            for (const std::string& slot : figure.rig->slots)
                figure.costume.push_back(find(Sprite::named(costume + slot)));
            if (figure.frames == 0 || std::ranges::count(figure.costume, nullptr) > 0)
                reader.fail();
            pictures_[figure.sprite.hash()] = figure;
        } else if (kind == "sound") {
            const std::string name{reader.word()};
            sounds_[name] = reader.number();
        } else {
            reader.fail();
        }
    }
    typefaces_[fnt_display] = Typeface{folder_ / "fonts" / "fnt_display.ttf"};
    typefaces_[fnt_body] = Typeface{folder_ / "fonts" / "fnt_body.ttf"};
}

const Picture* Catalogue::find(const Sprite& sprite) const
{
    const auto found = pictures_.find(sprite.hash());
    return found != pictures_.end() ? &found->second : nullptr;
}

std::filesystem::path Catalogue::picture_file(const Picture& picture, int frame) const
{
    // Frame 0 of a picture called `hero` is `pictures/hero.0.png`.
    return folder_ / "pictures" / fmt::format("{}.{}.png", picture.sprite.name(), frame);
}

std::filesystem::path Catalogue::sound_file(std::string_view name) const
{
    return folder_ / "sounds" / fmt::format("{}.wav", name);
}

} // namespace kiv
