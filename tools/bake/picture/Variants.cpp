#include "bake/picture/Variants.hpp"

namespace bake {

void writeVariants(const Output& output, const std::string& name, const Bitmap& finest) {
    const Bitmap half = finest.halved();
    output.write(name + "-ipadhd.png", finest.png());
    output.write(name + "-ipad.png", half.png());
    output.write(name + ".png", half.halved().png());
}

}  // namespace bake
