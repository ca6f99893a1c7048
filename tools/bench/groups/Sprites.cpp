// The same scene in direct OpenGL calls and through the engine, which may take a tenth longer.

#include "bench/BareScene.hpp"
#include "bench/Measuring.hpp"
#include "bench/SpriteScene.hpp"
#include "desktop/launch/TemporaryFolder.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Screen.hpp"
#include "engine/time/Frames.hpp"

namespace bench {
namespace {

using namespace engine;

void bareGl(benchmark::State& state) {
    BareScene bare;
    int frame = 0;
    const CountedScope counted;
    for (auto _ : state) {
        bare.draw(++frame);
    }
}

/// From nothing to a finished frame: the context, the textures, the program and the drawing. What
/// is given back afterwards is not timed, as for the game's first frame.
void bareFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        {
            BareScene bare;
            bare.draw(1);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}

void throughEngine(benchmark::State& state) {
    const desktop::TemporaryFolder folder;
    Runtime runtime;
    const auto& screen = runtime.provide<Screen>(scene::kScreen);
    // The pictures are read as resources, since only those share their textures.
    const auto& files = runtime.provide<Files>(folder.path() / "temporary", folder.path());
    files.write("background.png", Directory::temporary, encodePng(scene::background()));
    files.write("sprite.png", Directory::temporary, encodePng(scene::sprite()));

    make<Image>("background.png", Screen::kContentSize)->setPosition(Screen::kCenter);
    const double side = scene::kSpriteSide * screen.contentScale();
    std::vector<Ref<Image>> sprites(scene::kSprites);
    for (auto& sprite : sprites) {
        sprite = make<Image>("sprite.png", Size{side, side});
    }

    auto& renderer = require<Renderer>();
    renderer.drawOffscreen();
    int frame = 0;
    {
        const CountedScope counted;
        for (auto _ : state) {
            ++frame;
            for (int i = 0; i < scene::kSprites; ++i) {
                sprites[i]->setPosition(screen.pixelToContent(scene::placeOf(i, frame)));
            }
            require<Frames>().step();
            renderer.drawOffscreen();
        }
    }
    countFrame(state);
}

BENCHMARK(bareGl)->Name("Sprites/bareGl")->Apply(inRealMillis);
BENCHMARK(bareFirstFrame)->Name("Sprites/bareFirstFrame")->Apply(inRealMillis);
BENCHMARK(throughEngine)->Name("Sprites/engine")->Apply(inRealMillis);

}  // namespace
}  // namespace bench
