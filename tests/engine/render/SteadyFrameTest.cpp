// A frame in which nothing changes asks the heap for nothing. The counting replaces the global
// allocation functions of this test program, and counts only while a frame is being drawn, on
// the thread that draws it: the save writer may be busy with the files the scene was made of.

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/display/Container.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Shapes.hpp"
#include "engine/display/Text.hpp"
#include "engine/render/Renderer.hpp"
#include "support/EngineTest.hpp"
#include "support/Pictures.hpp"

namespace {

thread_local bool counting = false;
std::atomic<int> allocations = 0;

void* tryToAllocate(std::size_t size) noexcept {
    if (counting) ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}

void* allocate(std::size_t size) {
    if (void* memory = tryToAllocate(size)) return memory;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}

void* operator new[](std::size_t size) {
    return allocate(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return tryToAllocate(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return tryToAllocate(size);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

namespace engine {
namespace {

using namespace support;

class SteadyFrameTest : public EngineTest {
protected:
    /// The allocations that a step of the game and the drawing of a frame make.
    int countedFrame() {
        allocations = 0;
        counting = true;
        step();
        require<Renderer>().drawOffscreen();
        counting = false;
        return allocations;
    }
};

TEST_F(SteadyFrameTest, DrawingAnUnchangedSceneAllocatesNothing) {
    const auto sheet = makeColorSheet();
    for (int i = 0; i < 50; ++i) {
        const auto image = make<Image>(sheet, i % 3);
        image->setPosition(i * 6, i * 9);
        if (i % 5 == 0) image->setBlendMode(BlendMode::add);
        if (i % 7 == 0) image->setFilter(Filter::sepia(0.5));
    }
    const auto card = make<RoundedRect>(160, 240, 120, 80, 12);
    card->setFill(Gradient{.from = {1, 0, 0}, .to = {0, 0, 1}});
    card->setStrokeWidth(3);
    card->setStrokeColor({0, 1, 0});
    make<Circle>(60, 400, 30)->setFillColor({1, 1, 0, 0.5});
    writeStripes("two.png", {20, 2}, {{1, 0, 0}, {0, 0, 1}});
    make<Rect>(Bounds{0, 440, 320, 480})
        ->setFill(ImageFill::ofFile("two.png", Directory::temporary));
    make<Text>(Text::Params{.text = "Steady", .x = 160, .y = 40, .fontSize = 24});
    const auto clip = make<Container>(100, 100);
    clip->insert(make<Image>(sheet, "green"));
    clip->setRotation(30);
    writeStripes("half.png", {8, 8}, {{1, 1, 1}, {0, 0, 0}});
    const auto masked = make<Group>();
    masked->insert(make<Circle>(0, 0, 40));
    masked->setMask(loadMask("half.png", Directory::temporary));
    masked->setPosition(250, 350);

    // The first frame uploads the textures and lays out the text, and draws with the programs
    // that are made first; the second makes the programs that draw faster.
    EXPECT_GT(countedFrame(), 0);
    EXPECT_GT(countedFrame(), 0);
    EXPECT_EQ(countedFrame(), 0);
    EXPECT_GT(require<Renderer>().stats().quads, 50);
}

}  // namespace
}  // namespace engine
