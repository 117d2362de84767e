/*
 * Holds each team's bowlers and the order in which they bowl a twenty-over innings. bowler_of
 * finds the team's row, turns the over's letter into an index among that row's bowlers, and
 * returns a copy, with another head for the few overs listed in CHANGED_LOOKS. Nothing here
 * changes at run time.
 */
#include "career/bowlers/bowler_table.h"

#include <array>

namespace kiv {
namespace {

using enum BowlerType;
using enum HeadStyle;

// In the rows below, nobody bowls two overs running and nobody bowls more than four of the twenty.
// An edited order should keep to both, as cricket's twenty-over rules ask.
struct Attack {
    /// Who bowls each over: A is the first of `bowlers`, B the second.
    std::string_view order;
    // Seven places, for the longest row. Shorter rows leave the rest as default bowlers with an
    // empty name, so an order may use only letters that have a bowler: A to E for India, A to G
    // for Ireland.
    std::array<Bowler, 7> bowlers;
};

// Indexed directly by Team, so the rows must stand in the order of that enum's values. Each order
// needs BOWLING_ENTRIES letters, since a shorter one would be read past its end.
constexpr std::array<Attack, TEAM_COUNT> ATTACKS{{
    // Australia
    {"ABABCDECDEFEFBEBDACA",
     {{{"Hallory", bowler_fast, 0, brownHair},
       {"Brindlow", bowler_fast, 0, sandyHair},
       {"Kerrigale", bowler_medium, 0, brownHair},
       {"Tarrabee", bowler_spinner, 0, darkHair},
       {"Dunmarra", bowler_fast, 0, brownBeard},
       {"Wexcombe", bowler_partTime, 0, blondeHair}}}},
    // Bangladesh
    {"ABCBACDCDCDEFEFEBABE",
     {{{"Mirdhani", bowler_medium, 1, darkHair},
       {"Talukbar", bowler_fast, 1, darkHair},
       {"Shikdari", bowler_spinner, 1, goatee},
       {"Bepariya", bowler_fast, 1, stubble},
       {"Khondali", bowler_spinner, 1, stubble},
       {"Majhiram", bowler_spinner, 1, beard}}}},
    // England
    {"ABABCDCEDEFEFDFBACAB",
     {{{"Ashgrave", bowler_fast, 0, blondeHair},
       {"Pellworth", bowler_fast, 0, redHair},
       {"Thackwell", bowler_spinner, 0, sandyHair},
       {"Birchley", bowler_medium, 0, brownHair},
       {"Oakhurne", bowler_spinner, 0, darkHair},
       {"Fenwold", bowler_fast, 0, sandyHair}}}},
    // India
    {"ABABCBCDCDCEBEDADEAE",
     {{{"Devrathi", bowler_fast, 1, darkHair},
       {"Kulwanth", bowler_spinner, 1, stubble},
       {"Raghuvel", bowler_spinner, 1, darkHair},
       {"Somaskar", bowler_fast, 1, stubble},
       {"Trivanth", bowler_spinner, 1, darkHair}}}},
    // New Zealand
    {"ABABCDCDEFEFACAEFDFD",
     {{{"Tarrowen", bowler_fast, 0, brownBeard},
       {"McAlder", bowler_fast, 0, blondeHair},
       {"Kinlarch", bowler_spinner, 0, redHair},
       {"Rewhana", bowler_fast, 0, blondeHair},
       {"Waverly", bowler_medium, 0, sandyHair},
       {"Glenavey", bowler_spinner, 0, darkHair}}}},
    // Pakistan
    {"ABACBCBDEDCDFEFDAEAE",
     {{{"Darwazi", bowler_fast, 1, stubble},
       {"Qalandri", bowler_fast, 1, darkHair},
       {"Mehrbaz", bowler_spinner, 1, beard},
       {"Shahkoti", bowler_spinner, 1, stubble},
       {"Zamurdi", bowler_fast, 1, goatee},
       {"Lashkani", bowler_partTime, 1, beard}}}},
    // South Africa
    {"ABABCDCDEFCFCEDADBAB",
     {{{"Van Orsel", bowler_fast, 0, blondeHair},
       {"Mabhelo", bowler_fast, 2, shout},
       {"Steenhof", bowler_fast, 0, darkHair},
       {"Du Varre", bowler_spinner, 0, brownHair},
       {"Naidaran", bowler_medium, 1, beard},
       {"Oosterlaan", bowler_partTime, 0, blondeHair}}}},
    // Sri Lanka
    {"ABABCDCDCECEFAFAFBEB",
     {{{"Welagoda", bowler_fast, 1, darkHair},
       {"Ranmuthu", bowler_fast, 1, stubble},
       {"Dissawela", bowler_spinner, 1, goatee},
       {"Kodimane", bowler_partTime, 1, darkHair},
       {"Halpegama", bowler_spinner, 1, darkHair},
       {"Senadipa", bowler_spinner, 1, stubble}}}},
    // West Indies
    {"ABABCDCDEDEFCFCEABAB",
     {{{"Beaupierre", bowler_fast, 2, coolHair},
       {"Quashley", bowler_fast, 2, shout},
       {"Duvernay", bowler_spinner, 2, coolHair},
       {"Toussard", bowler_fast, 2, angry},
       {"Alleyard", bowler_spinner, 2, fringe},
       {"Greenvale", bowler_medium, 2, shout}}}},
    // Zimbabwe
    {"ABABCDCDEDEFCFCFABAB",
     {{{"Chirandu", bowler_fast, 2, coolHair},
       {"Harlbeck", bowler_medium, 0, sandyHair},
       {"Mutsvene", bowler_medium, 2, shout},
       {"Corbould", bowler_spinner, 0, brownHair},
       {"Penfald", bowler_spinner, 0, darkHair},
       {"Zvomuya", bowler_medium, 2, angry}}}},
    // Ireland
    {"ABABCDCDCEFEFGFGBABA",
     {{{"O'Kerrow", bowler_medium, 0, sandyHair},
       {"Mulvarney", bowler_fast, 0, redHair},
       {"Devlahan", bowler_spinner, 0, darkHair},
       {"McTiernay", bowler_medium, 0, brownHair},
       {"Lenagher", bowler_medium, 0, brownHair},
       {"Quillane", bowler_spinner, 0, darkHair},
       {"Fogarren", bowler_partTime, 0, blondeHair}}}},
}};

/// Overs that a bowler bowls with another look than his usual one.
struct ChangedLook {
    Team team;
    // Counted from 0, as in bowler_of, so 2 means the third over.
    int entry;
    HeadStyle head;
};

// A change holds for that one over. Bangladesh's entry 2 is bowled by C, who has stubble there but
// his usual goatee at entries 5, 7 and 9. Ireland's entry 2 is bowled by A, who goes back to sandy
// hair at entry 17.
constexpr ChangedLook CHANGED_LOOKS[] = {
    {TEAM_BANGLADESH, 2, stubble},
    {TEAM_IRELAND, 2, brownHair},
};

} // namespace

Bowler bowler_of(Team team, int entry)
{
    // Neither argument is checked: the team must have a row, and the entry must lie from 0 to
    // BOWLING_ENTRIES - 1.
    const Attack& attack = ATTACKS[team];
    // Australia's entry 6 is the letter E, and 'E' - 'A' is 4, the fifth bowler in the row. He is
    // copied, so that the look can be changed without touching the table.
    Bowler bowler = attack.bowlers[attack.order[entry] - 'A'];
    for (const ChangedLook& look : CHANGED_LOOKS)
        if (look.team == team && look.entry == entry)
            bowler.head = look.head;
    return bowler;
}

} // namespace kiv
