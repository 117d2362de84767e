/*
 * Reads picture files into bitmaps on a worker thread, shrunk to what the screen can use.
 * request() queues a job, work() takes the oldest and files its result, and claim() hands that
 * result over or leaves the caller to decode for itself. The lists share one mutex, and one
 * condition variable wakes both the worker and those who claim, so whatever either may be waiting
 * for is followed by notify_all().
 */
#include "platform/sdl/picture_decoder.h"

#include "platform/sdl/texture.h"

#include <SDL_image.h>

#include <algorithm>

namespace kiv {
namespace {

/// Decoded pictures waiting to be claimed, beyond which the thread waits.
constexpr std::size_t MOST_FINISHED = 2;

/// Small pictures keep up to two texels to a pixel, and so stay sharp between pixels. Scenery cannot afford that.
constexpr double SCENERY_AREA = 600'000;
constexpr double MOST_SCENERY_TEXELS = 1.75;

} // namespace

int shrink_for(const Picture& picture, double baked_density, double shown_density)
{
    const double most_texels =
        picture.size.width * picture.size.height >= SCENERY_AREA ? MOST_SCENERY_TEXELS : MipChain::MOST_TEXELS;
    int shrink = 1;
    // Halves until the limit is met. Scenery baked at 4 and shown at 1 may keep 1.75: 4 and 2 are
    // too many, so it shrinks by 4. The shown density must be above zero for this to end properly.
    while (baked_density / shrink > shown_density * most_texels)
        shrink *= 2;
    return shrink;
}

std::unique_ptr<DecodedPicture> decode_picture(const std::filesystem::path& file, const Picture& picture,
                                               double shown_density)
{
    SurfacePtr png = load_png(file);
    if (!png)
        return nullptr;
    const auto [width, height] = picture.size;
    const double baked_density = width > height ? png->w / width : png->h / height;
    const int shrink = shrink_for(picture, baked_density, shown_density);
    Bitmap bitmap = to_bitmap(*png, shrink);
    // Nothing below needs the file's full-size pixels, so they go now and not at the return.
    png.reset();
    const SDL_Rect ink = bitmap.ink();
    const bool opaque = bitmap.opaque();
    return std::make_unique<DecodedPicture>(std::move(bitmap), baked_density, shrink, ink, opaque);
}

PictureDecoder::PictureDecoder()
{
    // SDL_image readies its PNG reader on first use, which is safe on one thread only.
    IMG_Init(IMG_INIT_PNG);
    worker_ = std::jthread{[this](std::stop_token stop) { work(std::move(stop)); }};
}

// Only asks for the stop; the join comes as `worker_` is destroyed, so a picture under way is
// finished first.
PictureDecoder::~PictureDecoder()
{
    // What is still queued is left undone.
    worker_.request_stop();
}

void PictureDecoder::request(Key key, std::filesystem::path file, double shown_density)
{
    const std::scoped_lock lock{mutex_};
    const auto same = [&](const auto& each) { return each.key == key; };
    // A repeat is dropped even when it names another density: the first one asked for stands.
    if (under_way_ == key || std::ranges::any_of(queued_, same) ||
        std::ranges::any_of(finished_, [&](const auto& each) { return each.first == key; }))
        return;
    queued_.push_back({key, std::move(file), shown_density});
    changed_.notify_all();
}

std::optional<PictureDecoder::Result> PictureDecoder::claim(Key key)
{
    std::unique_lock lock{mutex_};
    // Comes before the wait, which lets go of the mutex: the worker could otherwise start on the
    // very picture that the caller is about to decode.
    std::erase_if(queued_, [&](const Job& job) { return job.key == key; });
    changed_.wait(lock, [&] { return under_way_ != key; });
    const auto found = std::ranges::find(finished_, key, &std::pair<Key, Result>::first);
    if (found == finished_.end())
        return std::nullopt;
    // May hold a null pointer, for a file that could not be read; that differs from the nullopt
    // above, which says that no decoding was done.
    std::optional<Result> claimed{std::move(found->second)};
    finished_.erase(found);
    changed_.notify_all();
    return claimed;
}

std::optional<PictureDecoder::Key> PictureDecoder::first_finished()
{
    const std::scoped_lock lock{mutex_};
    return finished_.empty() ? std::nullopt : std::optional{finished_.front().first};
}

void PictureDecoder::work(std::stop_token stop)
{
    std::unique_lock lock{mutex_};
    const auto has_work = [&] { return !queued_.empty() && finished_.size() < MOST_FINISHED; };
    // The wait returns what `has_work` says even after a stop, so with jobs still queued only the
    // second test ends the loop.
    while (changed_.wait(lock, stop, has_work) && !stop.stop_requested()) {
        const Job job = std::move(queued_.front());
        queued_.pop_front();
        // Set before unlocking, since the key is now in neither list and request() and claim()
        // must still find it.
        under_way_ = job.key;
        lock.unlock();
        Result decoded = decode_picture(job.file, *job.key.first, job.shown_density);
        lock.lock();
        finished_.emplace_back(job.key, std::move(decoded));
        under_way_.reset();
        changed_.notify_all();
    }
}

} // namespace kiv
