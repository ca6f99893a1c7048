/*
 * Holds the clients' stories, grouped by story type, each with a gender, a pair of icons and three
 * texts. The story() helper builds an entry from its theme, and stories() keeps them all in one
 * static map and returns the group for a type. Callers get a reference into that map, so nothing
 * is copied per call and the reference stays valid until the program ends.
 */
#include "game/model/StoryData.hpp"

#include <map>

namespace game::StoryData {
namespace {

using enum Gender;

// These serve both as a story's theme and as the stem of its second icon's name, so renaming one
// changes two icon names at once.
constexpr char kInsecurity[] = "icon_insecurity";
constexpr char kDate[] = "icon_date";
constexpr char kWork[] = "icon_work";
constexpr char kSports[] = "icon_sports";
constexpr char kVengeance[] = "icon_vengeance";

// Takes the theme as a std::string because the suffix is joined to it with +, which two plain
// character arrays don't allow.
Story story(Gender gender, const std::string& theme, const char* request, const char* thanks,
            const char* regret) {
    // For "icon_date" the second icon is "icon_date_lose", so each theme needs a picture under
    // both names.
    return {gender, theme, theme + "_lose", request, thanks, regret};
}

}  // namespace

// Returns the whole group and leaves the choice within it to the caller. The groups differ in
// size: one story each for the first two types, eight for muscleGain and six each for fatLoss and
// cardioGain. An index must therefore come from the size of the group returned.
const std::vector<Story>& stories(StoryType type) {
    // Built on the first call and constant from then on; the language makes that first build
    // happen once even if several threads arrive together. A theme may occur twice in a group, as
    // kVengeance does under muscleGain, but then with different genders, so a theme alone doesn't
    // identify a story while theme and gender together do. The line breaks are set by hand and no
    // text runs to more than two lines; a new one should keep to that shape, since the breaks are
    // part of the string.
    static const std::map<StoryType, std::vector<Story>> kStories{
        {StoryType::first,
         {
             story(male, kInsecurity, "It's my first day at a gym!\nWhich end do I hold?",
                   "I did it! I even found\nthe way to the showers!",
                   "I only got as far as the lobby.\nLovely lobby, though."),
         }},
        {StoryType::second,
         {
             story(female, kDate, "My date says he loves hiking.\nI said \"Me too!\" Help.",
                   "I beat him to the top\nand carried the picnic!",
                   "We hiked to the taco stand.\nIt was a bit uphill."),
         }},
        {StoryType::muscleGain,
         {
             story(female, kVengeance, "A pickle jar laughed at me.\nI want a rematch.",
                   "POP! Pickles for everyone!", "The jar wins this round.\nI'm having olives."),
             story(female, kWork, "The surf shop hired me!\nEach board is taller than me.",
                   "One board under each arm.\nThe boss wants lessons!",
                   "They put me in charge\nof the stickers."),
             story(female, kSports, "The beach cup is next week.\nMy serve needs some serve.",
                   "My serve landed in the\nnext town. We won!",
                   "The net and I are\nvery close friends now."),
             story(male, kDate, "My salsa date wants a lift.\nI can just about lift a chip.",
                   "I lifted her! The whole\ndance floor cheered!",
                   "She lifted me instead.\nNice view, honestly."),
             story(male, kVengeance, "Grandma beat me at arm\nwrestling. While knitting!",
                   "I won! She's so proud,\nshe knitted me a medal.",
                   "Three to nothing, Grandma.\nAt least there was pie."),
             story(male, kWork, "I rent out beach umbrellas.\nOn windy days they rent me.",
                   "Both feet on the ground,\nall day long. Thanks, coach!",
                   "Greetings from the next beach.\nIt was a short flight."),
             story(male, kInsecurity, "I'm shy at pool parties.\nI'd like to flex just once.",
                   "I flexed! Then I had so much\nfun that I forgot to again.",
                   "I hid behind the pool float.\nMet a nice flamingo."),
             story(male, kSports, "I'm the tug-of-war anchor.\nSo far I'm more of a kite.",
                   "We pulled the other team\nright into the sea!",
                   "I got a free ride\nacross the whole beach."),
         }},
        {StoryType::fatLoss,
         {
             story(male, kInsecurity, "I want my spring back\nfor the big pool party.",
                   "Triple flip off the board!\nOn purpose, too!",
                   "I looked after the snacks.\nThey were very safe."),
             story(female, kSports, "The limbo final is coming.\nHow low can I go, coach?",
                   "So low that a crab\nasked for my autograph!",
                   "I went over the bar.\nThat's another sport, it seems."),
             story(male, kWork, "I taste ice cream for work.\nI'm very good at my job.",
                   "Light on my feet again, and\nemployee of the month!",
                   "We launched nine new flavors.\nDuty called."),
             story(female, kDate, "He wants to dance all night.\nI'm good for one song.",
                   "We danced until sunrise.\nThe DJ gave up first!",
                   "We sat one out and talked.\nFor six hours. Not bad!"),
             story(male, kVengeance, "My old wetsuit says no.\nI say we'll see about that.",
                   "Zip! Now who's laughing,\nmy old wetsuit?",
                   "The wetsuit and I have\nagreed to see other people."),
             story(female, kWork, "I'm the water park mermaid!\nThe tail is one size only.",
                   "I'm making a splash!\nThree shows a day!",
                   "I'm the octopus now.\nMore arms for waving!"),
         }},
        {StoryType::cardioGain,
         {
             story(female, kVengeance, "A seagull stole my sandwich.\nNext time I'm chasing it.",
                   "Caught him at the pier!\nWe split the sandwich.",
                   "He came back for the chips.\nHe brought friends."),
             story(male, kWork, "Lifeguard tryouts are soon.\nI only run in slow motion.",
                   "I got the job!\nAnd my very own whistle!",
                   "I'm guarding the kiddie pool.\nNo ducks lost so far."),
             story(female, kSports, "I signed up for a fun run.\nWhen does the fun start?",
                   "Found the fun! It was\nat the finish line!",
                   "A man dressed as a banana\npassed me. He was very nice."),
             story(male, kDate, "My crush jogs by every day.\nI can only keep up for \"Hi\".",
                   "Five miles of chatting!\nDinner is on Friday.",
                   "I got as far as \"Hi, I'm\".\nIt's a start."),
             story(female, kWork, "I walk six dogs on the beach.\nWell, they walk me.",
                   "The dogs asked for a break!\nI'm leader of the pack.",
                   "I've taken up sand skiing.\nIt wasn't my idea."),
             story(male, kInsecurity, "I'm bringing the pool floats.\nI can't even blow up one.",
                   "Twelve floats, and breath\nleft over for karaoke!",
                   "The flamingo looks sleepy.\nSo do I."),
         }},
    };
    // at() throws std::out_of_range for a type without an entry, whereas [] would not compile on a
    // const map. A type added to StoryType still compiles without stories and fails only here,
    // when it is first asked for, so it needs its group in the map at the same time.
    return kStories.at(type);
}

}  // namespace game::StoryData
