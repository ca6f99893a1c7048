#include "engine/render/Batch.hpp"

#include <bit>
#include <utility>

#include "engine/base/Runtime.hpp"

namespace engine {
namespace {

/// The textures of a call that holds a large quad, so that its pixels choose between two at most.
constexpr std::size_t kMostPicturesBesideLarge = 2;

constexpr std::size_t kMostQuads = 2048;

/// Calls that wait for later quads. More would save few calls on a screen, for the time that a
/// quad takes to look past them.
constexpr std::size_t kMostWaitingCalls = 8;

/// Past this many quads, a call is taken to lie under everything in its box.
constexpr std::size_t kMostBoxesLookedAt = 64;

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

Bounds boundsOf(const Batch::Quad& quad) {
    const auto [xs, xl] = std::ranges::minmax(quad, {}, &Batch::Corner::x);
    const auto [ys, yl] = std::ranges::minmax(quad, {}, &Batch::Corner::y);
    return {xs.x, ys.y, xl.x, yl.y};
}

/// Whether the quad covers its whole box, corners in either order round it.
bool upright(const Batch::Quad& quad) {
    const auto& [a, b, c, d] = quad;
    return (a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x) ||
           (a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y);
}

/// Whether the texture runs along the quad's sides, so that a part of it is drawn alike.
bool alongSides(const Batch::Quad& quad) {
    for (std::size_t one = 0; one < quad.size(); ++one) {
        for (std::size_t other = one + 1; other < quad.size(); ++other) {
            const Batch::Corner& a = quad[one];
            const Batch::Corner& b = quad[other];
            if ((a.x == b.x && a.u != b.u) || (a.y == b.y && a.v != b.v)) return false;
        }
    }
    return true;
}

/// Whether the quad is of one colour all over.
bool plain(const Batch::Quad& quad) {
    return std::ranges::all_of(
        quad, [&quad](const Batch::Corner& corner) { return corner.tint == quad.front().tint; });
}

/// The pixels that the scissor lets through: OpenGL takes it in whole pixels.
Bounds scissorPixels(const Bounds& scissor) {
    const auto whole = [](double pixels) { return static_cast<double>(std::lround(pixels)); };
    return {whole(scissor.xMin), whole(scissor.yMin), whole(scissor.xMax), whole(scissor.yMax)};
}

bool inside(const Bounds& inner, const Bounds& outer) {
    return inner.xMin >= outer.xMin && inner.xMax <= outer.xMax && inner.yMin >= outer.yMin &&
           inner.yMax <= outer.yMax;
}

/// The upright boxes that make up what of `box` lies outside `hole`, which overlaps it; some
/// may be empty.
std::array<Bounds, 4> around(const Bounds& box, const Bounds& hole) {
    const Bounds middle = box.intersected(hole);
    return {{{box.xMin, box.yMin, box.xMax, middle.yMin},
             {box.xMin, middle.yMax, box.xMax, box.yMax},
             {box.xMin, middle.yMin, middle.xMin, middle.yMax},
             {middle.xMax, middle.yMin, box.xMax, middle.yMax}}};
}

void setVector(GLint uniform, double x, double y, double z, double w) {
    glUniform4f(uniform, static_cast<float>(x), static_cast<float>(y), static_cast<float>(z),
                static_cast<float>(w));
}

}  // namespace

Batch::Batch(std::function<void(GLuint)> send)
    : send_(std::move(send)),
      mostPictures_(mostPicturesOnThisDevice()),
      precision_(require<ShaderPrecision>()),
      calls_(kMostWaitingCalls) {
    // Whatever a frame gathers, the memory stays the same from frame to frame.
    for (Call& call : calls_) {
        call.quads.reserve(kMostQuads);
        call.boxes.reserve(kMostQuads);
    }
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
    material_ = {};
    oldest_ = 0;
    waiting_ = 0;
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

void Batch::add(Quad quad) {
    const Bounds box = boundsOf(quad);
    if (!material_.blended && upright(quad)) {
        leaveOutUnder(box.intersected(scissorPixels(clip_.scissor)));
    }
    Call& call = callFor(box);
    const std::size_t unit = *unitIn(call, box);
    if (material_.texture != 0 && unit == call.pictures.size()) {
        call.pictures.push_back(material_.texture);
    }
    call.alone = call.alone || material_.alone;
    for (Corner& corner : quad) {
        corner.picture = static_cast<float>(unit);
    }
    call.quads.push_back(quad);
    call.boxes.push_back(box);
    call.box = call.quads.size() == 1 ? box : call.box.united(box);
    call.area += box.width() * box.height();
}

bool Batch::liesOverAny(const Bounds& box) {
    for (std::size_t index = 0; index < waiting_; ++index) {
        if (waiting(index).box.overlaps(box)) return true;
    }
    return false;
}

/// What is gathered lies under a quad that is about to join, wherever they overlap: the call
/// that takes the quad comes after every call that holds one of them. So an opaque quad hides
/// all of them inside its box, and the parts that lie in it of one of a single tint. In the first
/// frame it also hides those whose part within their clip lies inside its box, whose pictures the
/// launch then waits for no longer. Later, such a quad is drawn, clipped: under the black veil of
/// a change of screen it makes its program in that frame, not in the next, which shows the screen.
void Batch::leaveOutUnder(const Bounds& opaque) {
    if (opaque.empty()) return;
    for (std::size_t index = 0; index < waiting_; ++index) {
        Call& call = waiting(index);
        if (!call.box.overlaps(opaque)) continue;
        const bool cuttable = !call.material.pattern;
        const Bounds clip = scissorPixels(call.clip.scissor);
        for (std::size_t quad = 0; quad < call.quads.size();) {
            const Bounds box = call.boxes[quad];
            const Quad& under = call.quads[quad];
            if (box.intersected(opaque).empty() || !upright(under)) {
                ++quad;
            } else if (inside(drawnAFrame_ ? box : box.intersected(clip), opaque)) {
                call.quads.erase(call.quads.begin() + static_cast<std::ptrdiff_t>(quad));
                call.boxes.erase(call.boxes.begin() + static_cast<std::ptrdiff_t>(quad));
            } else if (cuttable && plain(under) && alongSides(under) &&
                       call.quads.size() + 3 <= kMostQuads) {
                quad = cut(call, quad, opaque);
            } else {
                ++quad;
            }
        }
    }
}

/// Puts the parts of a plain quad that lie outside the hole in its place, and gives the index
/// after them.
std::size_t Batch::cut(Call& call, std::size_t quad, const Bounds& hole) {
    const Corner first = call.quads[quad][0];
    const Corner opposite = call.quads[quad][2];
    const std::array<Bounds, 4> pieces = around(call.boxes[quad], hole);
    const auto at = static_cast<std::ptrdiff_t>(quad);
    call.quads.erase(call.quads.begin() + at);
    call.boxes.erase(call.boxes.begin() + at);
    const auto cornerAt = [&first, &opposite](double x, double y) {
        Corner placed = first;
        placed.x = static_cast<float>(x);
        placed.y = static_cast<float>(y);
        placed.u = std::lerp(first.u, opposite.u,
                             static_cast<float>((x - first.x) / (opposite.x - first.x)));
        placed.v = std::lerp(first.v, opposite.v,
                             static_cast<float>((y - first.y) / (opposite.y - first.y)));
        return placed;
    };
    std::size_t next = quad;
    for (const Bounds& piece : pieces) {
        if (piece.empty()) continue;
        call.quads.insert(call.quads.begin() + at,
                          {cornerAt(piece.xMin, piece.yMin), cornerAt(piece.xMax, piece.yMin),
                           cornerAt(piece.xMax, piece.yMax), cornerAt(piece.xMin, piece.yMax)});
        call.boxes.insert(call.boxes.begin() + at, piece);
        ++next;
    }
    return next;
}

Batch::Call& Batch::callFor(const Bounds& box) {
    const auto liesUnder = [&box](const Call& call) {
        if (!call.box.overlaps(box)) return false;
        return call.boxes.size() > kMostBoxesLookedAt ||
               std::ranges::any_of(call.boxes,
                                   [&box](const Bounds& under) { return under.overlaps(box); });
    };
    // A call that has the texture already is worth going back for: one with a unit free is
    // better kept for the textures that come next.
    Call* roomy = nullptr;
    for (std::size_t index = waiting_; index-- > 0;) {
        Call& call = waiting(index);
        if (const auto unit = unitIn(call, box)) {
            if (material_.texture == 0 || *unit < call.pictures.size()) return call;
            if (!roomy) roomy = &call;
        }
        if (liesUnder(call)) break;
    }
    return roomy ? *roomy : openCall();
}

/// The unit that the material's texture has or would take in the call, if the quad in the box may
/// join it.
std::optional<std::size_t> Batch::unitIn(const Call& call, const Bounds& box) const {
    if (!drawnTogether(call.material, material_) || call.clip != clip_ ||
        call.quads.size() == kMostQuads) {
        return std::nullopt;
    }
    if (material_.texture == 0) return 0;
    const auto unit = static_cast<std::size_t>(std::ranges::find(call.pictures, material_.texture) -
                                               call.pictures.begin());
    const auto units = drawnAFrame_ ? static_cast<std::size_t>(mostPictures_) : 1;
    const std::size_t most =
        call.alone || material_.alone ? std::min(kMostPicturesBesideLarge, units) : units;
    const std::size_t pictures = std::max(call.pictures.size(), unit + 1);
    if (pictures > most) return std::nullopt;
    // Every pixel of a call pays for the choice among its textures. A choice between two is worth
    // a call less; among more, only for a quarter of the pixels of a large quad, which is what
    // keeps home from drawing more slowly for its fewer calls.
    if (programPicturesFor(pictures) > 2 &&
        call.area + box.width() * box.height() >= kLargeArea / 4) {
        return std::nullopt;
    }
    return unit;
}

Batch::Call& Batch::openCall() {
    if (waiting_ == calls_.size()) {
        // The oldest is drawn, and its place taken by the new one.
        draw(waiting(0));
        oldest_ = (oldest_ + 1) % calls_.size();
        --waiting_;
    }
    Call& call = waiting(waiting_++);
    call.material = material_;
    call.clip = clip_;
    call.pictures.clear();
    call.alone = false;
    call.quads.clear();
    call.boxes.clear();
    call.area = 0;
    return call;
}

void Batch::flush() {
    for (std::size_t index = 0; index < waiting_; ++index) {
        draw(waiting(index));
    }
    oldest_ = 0;
    waiting_ = 0;
    if (drawCalls_ > 0) drawnAFrame_ = true;
}

Batch::Call& Batch::waiting(std::size_t index) {
    return calls_[(oldest_ + index) % calls_.size()];
}

/// A software rasteriser compiles each program, and each way of blending with it, when it first
/// draws with it, which takes longer than a frame. So the first frame draws every call as most
/// pictures are drawn, blended and tinted, and each picture in a call of its own, which leaves
/// the frame as it is; the programs that draw the others faster are made in the frames after it.
Shader::Features Batch::featuresFor(const Call& call) const {
    return {.textured = call.material.texture != 0,
            .tinted = call.material.tinted || !drawnAFrame_,
            .patterned = call.material.pattern.has_value(),
            .filtered = call.material.filter.has_value(),
            .masks = call.clip.maskCount,
            .pictures = programPicturesFor(call.pictures.size())};
}

void Batch::draw(const Call& call) {
    if (call.quads.empty()) return;
    // Sending binds the texture, which the units' textures are bound after.
    for (const GLuint picture : call.pictures) {
        send_(picture);
    }
    const Shader::Features features = featuresFor(call);
    const auto& uniforms =
        shaders_.try_emplace(features, features, mostPictures_, precision_).first->second.use();
    applyClip(call.clip, uniforms);
    applyMaterial(call, uniforms);

    const Corner& first = call.quads.front().front();
    glVertexAttribPointer(Shader::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), &first.x);
    glVertexAttribPointer(Shader::kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), &first.u);
    glVertexAttribPointer(Shader::kTint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Corner), &first.tint);
    glVertexAttribPointer(Shader::kPicture, 1, GL_FLOAT, GL_FALSE, sizeof(Corner), &first.picture);
    const auto count = static_cast<GLsizei>(call.quads.size());
    glDrawElements(GL_TRIANGLES, count * 6, GL_UNSIGNED_SHORT, indexes_.data());

    ++drawCalls_;
    quadsDrawn_ += count;
}

