#include "engine/render/Batch.hpp"

#include <bit>
#include <utility>

namespace engine {
namespace {

/// The textures of a call that holds a large quad, so that its pixels choose between two at most.
constexpr std::size_t kMostPicturesBesideLarge = 2;

constexpr std::size_t kMostQuads = 2048;

/// Column by column, as OpenGL takes it.
using Matrix = std::array<float, 9>;

Matrix colorMatrixOf(const Filter& filter) {
    constexpr Matrix kUnchanged{1, 0, 0, 0, 1, 0, 0, 0, 1};
    constexpr Matrix kGrey{.299F, .299F, .299F, .587F, .587F, .587F, .114F, .114F, .114F};
    constexpr Matrix kSepia{.393F, .349F, .272F, .769F, .686F, .534F, .189F, .168F, .131F};

    Matrix matrix = filter.kind == Filter::Kind::sepia ? kSepia : kGrey;
    const auto intensity = static_cast<float>(std::min(filter.intensity, 1.0));
    for (std::size_t i = 0; i < matrix.size(); ++i) {
        matrix[i] = std::lerp(kUnchanged[i], matrix[i], intensity);
    }
    return matrix;
}

Matrix matrixOf(const Transform& map) {
    const std::array<double, 9> exact{map.a, map.b, 0, map.c, map.d, 0, map.tx, map.ty, 1};
    Matrix matrix;
    std::ranges::copy(exact, matrix.begin());
    return matrix;
}

/// Whether quads of the two can be drawn in one call, given a texture unit for each texture.
bool drawnTogether(const Material& one, const Material& other) {
    return (one.texture != 0) == (other.texture != 0) && one.pattern == other.pattern &&
           one.filter == other.filter && one.blended == other.blended && one.tinted == other.tinted;
}

/// Programs are made for a few counts of pictures only, each of them enough for those below it.
int programPicturesFor(std::size_t pictures) {
    return static_cast<int>(std::bit_ceil(std::max<std::size_t>(pictures, 1)));
}

/// The units left beside the masks', as many as a program is made for.
int mostPicturesOnThisDevice() {
    GLint units = 0;
    glGetIntegerv(GL_MAX_TEXTURE_IMAGE_UNITS, &units);
    const auto free = static_cast<unsigned>(std::max(units - Clip::kMostMasks, 1));
    return std::min(static_cast<int>(std::bit_floor(free)), Shader::kMostPictures);
}

void setVector(GLint uniform, double x, double y, double z, double w) {
    glUniform4f(uniform, static_cast<float>(x), static_cast<float>(y), static_cast<float>(z),
                static_cast<float>(w));
}

}  // namespace

Batch::Batch() : mostPictures_(mostPicturesOnThisDevice()) {
    quads_.reserve(kMostQuads);
    pictures_.reserve(mostPictures_);
    for (std::size_t quad = 0; quad < kMostQuads; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            indexes_.push_back(static_cast<GLushort>(quad * 4 + corner));
        }
    }
}

void Batch::begin(const Target& target, const Color& background) {
    target_ = target;
    clip_ = {.scissor = {0, 0, static_cast<double>(target.size.width),
                         static_cast<double>(target.size.height)}};
    quads_.clear();
    material_ = {};
    pictures_.clear();
    alone_ = false;
    drawCalls_ = 0;
    quadsDrawn_ = 0;

    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(target.x, target.y, target.size.width, target.size.height);
    glDisable(GL_DITHER);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(static_cast<float>(background.r), static_cast<float>(background.g),
                 static_cast<float>(background.b), static_cast<float>(background.a));
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    for (const GLuint attribute :
         {Shader::kPosition, Shader::kUv, Shader::kTint, Shader::kPicture}) {
        glEnableVertexAttribArray(attribute);
    }
}

void Batch::setClip(const Clip& clip) {
    if (clip == clip_) return;
    flush();
    clip_ = clip;
}

void Batch::setMaterial(const Material& material) {
    if (!drawnTogether(material, material_)) {
        flush();
        pictures_.clear();
        alone_ = false;
    }
    material_ = material;
    if (material.texture == 0) return;
    const bool known = std::ranges::find(pictures_, material.texture) != pictures_.end();
    const auto units = static_cast<std::size_t>(mostPictures_);
    const std::size_t most = alone_ ? std::min(kMostPicturesBesideLarge, units) : units;
    const bool roomy = known || pictures_.size() < most;
    const bool fitsAlone = !material.alone || (known ? pictures_.size() <= kMostPicturesBesideLarge
                                                     : pictures_.size() < kMostPicturesBesideLarge);
    if (!roomy || !fitsAlone) {
        flush();
    } else if (!known) {
        pictures_.push_back(material.texture);
    }
    alone_ = alone_ || material.alone;
    picture_ =
        static_cast<float>(std::ranges::find(pictures_, material.texture) - pictures_.begin());
}

