#pragma once

#include "framework/save/save_file.h"
#include "platform/engine/world.h"

#include <array>

namespace kiv {

/// An instance with a number of its own in SECTION_ACHIEVEMENTS. While it is awake, every pass covers its key.
class SavedProgress {
public:
    virtual const std::string& progress_key() const = 0;
    /// Takes its progress from the store; runs after every pass.
    virtual void load_progress() = 0;

protected:
    ~SavedProgress() = default;
};

/// A key within a section: a number, or a text in SECTION_ACHIEVEMENTS.
struct SaveKey {
    SaveKey(int number) : text{std::to_string(number)} {}
    SaveKey(std::string name) : text{std::move(name)} {}

    std::string text;
};

/// All that the game remembers. The file is read by the first pass; from then on this table is the truth.
/// Use it through the mat_dataset functions.
class SaveStore {
public:
    explicit SaveStore(World& world);
    ~SaveStore();

    /// Null, with a line in the log, when nothing is stored.
    const SaveValue* find(Section section, const SaveKey& key, const SaveValue& fallback) const;
    void set(Section section, const SaveKey& key, SaveValue value);
    void run_pass();
    void delete_file();
    /// From the verdict on an innings until its summary has written, save points only take note, and go out with the
    /// summary's write: the file holds the career as it stood before the innings ended, or the whole end.
    void hold_for_innings_end() { innings_ending_ = true; }
    /// Ends that hold. Each caller's own save point follows at once and writes what was owed meanwhile.
    void release_innings_end() { innings_ending_ = false; }

private:
    friend class SaveBatch;

    void mat_dataset_rw(const PersistedKey& key, bool reading);

    World& world_;
    std::vector<PersistedKey> keys_;
    std::array<std::unordered_map<std::string, SaveValue>, SECTION_OPTIONS + 1> DATA;
    /// Empty while the next pass is to read.
    std::optional<SaveFile> file_;
    int open_batches_ = 0;
    bool innings_ending_ = false;
    bool pass_owed_ = false;
};

/// While one lives, save points only take note; when the last one goes they reach the file as one write.
class SaveBatch {
public:
    explicit SaveBatch(SaveStore& save) : save_{save} { ++save_.open_batches_; }
    SaveBatch(const SaveBatch&) = delete;
    ~SaveBatch();

private:
    SaveStore& save_;
};

inline SaveStore& save_store(World& world)
{
    return world.state<SaveStore>();
}

double mat_dataset_get(const SaveStore& save, Section section, const SaveKey& key, double fallback = 0);
/// For the numbers that are whole, which is all but a challenge's target.
int mat_dataset_get_int(const SaveStore& save, Section section, const SaveKey& key, int fallback = 0);
std::string mat_dataset_get_text(const SaveStore& save, Section section, const SaveKey& key,
                                 const std::string& fallback = {});

// These change memory only.
void mat_dataset_set(SaveStore& save, Section section, const SaveKey& key, double number);
void mat_dataset_set(SaveStore& save, Section section, const SaveKey& key, std::string text);
void mat_dataset_inc(SaveStore& save, Section section, const SaveKey& key, double amount);
void mat_dataset_toggle(SaveStore& save, Section section, const SaveKey& key);

/// A save point.
inline void mat_dataset_rw_all(SaveStore& save)
{
    save.run_pass();
}

/// Deletes the file. The next pass sets every key to its default and writes a new one.
inline void mat_dataset_delete(SaveStore& save)
{
    save.delete_file();
}

} // namespace kiv
