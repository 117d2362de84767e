/*
 * Holds the values in a table by section and key, and exchanges them with the save file in passes.
 * Setters touch only the table; run_pass opens the file if none is open, takes values in, puts the
 * table out, writes, and lets each SavedProgress reload. An open batch or the innings hold turns a
 * pass into a debt in pass_owed_, settled when the last batch closes or by the next pass that is
 * free to run.
 */
#include "framework/save/save_store.h"

#include "framework/util/log.h"

#include <utility>

namespace kiv {
namespace {

template <class T>
T get(const SaveStore& save, Section section, const SaveKey& key, const T& fallback)
{
    // get_if gives null both for a missing key and for a value of the other type, so either ends
    // in the fallback.
    const T* value = std::get_if<T>(save.find(section, key, fallback));
    return value ? *value : fallback;
}

} // namespace

SaveStore::SaveStore(World& world) : world_{world}, keys_{persisted_keys(world.platform().system.can_vibrate())} {}

SaveStore::~SaveStore() = default;

void SaveStore::set(Section section, const SaveKey& key, SaveValue value)
{
    DATA[section][key.text] = std::move(value);
}

const SaveValue* SaveStore::find(Section section, const SaveKey& key, const SaveValue& fallback) const
{
    const auto found = DATA[section].find(key.text);
    if (found != DATA[section].end())
        return &found->second;
    std::visit([&](const auto& value) { log(world_, "Key [", key.text, "] not found. Return is ", value); }, fallback);
    return nullptr;
}

void SaveStore::mat_dataset_rw(const PersistedKey& key, bool reading)
{
    auto& section = DATA[key.section];
    // While reading, the file wins over memory. Later it is asked only for keys the table lacks,
    // such as that of an achievement which first appears after the reading pass.
    if (reading || !section.contains(key.key))
        section[key.key] = file_->get(key);
    // Runs after a read as well, so defaults that replaced missing or bad values reach the file.
    file_->put(key, section[key.key]);
}

void SaveStore::run_pass()
{
    // Leaves before the file is opened, so holding back the first pass also puts off the reading.
    if (open_batches_ > 0 || innings_ending_) {
        pass_owed_ = true;
        return;
    }
    pass_owed_ = false;
    // Taken before emplace, after which file_ can no longer tell.
    const bool reading = !file_;
    if (reading)
        file_.emplace(world_.platform().storage);
    for (const PersistedKey& key : keys_)
        mat_dataset_rw(key, reading);
    for (const SavedProgress& progress : world_.all<SavedProgress>())
        mat_dataset_rw(achievement_key(progress.progress_key()), reading);
    file_->write();
    // Waits until all keys of the pass are in the table, so load_progress finds its value there.
    for (SavedProgress& progress : world_.all<SavedProgress>())
        progress.load_progress();
}

void SaveStore::delete_file()
{
    if (!world_.platform().storage.remove(SAVE_FILE))
        return;
    log(world_, "Save file ", SAVE_FILE, " deleted");
    // Without this the next pass would still have the old document and write it out again.
    file_.reset();
}

SaveBatch::~SaveBatch()
{
    // An inner batch leaves the debt to the outer one. The debt is cleared before the pass, and
    // run_pass notes it again if the innings hold still stands.
    if (--save_.open_batches_ == 0 && std::exchange(save_.pass_owed_, false))
        save_.run_pass();
}

double mat_dataset_get(const SaveStore& save, Section section, const SaveKey& key, double fallback)
{
    return get(save, section, key, fallback);
}

int mat_dataset_get_int(const SaveStore& save, Section section, const SaveKey& key, int fallback)
{
    // The cast drops decimals: 45.7 comes back as 45.
    return static_cast<int>(mat_dataset_get(save, section, key, fallback));
}

std::string mat_dataset_get_text(const SaveStore& save, Section section, const SaveKey& key,
                                 const std::string& fallback)
{
    return get(save, section, key, fallback);
}

void mat_dataset_set(SaveStore& save, Section section, const SaveKey& key, double number)
{
    save.set(section, key, number);
}

void mat_dataset_set(SaveStore& save, Section section, const SaveKey& key, std::string text)
{
    save.set(section, key, std::move(text));
}

void mat_dataset_inc(SaveStore& save, Section section, const SaveKey& key, double amount)
{
    // A missing key counts as 0, so the first call stores the amount itself.
    save.set(section, key, mat_dataset_get(save, section, key) + amount);
}

void mat_dataset_toggle(SaveStore& save, Section section, const SaveKey& key)
{
    // Any number but 0 counts as on, and a missing key turns to 1.
    save.set(section, key, mat_dataset_get(save, section, key) == 0 ? 1.0 : 0.0);
}

} // namespace kiv
