/*
 * Holds the hints in a fixed order and deals out their numbers in turn. take_next_hint() reads the
 * number kept in the options, stores the one that follows and returns the one it read; hint()
 * turns such a number into its entry. Numbers start at 1 and the table at 0, and hint() is where
 * the two meet. The save holds a bare number, so moving or inserting entries changes the hint to
 * which a stored number leads.
 */
#include "screens/start/hints.h"

namespace kiv {
namespace {

// The popup splits a text at its first "#", so an entry should hold no more than one. The spaces
// that end the seventh text keep a gap for its highlight, which the popup draws at a fixed point;
// if the wording changes, the gap and that point must still agree.
constexpr Hint HINTS[] = {
    {"Every over is dealt face up. Count the boundaries#and the HOWZAT cards before you tap to shuffle."},
    {"Each HOWZAT card you turn over is an appeal.#You can survive four: the fifth gets you out."},
    {"Two HOWZAT cards in one turn get you out at once.#If your first card is one, follow it with a card you know."},
    {"A NO BALL card gives you an extra run and a free hit,#and adds the runs of a run card turned with it."},
    {"You cannot be given out on a free hit,#so use it to turn over cards you have not seen yet."},
    {"Against fast bowlers, turn your second card before#the confidence bar runs out, or you face an appeal.",
     "spr_hint_conf_bar"},
    {"Against spinners, turn your second card#while the white marker is inside the                   ",
     "spr_hint_spin_bar", "sweet spot."},
    {"The first two overs never hold a RUN OUT card."},
    {"A miss is never wasted: the cards stay where they are#for the rest of the over, so remember what you saw."},
    {"Every appeal shortens your confidence bar#and narrows the sweet spot."},
    {"Medium pacers give you five seconds on a full bar.#Fast bowlers give you only three."},
    {"Part-time bowlers serve up the most fours and sixes,#and their marker moves more slowly than a spinner's."},
    {"Against spin there is no hurry: the marker comes back."},
    {"Miss the sweet spot and your shot loses power:#a six becomes a four, and a four becomes a three."},
    {"Reach 50 and one appeal against you is wiped out.#Reach 100 and they all are."},
    {"A RUN OUT card is not the end. Pick a safe card#before time is up and you make your ground."},
    {"Keep your nerve in a run out: one of the five cards#is sometimes a special card that you can keep."},
    {"Given out? Once an innings you may get a review.#Watch the video to the end and you bat on."},
    {"You can take up to four special cards into an innings.#Any that go unused are yours for next time."},
    {"A reveal card shows the whole table for a moment.#Play it early in an over and look for the sixes."},
    {"A drinks break takes back one appeal.#Save it until there is one to take back."},
    {"A power play clears every HOWZAT card from the table.#Play it before the first ball of an over."},
    {"With an overthrows card, every pair of ones, twos#or threes earns an extra run, all innings long."},
    {"A big slog turns ones and twos into fours and sixes.#Keep it for an over that is full of small cards."},
    {"Super drinks takes back every appeal against you.#It is worth the most when you are one from out."},
    {"Super safe keeps the RUN OUT cards away#for a whole innings. Take it when you chase a big score."},
    {"Super shield removes the HOWZAT cards for five overs:#ideal when you must score without an appeal."},
    {"Super reveal leaves every card face up for an over.#Wait for a table full of boundaries."},
    {"Every run is a point of experience, win or lose,#and new levels reward you with special cards."},
    {"Reach level 4 to open the 20 Rura Reda:#twenty overs in which to set your best score."},
    {"Missed a challenge? You may be offered a video.#Watch it to the end for a free special card."},
    {"Short of special cards? The store sells them in packs,#and the two bigger packs always hold rare ones."},
    {"Three wins take an early series, so pick the challenges#that suit you. The last series ask for all six."},
    {"A challenge that you miss is not lost.#You can try it again until the series is won."},
    {"In a bash there is no target to chase:#any score but a duck wins the challenge."},
    {"Prefer a quiet ground? Sound effects and commentary#can each be switched off in the settings."},
    {"A career lasts 45 series. Your six highest run scorers#keep their place in the hall of fame."},
};
// Adding or removing a hint without changing numberHints stops the build. Otherwise the rotation
// could run past the table or never reach its last entries.
static_assert(std::size(HINTS) == numberHints);

} // namespace

// There is no range check: 1 gives HINTS[0] and 37 gives HINTS[36], while 0 or 38 would read
// outside the table. The reference stays valid, because the table lives as long as the program.
const Hint& hint(int number)
{
    return HINTS[number - 1];
}

int take_next_hint(SaveStore& save)
{
    const int stored = mat_dataset_get_int(save, SECTION_OPTIONS, FLAG_NEXT_HINT, 1);
    // A number outside the range, such as 40 from a longer list, starts the rotation again at 1.
    const int number = stored >= 1 && stored <= numberHints ? stored : 1;
    // After 5 comes 5 % 37 + 1 = 6, and after 37 comes 37 % 37 + 1 = 1. It counts from the
    // corrected number, so a bad stored value is replaced as well.
    mat_dataset_set(save, SECTION_OPTIONS, FLAG_NEXT_HINT, number % numberHints + 1);
    mat_dataset_rw_all(save);
    return number;
}

} // namespace kiv
