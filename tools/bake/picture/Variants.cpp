/*
 * Writes one picture at three sizes by halving it twice: a side of 400 pixels gives 400, 200 and
 * 100.
 */
#include "bake/picture/Variants.hpp"

#include "bake/picture/GamePng.hpp"

namespace bake {

void writeVariants(const Output& output, const std::string& name, const Bitmap& finest) {
    const Bitmap half = finest.halved();
    output.write(name + "-ipadhd.png", gamePng(finest));
    output.write(name + "-ipad.png", gamePng(half));
    output.write(name + ".png", gamePng(half.halved()));
}

}  // namespace bake
