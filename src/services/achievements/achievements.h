#pragma once

#include "framework/save/save_store.h"
#include "services/achievements/achievement_table.h"

namespace kiv {

/// An achievement that is still to be completed in this run.
class par_ach final : public Instance, public SavedProgress {
public:
    par_ach(const AchievementRules& rules, std::string_view service_id);

    Achievement achievement() const { return rules_.achievement; }
    std::string_view name() const override { return rules_.name; }

    void unlock();
    /// Adds to the progress, and tells the game service.
    void record_and_post(int increment);

    const std::string& progress_key() const override { return progress_data_key; }
    void load_progress() override;

private:
    void on_create() override;
    void post_counted(int increment);
    int mat_achievement_get_progress() const;
    void complete();

    const AchievementRules& rules_;
    /// Its id on the game service.
    std::string key;
    std::string save_name;
    std::string progress_data_key;
    double progress = 0;
};

/// Creates every achievement that has an id on this device. It must run before the save file is read.
void create_achievements(World& world);

// These do nothing for an achievement that was completed earlier in this run.
void mat_achievement_unlock(World& world, Achievement achievement);
void mat_achievement_increment(World& world, Achievement achievement, int amount);

} // namespace kiv