void Batch::add(Quad quad) {
    if (quads_.size() == kMostQuads) flush();
    for (Corner& corner : quad) {
        corner.picture = picture_;
    }
    quads_.push_back(quad);
}

void Batch::flush() {
    if (!quads_.empty()) draw();
    startCall();
}

void Batch::startCall() {
    // The material goes on with the next quads, on the first unit.
    pictures_.clear();
    if (material_.texture != 0) pictures_.push_back(material_.texture);
    picture_ = 0;
    alone_ = material_.alone;
}

void Batch::draw() {
    const Shader::Features features{.textured = material_.texture != 0,
                                    .tinted = material_.tinted,
                                    .patterned = material_.pattern.has_value(),
                                    .filtered = material_.filter.has_value(),
                                    .masks = clip_.maskCount,
                                    .pictures = programPicturesFor(pictures_.size())};
    const auto& uniforms =
        shaders_.try_emplace(features, features, mostPictures_).first->second.use();
    applyClip(uniforms);
    applyMaterial(uniforms);

    const Corner& first = quads_.front().front();
    glVertexAttribPointer(Shader::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), &first.x);
    glVertexAttribPointer(Shader::kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), &first.u);
    glVertexAttribPointer(Shader::kTint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Corner), &first.tint);
    glVertexAttribPointer(Shader::kPicture, 1, GL_FLOAT, GL_FALSE, sizeof(Corner), &first.picture);
    const auto count = static_cast<GLsizei>(quads_.size());
    glDrawElements(GL_TRIANGLES, count * 6, GL_UNSIGNED_SHORT, indexes_.data());

    ++drawCalls_;
    quadsDrawn_ += count;
    quads_.clear();
}

void Batch::applyMaterial(const Shader::Uniforms& uniforms) const {
    for (std::size_t unit = pictures_.size(); unit-- > 0;) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        glBindTexture(GL_TEXTURE_2D, pictures_[unit]);
    }
    if (material_.blended) {
        glEnable(GL_BLEND);
    } else {
        glDisable(GL_BLEND);
    }
    if (const auto& pattern = material_.pattern) {
        const Bounds& tile = pattern->tile;
        setVector(uniforms.tile, tile.xMin, tile.yMin, tile.width(), tile.height());
        setVector(uniforms.wrap, pattern->wrapX == Wrap::mirroredRepeat,
                  pattern->wrapY == Wrap::mirroredRepeat, pattern->wrapX == Wrap::clampToEdge,
                  pattern->wrapY == Wrap::clampToEdge);
    }
    if (material_.filter) {
        glUniformMatrix3fv(uniforms.colorMatrix, 1, GL_FALSE,
                           colorMatrixOf(*material_.filter).data());
    }
}

void Batch::applyClip(const Shader::Uniforms& uniforms) const {
    // Off the screen the top row is drawn first, which is the order in which rows are read back.
    const bool flipped = target_.framebuffer == 0;
    const auto [width, height] = target_.size;
    const double downwards = flipped ? -1 : 1;
    setVector(uniforms.projection, 2.0 / width, 2 * downwards / height, -1, -downwards);

    const auto whole = [](double pixels) { return static_cast<GLint>(std::lround(pixels)); };
    const Bounds& box = clip_.scissor;
    glScissor(target_.x + whole(box.xMin),
              target_.y + (flipped ? height - whole(box.yMax) : whole(box.yMin)),
              whole(box.xMax) - whole(box.xMin), whole(box.yMax) - whole(box.yMin));

    if (clip_.maskCount == 0) return;
    std::array<Matrix, Clip::kMostMasks> toMask;
    for (int i = 0; i < clip_.maskCount; ++i) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(mostPictures_ + i));
        glBindTexture(GL_TEXTURE_2D, clip_.masks[i].texture);
        toMask[i] = matrixOf(clip_.masks[i].fromPixels);
    }
    glUniformMatrix3fv(uniforms.toMask, clip_.maskCount, GL_FALSE, toMask.front().data());
}

}  // namespace engine
