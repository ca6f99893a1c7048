/*
 * Makes image fills from a whole picture file or from one frame of a sheet.
 */
#include "engine/display/Paint.hpp"

#include "engine/base/Runtime.hpp"
#include "engine/display/Textures.hpp"

namespace engine {

ImageFill ImageFill::ofFile(const std::string& file, Directory directory) {
    return {require<Textures>().open(file, directory)};
}

ImageFill ImageFill::ofFrame(const Ref<const ImageSheet>& sheet, int frameIndex) {
    // The reference points to the texture but shares ownership of the sheet, keeping it alive.
    return {Ref<const Texture>(sheet, &sheet->texture()), sheet->uv(frameIndex)};
}

}  // namespace engine
