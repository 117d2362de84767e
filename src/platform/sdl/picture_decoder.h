#pragma once

#include "platform/engine/catalogue.h"
#include "platform/sdl/bitmap.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace kiv {

/// A picture's pixels in main memory, at no more detail than the screen can show, with what drawing needs to know of
/// them. Everything here can be made away from the thread that draws.
struct DecodedPicture {
    Bitmap bitmap;
    /// The file's pixels to a room unit, and how many of them each way went into one of the bitmap's.
    double baked_density;
    int shrink;
    SDL_Rect ink;
    bool opaque;

    /// Texels to a room unit.
    double density() const { return baked_density / shrink; }
};

/// How many of the file's pixels each way go into one texel, for a picture shown at that many pixels to a room unit.
int shrink_for(const Picture& picture, double baked_density, double shown_density);

/// Null when the file cannot be read.
std::unique_ptr<DecodedPicture> decode_picture(const std::filesystem::path& file, const Picture& picture,
                                               double shown_density);

/// Decodes pictures on a thread of its own, ahead of their first showing, so that a frame does not wait for a file
/// that the game knew it would need.
class PictureDecoder {
public:
    using Key = std::pair<const Picture*, int>;
    /// A decoding that has been handed over: null when the file could not be read.
    using Result = std::unique_ptr<DecodedPicture>;

    PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    ~PictureDecoder();

    /// Queues the picture's frame, unless it is already queued or being decoded, or waits to be handed over.
    void request(Key key, std::filesystem::path file, double shown_density);
    /// The picture, once it has been decoded, waiting for it when it is under way. Nothing when it was not asked for,
    /// or when it is still queued, which it no longer is: the caller is quicker decoding it itself.
    std::optional<Result> claim(Key key);
    /// The picture decoded longest ago and not yet claimed, if there is one.
    std::optional<Key> first_finished();

private:
    struct Job {
        Key key;
        std::filesystem::path file;
        double shown_density;
    };

    void work(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Job> queued_;
    std::optional<Key> under_way_;
    /// Few, since each waits in main memory for its frame to go to video memory.
    std::deque<std::pair<Key, Result>> finished_;
    /// Last, so that it stops before the rest goes.
    std::jthread worker_;
};

} // namespace kiv
