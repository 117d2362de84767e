/*
 * Creates a live object for each achievement that has a service id, then records, posts and saves
 * its progress. Unlocking and incrementing both look the object up by its enum value and go
 * through record_and_post(), which destroys it once the goal is reached. A completed achievement
 * therefore has no object left, and later calls for it find nothing to do.
 */
#include "services/achievements/achievements.h"

#include "framework/ui/message_box.h"
#include "framework/util/instances.h"
#include "framework/util/log.h"

namespace kiv {
namespace {

constexpr std::string_view NAME_PREFIX = "ach_";
constexpr int FULL_PERCENT = 100;

// Drops the prefix and capitalises a to z, leaving digits and underscores: ach_5_100s becomes
// 5_100S. A name shorter than the prefix would make substr() throw.
std::string save_name_of(std::string_view name)
{
    std::string capitals{name.substr(NAME_PREFIX.size())};
    for (char& letter : capitals)
        if (letter >= 'a' && letter <= 'z')
            letter = static_cast<char>(letter - 'a' + 'A');
    return capitals;
}

void mat_achievement_create(World& world, const AchievementRules& rules)
{
    log(world, "Creating achievement [", rules.name, "]");
    const std::string_view id = world.platform().settings.service_id(world.device(), rules.name);
    if (!id.empty())
        create<par_ach>(world, rules, id);
}

par_ach* find_live(World& world, Achievement achievement)
{
    for (par_ach& each : world.all<par_ach>())
        if (each.achievement() == achievement)
            return &each;
    return nullptr;
}

} // namespace

// Only a reference to the rules is kept, so they must outlive the object, as the rows of
// ACHIEVEMENTS do. progress_data_key is built from save_name, which must stay declared before it.
par_ach::par_ach(const AchievementRules& rules, std::string_view service_id)
    : rules_{rules}, key{service_id}, save_name{save_name_of(rules.name)}, progress_data_key{"ACH_PROGRESS_" +
                                                                                             save_name}
{
}

void par_ach::on_create()
{
    persistent = true;
    visible = false;
    log(world(), "Achievement is active! (", save_name, ")");
}

void par_ach::load_progress()
{
    progress = mat_dataset_get(save_store(world()), SECTION_ACHIEVEMENTS, progress_data_key);
}

void par_ach::unlock()
{
    progress = rules_.goal;
    record_and_post(0);
}

void par_ach::record_and_post(int increment)
{
    // Only a counted achievement uses the amount. With a goal of 20 and progress of 18, an
    // increment of 1 saves 19 and keeps the object; the next one reaches 20 and completes it.
    if (rules_.counter) {
        progress += increment;
        post_counted(increment);
    } else {
        progress = rules_.goal;
        world().platform().services.game_service().post_achievement(key, FULL_PERCENT);
    }
    // Saved before the goal is tested, so the final value is stored before complete() destroys the
    // object.
    mat_dataset_set(save_store(world()), SECTION_ACHIEVEMENTS, progress_data_key, progress);
    log_sep(world(), "Saved", progress_data_key, "with progress", progress);
    if (progress >= rules_.goal)
        complete();
}

void par_ach::post_counted(int increment)
{
    GameService& service = world().platform().services.game_service();
    // iOS is sent an absolute percentage read from the profile, so the profile must be updated
    // before this call; Android is sent just the increment.
    if (world().device() == Device::ios)
        service.post_achievement(key, mat_achievement_get_progress());
    else if (world().device() == Device::android)
        service.increment_achievement(key, increment);
}

int par_ach::mat_achievement_get_progress() const
{
    const double value = mat_dataset_get(save_store(world()), SECTION_PROFILE, *rules_.counter);
    // Rounding down keeps 100 for a goal that is truly met: 4,999 of 5,000 runs is 99.98 and is
    // sent as 99, while 7,500 gives 150 and is held to 100.
    const double percent = std::clamp<double>(std::floor(value * FULL_PERCENT / rules_.goal), 0, FULL_PERCENT);
    log(world(), save_name, " is at ", percent, "%");
    return static_cast<int>(percent);
}

void par_ach::complete()
{
    if (world().device() == Device::desktop)
        show_message(world(), save_name + " unlocked");
    log(world(), save_name, " was unlocked");
    destroy();
}

void create_achievements(World& world)
{
    for (const AchievementRules& rules : ACHIEVEMENTS)
        mat_achievement_create(world, rules);
}

void mat_achievement_unlock(World& world, Achievement achievement)
{
    if (par_ach* live = find_live(world, achievement))
        live->unlock();
}

void mat_achievement_increment(World& world, Achievement achievement, int amount)
{
    if (par_ach* live = find_live(world, achievement))
        live->record_and_post(amount);
}

} // namespace kiv
