/*
 * Chooses the moments for a save pass: at creation, at the end of a room and on a debug key.
 */
#include "framework/save/ctr_mat_data.h"

#include "framework/save/save_store.h"
#include "framework/util/log.h"

namespace kiv {

void ctr_mat_data::on_create()
{
    persistent = true;
    runs_while_paused = true;
    mat_dataset_rw_all(save_store(world()));
}

void ctr_mat_data::on_room_end()
{
    SaveStore& save = save_store(world());
    // An innings' end is held no longer than the room in which it was played.
    save.release_innings_end();
    // Has to follow the release, since under the hold this pass would only be noted as owed.
    mat_dataset_rw_all(save);
}

void ctr_mat_data::on_step()
{
    if (debug_key_pressed(world(), 'S')) {
        log(world(), "SAVING DATASETS");
        mat_dataset_set(save_store(world()), SECTION_DEBUG, std::string{"example_key"}, "new_value");
        mat_dataset_rw_all(save_store(world()));
    }
    if (debug_key_pressed(world(), 'D') && world().platform().input.key_held(Key::control)) {
        log(world(), "DELETING DATA");
        // Values in memory stay as they are until the next pass reads afresh.
        mat_dataset_delete(save_store(world()));
        world().restart();
    }
}

} // namespace kiv
