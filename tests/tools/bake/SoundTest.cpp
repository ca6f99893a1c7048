/*
 * Checks the sound baker from recipe text to finished files, and its measuring functions directly.
 * The first test calls readRecipes and looks at the notes; the next two write recipes into the
 * fixture's sources and run the jobs from soundJobs, so they also cover job errors and written
 * bytes. The last one feeds computed tones to loudnessOf and checkQuality without a recipe.
 */
#include <numbers>

#include <gmock/gmock.h>

#include "BakeTest.hpp"
#include "bake/sound/Measurement.hpp"
#include "bake/sound/RecipeReader.hpp"
#include "bake/sound/SoundJobs.hpp"

namespace bake::sound {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

using SoundTest = BakeTest;

TEST_F(SoundTest, TrackFollowsTheChordsAndRepeatsToItsLastBar) {
    const auto recipes = readRecipes(
        "sound tune.ogg tempo=60\n"
        "chords\n"
        "  C | F#m Bb7 | G\n"
        "track marimba steps=4 from=2 to=3 low=c3 gate=1  # a comment\n"
        "  1 - 3! f#5? |\n");
    // One step takes 1000, so bar 2 starts at 4000, and the dash stretches its first note to 2000.
    // F#m and Bb7 share that bar: 1 gives 54 from the first and 3 gives 62 from the second. The
    // written f#5 stays 78 under either chord. The single written bar then repeats over G.
    EXPECT_THAT(std::get<Track>(recipes.at(0).layers.at(0).source).notes,
                ElementsAre(FieldsAre(4000, 2000, 54, 92), FieldsAre(6000, 1000, 62, 110),
                            FieldsAre(7000, 1000, 78, 66), FieldsAre(8000, 2000, 55, 92),
                            FieldsAre(10000, 1000, 59, 110), FieldsAre(11000, 1000, 78, 66)));
}

TEST_F(SoundTest, VariantsDifferAndASecondBakeGivesTheSameBytes) {
    write("Sounds/a.sound",
          "sound step_{1,2}.ogg\n"
          "noise band=800 level=-9\n"
          "track marimba\n"
          "  {c5,e5}\n");
    ASSERT_THAT(run(soundJobs(sources)).errors, ElementsAre());
    const std::string first = baked("Sounds/step_1.ogg");
    EXPECT_TRUE(first != baked("Sounds/step_2.ogg"));

    // Output and cache both move, so the second run finds neither earlier pictures of the work nor
    // its results, and the job has to run again.
    options.output += "-again";
    options.cache += "-again";
    EXPECT_EQ(run(soundJobs(sources)).baked, 1);
    EXPECT_TRUE(first == baked("Sounds/step_1.ogg"));
}

TEST_F(SoundTest, BadSourceIsReportedWithItsFileAndWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {"tone pitch=440", "line 1: no sound"},
        {"sound a.ogg\n\ntone pitch=440 lenght=5", "line 3: tone has no option lenght"},
        {"sound a.ogg\ntone pitch=high", "\"high\" is not a number"},
        {"sound a{1,2}.ogg\ntone pitch={1,2,3}", "2 choices"},
        {"sound a.ogg\ntrack kazoo\n  c4", "kazoo"},
        {"sound a.ogg\ntrack harp\n  c4 d4 |", "bar line"},
        {"sound a.ogg\ntrack harp\n  *", "bar 1 has no chord"},
        {"sound a.ogg loudness=-6\ntone pitch=440 length=20", "a.ogg: it peaks at"},
    };
    for (const auto& [text, problem] : cases) {
        write("bad.sound", text);
        // ElementsAre with one matcher demands exactly one error, which must name both the file
        // and the problem.
        EXPECT_THAT(run(soundJobs(sources)).errors,
                    ElementsAre(AllOf(HasSubstr("bad.sound"), HasSubstr(problem))));
    }
}

TEST_F(SoundTest, MeasurementKnowsTheReferenceToneAndHearsClicks) {
    // A second of cosine, which starts at its crest.
    const auto tone = [](double hertz) {
        Mono samples;
        for (int i = 0; i < kSampleRate; ++i) {
            const double angle = 2 * std::numbers::pi * hertz * i / kSampleRate;
            samples.push_back(static_cast<float>(gainOf(-20) * std::cos(angle)));
        }
        return Stereo{samples, samples};
    };
    EXPECT_NEAR(loudnessOf(tone(1000)), -20, 0.1);
    EXPECT_NO_THROW(checkQuality(tone(1000), {.loudness = -20, .loop = 1000}));
    // Half a cycle is left over after one second, so the end sits near a trough while the start is
    // at a crest, and the loop jumps there.
    EXPECT_ANY_THROW(checkQuality(tone(1000.5), {.loudness = -20, .loop = 1000}));
    // Without a loop the start at full crest counts as a click.
    EXPECT_ANY_THROW(checkQuality(tone(1000), {.loudness = -20}));
    EXPECT_ANY_THROW(checkQuality(tone(1000), {.loudness = -14, .loop = 1000}));
}

}  // namespace
}  // namespace bake::sound
