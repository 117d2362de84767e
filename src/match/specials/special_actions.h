#pragma once

#include "career/specials/special_kind.h"
#include "framework/ui/tweener.h"
#include "match/flow/roles.h"
#include "match/table/card.h"
#include "platform/engine/particles.h"

namespace kiv {

/// What playing a special card does: a timeline that changes the table or the appeals under a banner.
class par_special_action : public Instance {
protected:
    /// The kind's banner over the table. It outlives the action.
    obj_tweener& show_banner(const Sprite& picture, Seconds zoom);
    /// Zooms the banner out, leaving the time of its exit as it was set.
    static void zoom_out_banner(obj_tweener& banner, Seconds zoom);
    static void hide_banner(obj_tweener& banner, Seconds zoom, Duration exit_after);

    Handle<obj_tweener> banner_;
};

/// Takes back appeals: one, or with `every_appeal` all of them, and refills the meter in drinks blue.
class obj_special_action_drinks : public par_special_action, public HoldsTable {
    void on_create() override;

protected:
    virtual int appeals_forgiven() const { return 1; }
    virtual Sprite banner() const { return "SPR_POPUP_DRINKS"; }
};

class obj_special_action_superdrinks final : public obj_special_action_drinks {
    int appeals_forgiven() const override;
    Sprite banner() const override { return "SPR_POPUP_SUPERDRINKS"; }
    bool holds_table() const override { return false; }
};

/// Finds every card of one value on the table, turns it up, shakes it and shatters it.
class par_sweep_action : public par_special_action {
protected:
    par_sweep_action(CardValue value, std::string_view shard_prefix) : value_{value}, shard_prefix_{shard_prefix} {}

    /// Starts a sweep of the cards on the table now.
    void sweep();
    /// The cards that the sweep has turned up.
    int found() const { return found_; }
    bool sweeping() const { return sweeping_; }

    virtual bool shakes_when_none() const { return true; }
    /// The banner shrinks away as the cards shatter.
    void hide_banner_later();
    virtual void after_shatter() {}

private:
    void turn_up();
    void shake();
    void shatter();
    void shatter(obj_card& card);

    CardValue value_;
    std::string_view shard_prefix_;
    int found_ = 0;
    bool sweeping_ = false;
    std::vector<Handle<obj_card>> cards_;
    ParticleSystem burst_{*this, -4001};
};

/// Shatters this over's HOWZAT cards.
class obj_special_action_powerplay final : public par_sweep_action, public HoldsTable {
public:
    obj_special_action_powerplay() : par_sweep_action{CARD_HOWZAT, "SPR_HOWZAT_SHARD"} {}

private:
    void on_create() override;
};

/// Shatters the HOWZAT cards of this over and of the four after it, at each shuffle.
class obj_special_action_supershield final : public par_sweep_action, public HoldsTable {
public:
    obj_special_action_supershield() : par_sweep_action{CARD_HOWZAT, "SPR_HOWZAT_SHARD"} {}

    int oversBowledCount = 1;
    int howzatCardsCount() const { return found(); }

    /// The player has tapped to shuffle a new over.
    void sweep_again() { sweep(); }
    /// The over-bowled popup has appeared.
    void count_over();
    /// Takes its card from the table.
    void end();

private:
    void on_create() override;
    /// A card turned now could be shattered under the finger.
    bool holds_table() const override { return sweeping(); }
    bool shakes_when_none() const override { return false; }
};

/// Shatters the RUN OUT cards of every over to the innings' end.
class obj_special_action_supersafe final : public par_sweep_action, public HoldsTable {
public:
    obj_special_action_supersafe() : par_sweep_action{CARD_RUN_OUT, "SPR_RUN_OUT_SHARD"} {}

    int runoutCardsCount() const { return found(); }

    void sweep_again() { sweep(); }
    void end() { destroy(); }

private:
    void on_create() override;
    bool holds_table() const override { return sweeping(); }
    bool shakes_when_none() const override { return false; }
    void after_shatter() override;
};

/// Makes every 1 a four and every 2 a six, and shuffles the table.
class obj_special_action_big_hitter final : public par_special_action, public HoldsTable {
public:
    int iterator_type = 0;

private:
    void on_create() override;
    void upgrade(CardValue from, CardValue to, const ParticleType& sparks, const std::function<void()>& next);
    void turn_down_and_shuffle();

    ParticleSystem sparks_{*this, -4001};
};

/// Shows the table's faces for about three seconds.
class obj_special_action_reveal : public par_special_action, public HoldsTable {
public:
    int cardUpToReveal = 0;
    int cardUpToHide = 0;

protected:
    void on_create() override;
    void reveal_next(bool still_playable);
    void hide_next(const std::function<void()>& done);
    virtual void end_of_hiding();

    /// The cards that it has turned up: those of its own over.
    std::vector<Handle<obj_card>> shown_;
};

/// Shows the table's faces until the over ends, and the player plays on.
class obj_special_action_superreveal final : public obj_special_action_reveal {
public:
    /// Turns its over's cards down again.
    void end();
    /// The over-bowled popup has appeared: the end comes 180 frames later.
    void end_later();

private:
    void on_create() override;
    bool holds_table() const override { return false; }
    void end_of_hiding() override;

    bool ending_ = false;
    Timer end_timer_{*this, [this] { end(); }};
};

/// A piece of a shattered card, falling off the screen.
class obj_card_shard final : public Instance {
public:
    enum class Drift { left, none, right };
    obj_card_shard(const Sprite& picture, Drift drift);

private:
    void on_create() override;
    Drift drift_;
};

/// A band of sparks that sweeps over the table as the reveal turns it.
class par_reveal_sweep : public Instance {
protected:
    explicit par_reveal_sweep(std::array<Color, 3> colours) : colours_{colours} {}

private:
    void on_create() override;
    void on_step() override;

    std::array<Color, 3> colours_;
    ParticleSystem particles_{*this, -100000};
};

class obj_part_reveal final : public par_reveal_sweep {
public:
    obj_part_reveal();
};

class obj_part_superreveal final : public par_reveal_sweep {
public:
    obj_part_superreveal();
};

/// Starts the action of a kind; false for the kinds without one.
bool create_special_action(World& world, SpecialKind kind);

} // namespace kiv