void Batch::applyMaterial(const Call& call, const Shader::Uniforms& uniforms) const {
    const Material& material = call.material;
    for (std::size_t unit = call.pictures.size(); unit-- > 0;) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        glBindTexture(GL_TEXTURE_2D, call.pictures[unit]);
    }
    if (material.blended || !drawnAFrame_) {
        glEnable(GL_BLEND);
    } else {
        glDisable(GL_BLEND);
    }
    if (const auto& pattern = material.pattern) {
        const Bounds& tile = pattern->tile;
        setVector(uniforms.tile, tile.xMin, tile.yMin, tile.width(), tile.height());
        setVector(uniforms.wrap, pattern->wrapX == Wrap::mirroredRepeat,
                  pattern->wrapY == Wrap::mirroredRepeat, pattern->wrapX == Wrap::clampToEdge,
                  pattern->wrapY == Wrap::clampToEdge);
    }
    if (material.filter) {
        glUniformMatrix3fv(uniforms.colorMatrix, 1, GL_FALSE,
                           colorMatrixOf(*material.filter).data());
    }
}

void Batch::applyClip(const Clip& clip, const Shader::Uniforms& uniforms) const {
    // Off the screen the top row is drawn first, which is the order in which rows are read back.
    const bool flipped = target_.framebuffer == 0;
    const auto [width, height] = target_.size;
    const double downwards = flipped ? -1 : 1;
    setVector(uniforms.projection, 2.0 / width, 2 * downwards / height, -1, -downwards);

    const Bounds box = scissorPixels(clip.scissor);
    const auto whole = [](double pixels) { return static_cast<GLint>(pixels); };
    glScissor(target_.x + whole(box.xMin),
              target_.y + (flipped ? height - whole(box.yMax) : whole(box.yMin)),
              whole(box.xMax) - whole(box.xMin), whole(box.yMax) - whole(box.yMin));

    if (clip.maskCount == 0) return;
    std::array<Matrix, Clip::kMostMasks> toMask;
    for (int i = 0; i < clip.maskCount; ++i) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(mostPictures_ + i));
        glBindTexture(GL_TEXTURE_2D, clip.masks[i].texture);
        toMask[i] = matrixOf(clip.masks[i].fromPixels);
    }
    glUniformMatrix3fv(uniforms.toMask, clip.maskCount, GL_FALSE, toMask.front().data());
}

}  // namespace engine
