/*
 * Carries out the special cards as timelines: create_special_action() makes the instance for a
 * kind, and its on_create() lays out the steps with after(). The sweeps share one course of
 * turning up, shaking and shattering the cards of one value, while the reveals share two walks
 * that turn cards one by one. Cards and banners are kept as handles and tested before use, because
 * they can vanish between two steps. Some actions destroy themselves at the end of their timeline;
 * super shield, super safe and super reveal wait for a call from outside.
 */
#include "match/specials/special_actions.h"

#include "career/bowlers/bowlers.h"
#include "framework/events/generic_events.h"
#include "framework/screen/anchors.h"
#include "framework/sound/sound.h"
#include "framework/ui/presets.h"
#include "framework/util/log.h"
#include "match/flow/counters.h"
#include "match/flow/table_events.h"
#include "match/meters/meter_events.h"
#include "match/meters/obj_ui_meter.h"
#include "match/specials/obj_card_special.h"
#include "match/table/table.h"

namespace kiv {
namespace {

constexpr Point BANNER_AT{XC, YC - 400};
constexpr Depth BANNER_DEPTH = -401;
constexpr Depth SHARD_DEPTH = -501;

// The sweep's steps, from its start.
constexpr double SWEEP_TURN_UP = 80;
// These are sixtieths of a second, which rs_alarm() turns into frames: 122 is 122 frames at 60
// frames a second and 61 at 30.
constexpr double SWEEP_SHAKE = 122;
constexpr double SWEEP_SHATTER = 170;
constexpr double SWEEP_END = 242;

// The reveal's steps, from its start.
constexpr double REVEAL_SWEEP = 70;
constexpr double REVEAL_TURN_UP = 76;
// Both walks use the same pitch, so each card stays up for about as long as the next: 255 - 76 =
// 179 sixtieths, just under three seconds.
constexpr double REVEAL_TURN_DOWN = 255;
constexpr double REVEAL_PITCH = 2;

struct ShardPlace {
    Point offset;
    obj_card_shard::Drift drift;
};
/// From the card's corner, 71 left of its centre and 106 above.
constexpr std::array<ShardPlace, 9> SHARDS{{
    {{26, 42}, obj_card_shard::Drift::left},
    {{68, 38}, obj_card_shard::Drift::none},
    {{115, 36}, obj_card_shard::Drift::right},
    {{23, 111}, obj_card_shard::Drift::left},
    {{71, 112}, obj_card_shard::Drift::none},
    {{115, 110}, obj_card_shard::Drift::right},
    {{26, 177}, obj_card_shard::Drift::left},
    {{72, 179}, obj_card_shard::Drift::none},
    {{112, 181}, obj_card_shard::Drift::right},
}};

constexpr std::array<Color, 3> GOLD{{{255, 165, 0}, {255, 255, 0}, {218, 165, 32}}};
constexpr std::array<Color, 3> PINK{{{255, 140, 255}, {226, 23, 255}, {128, 0, 128}}};

/// The table's slots in the order of the deal, each with its card or none.
std::vector<Handle<obj_card>> cards_in_deal_order(World& world)
{
    // A holder without a card still gives an entry, so an index means a slot and a gap does not
    // hurry the walk.
    std::vector<Handle<obj_card>> slots;
    for (const obj_card_holder& holder : world.all<obj_card_holder>())
        slots.push_back(holder.myCard);
    return slots;
}

} // namespace

obj_tweener& par_special_action::show_banner(const Sprite& picture, Seconds zoom)
{
    obj_tweener& banner = mat_tweener_create(*this, BANNER_AT.x, BANNER_AT.y, picture);
    banner.depth = BANNER_DEPTH;
    // Needed because an action can end long before its banner: the drinks action is gone after ten
    // sixtieths, while its banner stays for two and a half seconds.
    banner.destroy_if_creator_nonexistent = false;
    banner.animate(banner.image_scale(), 0, 1, zoom, Ease::out_back);
    banner_ = banner;
    return banner;
}

void par_sweep_action::hide_banner_later()
{
    // The zoom takes 30 sixtieths and the exit comes at 33, so the banner is not cut off while it
    // is still shrinking.
    if (banner_)
        hide_banner(*banner_, 0.5s, rs_alarm(33));
}

void par_special_action::zoom_out_banner(obj_tweener& banner, Seconds zoom)
{
    // Being static, this can run from a banner's own timer after the action has gone.
    banner.animate(banner.image_scale(), 1, 0, zoom, Ease::in_back);
}

void par_special_action::hide_banner(obj_tweener& banner, Seconds zoom, Duration exit_after)
{
    zoom_out_banner(banner, zoom);
    banner.exit_after(exit_after);
}

// Drinks.

void obj_special_action_drinks::on_create()
{
    World& game = world();
    // The count goes down without touching the meter, because the loop below animates the meter
    // itself.
    scr_inc_howzats(game, -appeals_forgiven(), UpdateMeter::no);
    const double full = innings(game).confidence;
    const double second = game.room_speed();
    for (obj_ui_meter& meter : game.all<obj_ui_meter>()) {
        if (is_pace(meter.bowlerType)) {
            // One second of delay and one and a half of filling end together with the two and a
            // half seconds of the drinks look.
            meter.animate(meter.custom, meter.custom, full, 1.5s, Ease::out_cubic, 1s);
            meter.show_drinks_for(Frames{2.5 * second});
        } else {
            // Two seconds: an unqueued event's delay is scaled to the room's speed.
            mat_event_create<eve_update_sweet_spot>(game, 120, UNQUEUED);
            meter.show_drinks_for(Frames{3 * second});
        }
    }
    queue_sound_after(game, SND_VO_DRINKS, rs_alarm(30));
    mat_sound_play(game, SND_DRINKS_BREAK);

    // The banner has zoomed out by the time of its exit, two and a half seconds in.
    obj_tweener& banner_shown = show_banner(banner(), 0.5s);
    // The timer belongs to the banner, not to this action, so the captured reference is valid
    // whenever the timer fires.
    banner_shown.after(2s, [&banner_shown] { zoom_out_banner(banner_shown, 0.5s); });
    banner_shown.exit_after(Frames{2.5 * second});
    after(rs_alarm(10), [this] { destroy(); });
}

int obj_special_action_superdrinks::appeals_forgiven() const
{
    // Forgiving the whole count: with two appeals on it, on_create() passes on -2.
    return innings(world()).howzats;
}

// The sweep.

void par_sweep_action::sweep()
{
    // Super shield and super safe call this again in later overs, so the count and the list start
    // afresh. Let one sweep reach its shatter before starting another, since the timers of both
    // would work on the same list. Until then sweeping_ is true, and those two actions hold the
    // table by it.
    scr_card_deactivate_all(world());
    sweeping_ = true;
    found_ = 0;
    cards_.clear();
    after(rs_alarm(SWEEP_TURN_UP), [this] { turn_up(); });
    after(rs_alarm(SWEEP_SHAKE), [this] { shake(); });
    after(rs_alarm(SWEEP_SHATTER), [this] { shatter(); });
}

void par_sweep_action::turn_up()
{
    for (obj_card& card : world().all<obj_card>()) {
        if (card.faceValue != value_)
            continue;
        card.scr_card_flip_to_front();
        cards_.emplace_back(card);
        // Counted apart from the list, which shatter() empties: found() must still answer
        // afterwards, as in the super safe's after_shatter(), and keeps its value until the next
        // sweep.
        ++found_;
    }
}

void par_sweep_action::shake()
{
    constexpr double TILT = 8;
    for (const Handle<obj_card>& card : cards_) {
        if (!card)
            continue;
        // The first move leans the card to 8 degrees in 0.03 s. The second starts just then and
        // swings it between 8 and -8.
        card->animate(card->image_angle, 0, TILT, 0.03s, Ease::in_out_cubic);
        card->animate(card->image_angle, TILT, -TILT, 0.06s, Ease::in_out_cubic, 0.03s, Play::patrol);
    }
    // A power play makes the sound even when it found nothing; super shield and super safe stay
    // silent then.
    if (found_ > 0 || shakes_when_none())
        mat_sound_play(world(), SND_CARDS_SHAKE);
}

void par_sweep_action::shatter()
{
    for (const Handle<obj_card>& card : cards_)
        if (card)
            shatter(*card);
    // The list and the flag are settled before the hook runs, so after_shatter() sees a finished
    // sweep.
    cards_.clear();
    sweeping_ = false;
    after_shatter();
}

void par_sweep_action::shatter(obj_card& card)
{
    const ParticleType sparks{
        .shape = PARTICLE_SPARK,
        .size = {0.4, 1.4, rs_step(0.1), 0.1},
        // They grow for as long as they live, to six times their size.
        .scale = SPARK_GLINT_SCALE / 3,
        .colors = {{{249, 213, 6}, {255, 128, 64}, {255, 0, 128}}},
        .blend = Blend::additive,
        .shortest_life = rs_alarm(15),
        .longest_life = rs_alarm(60),
        .speed = {rs_step(4), rs_step(9)},
        .gravity = rs_step(0.2),
    };
    burst_.burst(sparks, Box::around({card.x, card.y}, {16, 16}), 250);
    // The shards are placed from the card's upper left corner. For a card at (500, 800) that is
    // (429, 694), and the first shard starts at (455, 736).
    const Point corner{card.x - 71, card.y - 106};
    for (std::size_t i = 0; i < SHARDS.size(); ++i) {
        // The sprites are numbered from 1, so index 0 gives the prefix followed by "_1" and the
        // last gives "_9".
        const std::string name = std::string{shard_prefix_} + "_" + std::to_string(i + 1);
        world().create<obj_card_shard>(corner.x + SHARDS[i].offset.x, corner.y + SHARDS[i].offset.y,
                                       Sprite::named(name), SHARDS[i].drift);
    }
    // Comes last, because the sparks and the shards take their places from the card.
    card.destroy();
}

obj_card_shard::obj_card_shard(const Sprite& picture, Drift drift) : drift_{drift}
{
    sprite_index = picture;
    depth = SHARD_DEPTH;
}

void obj_card_shard::on_create()
{
    Random& random = world().random();
    // One random time serves the fall, the turn and the removal, so a shard goes just as it
    // arrives 200 below the room's lower edge.
    const Seconds fall{random.real(1, 1.2)};
    animate_to(y, ROOM.bottom + 200, fall, Ease::in_cubic);
    animate_to(image_angle, random.sign() * random.real(30, 180), fall);
    // The outer columns drift away from the card's middle by up to 80; the middle column falls
    // straight down.
    if (drift_ != Drift::none)
        animate_to(x, x + (drift_ == Drift::left ? -1 : 1) * random.real(0, 80), fall, Ease::out_cubic);
    after(fall, [this] { destroy(); });
}

void obj_special_action_powerplay::on_create()
{
    log(world(), "Powerplay created");
    show_banner("spr_popup_powerplay", 0.5s);
    queue_sound_after(world(), SND_VO_POWER_PLAY, rs_alarm(30));
    sweep();
    after(rs_alarm(SWEEP_SHATTER), [this] { hide_banner_later(); });
    // The sparks belong to this action and live for at most 60 sixtieths after the shatter. They
    // are out by 170 + 60 = 230, before the action goes at 242.
    after(rs_alarm(SWEEP_END), [this] { destroy(); });
}

void obj_special_action_supershield::on_create()
{
    log(world(), "Powerplay created");
    show_banner("spr_popup_supershield", 0.5s);
    sweep();
    // No end is set here: the action stays after its first sweep, ready for sweep_again(), until
    // end() is called.
    after(rs_alarm(SWEEP_SHATTER), [this] { hide_banner_later(); });
}

void obj_special_action_supershield::count_over()
{
    // The count starts at 1 for the over in which the card was played. Four calls bring it to 5,
    // and the fifth makes it 6 and ends the shield.
    if (++oversBowledCount > 5)
        end();
}

void obj_special_action_supershield::end()
{
    // The card was left lying when it was played, so it has to be taken away together with the
    // action.
    for (obj_card_special& card : world().all<obj_card_special>())
        if (card.special == SPECIAL_SUPER_SHIELD)
            card.destroy();
    destroy();
}

void obj_special_action_supersafe::on_create()
{
    log(world(), "Super Safe created");
    // Only a 20OB innings gets the banner; the sweep runs in either case. Hiding is set up only
    // along with the banner.
    if (current_innings(world()).is20OB) {
        show_banner("spr_popup_supersafe", 0.5s);
        after(rs_alarm(SWEEP_SHATTER), [this] { hide_banner_later(); });
    }
    sweep();
}

void obj_special_action_supersafe::after_shatter()
{
    // The card in the row wiggles only when this sweep shattered something, to show that it has
    // done its work.
    if (runoutCardsCount() == 0)
        return;
    for (obj_card_special& card : world().all<obj_card_special>())
        if (card.special == SPECIAL_SUPER_SAFE)
            TweenWiggle(card, 2, 8, 0.1s);
}

// Big slog.

void obj_special_action_big_hitter::on_create()
{
    World& game = world();
    log(game, "Big Hitter created");
    // An activation may still be waiting, such as the one the tooltip queued. Left there, it could
    // make the cards playable in the middle of the upgrade.
    mat_event_destroy<eve_cards_activate_all>(game);
    mat_event_create<eve_cards_deactivate_all>(game, 0, UNQUEUED);
    flip_all_to_front(game);
    show_banner("spr_popup_slog", 0.2s);

    const auto sparks = [this](Color middle, Color last) {
        return ParticleType{.shape = PARTICLE_SPARK,
                            .size = {1, 2, 0, 0.1},
                            .scale = 0.8 * SPARK_GLINT_SCALE,
                            .colors = {WHITE, middle, last},
                            .blend = Blend::additive,
                            .shortest_life = rs_alarm(5),
                            .longest_life = rs_alarm(90),
                            .speed = {rs_step(0.25), rs_step(8), rs_step(0.25)},
                            .direction = {60, 120},
                            .gravity = rs_step(0.24)};
    };
    const ParticleType to_four = sparks({244, 216, 11}, {0, 128, 0});
    const ParticleType to_six = sparks({255, 128, 0}, {0, 128, 255});
    // The two upgrades run one after the other, each starting the next step when it is done. The
    // particle types are captured by value because on_create() has long returned by then.
    after(rs_alarm(105), [this, to_four, to_six] {
        upgrade(CARD_1, CARD_4, to_four,
                [this, to_six] { upgrade(CARD_2, CARD_6, to_six, [this] { turn_down_and_shuffle(); }); });
    });
}

void obj_special_action_big_hitter::upgrade(CardValue from, CardValue to, const ParticleType& sparks,
                                            const std::function<void()>& next)
{
    // Tells which upgrade is running: 1 for the ones, 2 for the twos.
    ++iterator_type;
    bool found = false;
    for (obj_card& card : world().all<obj_card>()) {
        if (card.faceValue != from)
            continue;
        found = true;
        card.faceValue = to;
        card.sprite_index = card.face();
        sparks_.burst(sparks, card.hit_box(), 100);
    }
    if (found)
        mat_sound_play(world(), SND_BIG_HIT_UPGRADE);
    // The wait leaves time to see the change. Without a matching card the chain goes on after one
    // sixtieth, so a table with neither value reaches the shuffle at about 107 instead of 225.
    after(rs_alarm(found ? 60 : 1), next);
}

void obj_special_action_big_hitter::turn_down_and_shuffle()
{
    constexpr double TURN_DOWN = 45;
    // Each time builds on the one before. The gathering waits for the whole flip and 16 more, so
    // that no card moves while it is still turning.
    constexpr double GATHER = TURN_DOWN + anim_speed_card_flip + 16;
    constexpr double SCATTER = GATHER + 35;
    constexpr double END = SCATTER + 51;
    after(rs_alarm(TURN_DOWN), [this] { flip_all_to_back(world()); });
    after(rs_alarm(GATHER), [this] { gather_cards(world(), {}); });
    after(rs_alarm(SCATTER), [this] { scatter_cards(world(), Ease::in_cubic); });
    after(rs_alarm(END), [this] {
        // A quarter of a second in frames, as long as the zoom: 15 frames at 60 frames a second.
        if (banner_)
            hide_banner(*banner_, 0.25s, Frames{world().room_speed() / 4.0});
        // Refused while this action lives, it comes back two frames later by itself.
        mat_event_create<eve_cards_activate_all>(world(), 0, UNQUEUED);
        destroy();
    });
}

// Reveal.

void obj_special_action_reveal::on_create()
{
    mat_event_create<eve_cards_deactivate_all>(world(), 1, QUEUED);
    obj_tweener& banner = show_banner("SPR_POPUP_REVEAL", 0.5s);
    // The banner has shrunk away by 4.4 s and exits at 5.5 s.
    banner.after(4.2s, [&banner] { zoom_out_banner(banner, 0.2s); });
    banner.exit_after(rs_alarm(5.5 * 60));
    // The band of sparks starts 6 sixtieths before the first card turns.
    mat_event_create<eve_create_object>(world(), REVEAL_SWEEP, UNQUEUED, object<obj_part_reveal>);
    after(rs_alarm(REVEAL_TURN_UP), [this] { reveal_next(false); });
    after(rs_alarm(REVEAL_TURN_DOWN), [this] { hide_next([this] { end_of_hiding(); }); });
}

// Turns one slot and calls itself again after the pitch, until the slots run out. The slots are
// read anew each time, so the walk follows the table as it is now. With still_playable the cards
// are turned in the way that lets the player go on picking.
void obj_special_action_reveal::reveal_next(bool still_playable)
{
    const std::vector<Handle<obj_card>> slots = cards_in_deal_order(world());
    mat_sound_play(world(), SND_REVEAL_FLIP);
    if (cardUpToReveal >= std::ssize(slots))
        return;
    const Handle<obj_card>& card = slots[cardUpToReveal];
    if (card && !card->face_up())
        still_playable ? card->flip_to_front_still_playable() : card->scr_card_flip_to_front();
    // Recorded even when the slot is empty or the card was already up, so hide_next() takes the
    // same number of steps as this walk.
    shown_.push_back(card);
    ++cardUpToReveal;
    after(rs_alarm(REVEAL_PITCH), [this, still_playable] { reveal_next(still_playable); });
}

void obj_special_action_reveal::hide_next(const std::function<void()>& done)
{
    // The walk is over when the recorded slots are used up, and at once if there are none; done()
    // then finishes the action.
    if (cardUpToHide >= std::ssize(shown_))
        return done();
    // A card that has left the table since the reveal is passed over, but its step is still waited
    // for.
    if (const Handle<obj_card>& card = shown_[cardUpToHide])
        card->scr_card_flip_to_back();
    ++cardUpToHide;
    after(rs_alarm(REVEAL_PITCH), [this, done] { hide_next(done); });
}

void obj_special_action_reveal::end_of_hiding()
{
    // Turns down whatever is still up, including cards that the walk did not record, before the
    // player may pick again.
    flip_all_to_back(world());
    mat_event_create<eve_cards_activate_all>(world(), 1, QUEUED);
    destroy();
}

// Unlike the plain reveal, this neither deactivates the cards nor sets a time for hiding them:
// play goes on until end() or end_later() is called.
void obj_special_action_superreveal::on_create()
{
    obj_tweener& banner = show_banner("SPR_POPUP_SUPERREVEAL", 0.2s);
    banner.after(4.2s, [&banner] { zoom_out_banner(banner, 0.2s); });
    banner.exit_after(rs_alarm(5.5 * 60));
    mat_event_create<eve_create_object>(world(), REVEAL_SWEEP, UNQUEUED, object<obj_part_superreveal>);
    after(rs_alarm(REVEAL_TURN_UP), [this] { reveal_next(true); });
}

void obj_special_action_superreveal::end_later()
{
    // A repeated call does not push the end back, and once the hiding has begun the timer is not
    // armed again.
    if (!end_timer_.armed() && !ending_)
        end_timer_.arm(rs_alarm(180));
}

void obj_special_action_superreveal::end()
{
    if (ending_)
        return;
    // Set before the walk starts, because a second walk would share cardUpToHide with the first.
    // The timer is cancelled in case end() was called directly while it was running.
    ending_ = true;
    end_timer_.cancel();
    after(1_frames, [this] { hide_next([this] { end_of_hiding(); }); });
}

/// Only the cards of its own over: by the end the next over's may lie face up for the player to study.
void obj_special_action_superreveal::end_of_hiding()
{
    for (const Handle<obj_card>& card : shown_)
        if (card)
            card->scr_card_flip_to_back();
    destroy();
}

// The reveals' sweeps.

obj_part_reveal::obj_part_reveal() : par_reveal_sweep{PINK} {}

obj_part_superreveal::obj_part_superreveal() : par_reveal_sweep{GOLD} {}

void par_reveal_sweep::on_create()
{
    const Anchors& view = anchors(world());
    x = view.VX1 - 100;
    y = YC;
    // Crossing takes about 65 sixtieths and the band lives for 90, so it has left the view on the
    // right before it is removed.
    animate_to(x, view.VX2 + 100, 1.08s);
    after(rs_alarm(90), [this] { destroy(); });
}

void par_reveal_sweep::on_step()
{
    const ParticleType sparkle{.shape = PARTICLE_GLOW,
                               .size = {0.51, 1, rs_step(-0.02)},
                               .colors = colours_,
                               .alphas = {1, 0.8, 0.5},
                               .blend = Blend::additive,
                               .shortest_life = rs_alarm(50),
                               .longest_life = rs_alarm(60),
                               .speed = {rs_step(1), rs_step(2)},
                               .direction = {180, 180, 0, 4},
                               .orientation = {0, 360, rs_step(2)}};
    // Counted like frames: ten a frame at 60 frames a second, five at 30.
    particles_.burst(sparkle, {x, 1232, x + 100, 1904}, static_cast<int>(std::lround(rs_alarm(10).count)));
}

// Kinds that work without an action, such as overthrows and play cards, fall to the default;
// obj_card_special::use() answers those two before it gets here.
bool create_special_action(World& world, SpecialKind kind)
{
    switch (kind) {
    case SPECIAL_DRINKS_BREAK: create<obj_special_action_drinks>(world); return true;
    case SPECIAL_SUPER_DRINKS: create<obj_special_action_superdrinks>(world); return true;
    case SPECIAL_POWER_PLAY: create<obj_special_action_powerplay>(world); return true;
    case SPECIAL_SUPER_SHIELD: create<obj_special_action_supershield>(world); return true;
    case SPECIAL_SUPER_SAFE: create<obj_special_action_supersafe>(world); return true;
    case SPECIAL_BIG_SLOG: create<obj_special_action_big_hitter>(world); return true;
    case SPECIAL_REVEAL: create<obj_special_action_reveal>(world); return true;
    case SPECIAL_SUPER_REVEAL: create<obj_special_action_superreveal>(world); return true;
    default: return false;
    }
}

} // namespace kiv
