/*
 * Lists the jobs that ship fonts: two typefaces copied as they are, and several bitmap fonts drawn
 * from installed typefaces.
 */
#include "bake/font/FontJobs.hpp"

#include "bake/core/CopyJobs.hpp"
#include "bake/font/BitmapFont.hpp"

namespace bake {
namespace {

constexpr auto kCherryBomb = "/usr/share/fonts/opentype/cherrybomb/CherryBomb-Regular.otf";
constexpr auto kQuicksandBold = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr auto kQuicksandMedium = "/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf";

// The ink reaches 0.085 of the text's size all round, and 0.085 + 0.05 = 0.135 below.
FontDesign inkedTitles(const Path& name, std::uint32_t colour) {
    return {.name = name,
            .typeface = kCherryBomb,
            .tracking = 0.04,
            .outline = 0.085,
            .drop = 0.05,
            .colour = colour};
}

}  // namespace

std::vector<Job> fontJobs() {
    // The fonts that are also shown in black have no ink outline.
    const std::vector<FontDesign> designs{
        inkedTitles("trimtide", 0xFFFFFF),
        inkedTitles("trimtideRed", 0xFF5E57),
        {.name = "trimtideLight", .typeface = kQuicksandBold, .sharpestSize = 16, .em = 1.06},
        {.name = "qvlibrary/QVAssets/Fonts/QVkomikatitle",
         .typeface = kCherryBomb,
         .tracking = 0.02},
    };
    std::vector<Job> jobs{copyJob(kQuicksandMedium, "fonts/system.ttf"),
                          copyJob(kQuicksandBold, "fonts/system-bold.ttf")};
    for (const FontDesign& design : designs) {
        // The lambda copies the design, since `designs` is gone when the job runs. The typeface is
        // the one input, so a change to a colour or length here reaches the job's key only through
        // the baker's version. The job is named after its output path, which must therefore differ
        // between designs.
        jobs.push_back({.name = design.name.string(),
                        .inputs = {design.typeface},
                        .run = [=](const Output& output) { writeBitmapFont(output, design); }});
    }
    return jobs;
}

}  // namespace bake
