/*
 * Draws the cut-outs of every skin and gathers the frames for one sheet. drawRig() starts the kit
 * anew with the values of each skin, but a single Cutter serves them all, so it can recognise a
 * drawing that an earlier skin already had. The Cutter adds frames straight to the result and
 * returns the Piece that tells where each belongs.
 */
#include "bake/rig/RigArt.hpp"

#include <algorithm>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "bake/picture/Svg.hpp"

namespace bake {
namespace {

std::string document(const Cutout& cutout, Rect view) {
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{2}" height="{3}" )"
        R"(viewBox="{0} {1} {2} {3}" stroke-linejoin="round" stroke-linecap="round">{4}</svg>)",
        view.x, view.y, view.width, view.height, cutout.content);
}

Rect viewOf(const Cutout& cutout) {
    Rect view;
    if (!(std::istringstream(cutout.viewBox) >> view.x >> view.y >> view.width >> view.height)) {
        throw std::runtime_error("the drawing needs a viewBox of whole numbers");
    }
    return view;
}

/// What the cut-out covers, with a clear border that keeps its edge smooth when it is turned.
Rect areaOf(const Cutout& cutout) {
    const Rect view = viewOf(cutout);
    // At scale 1 a pixel is a unit, so the bounds found in the picture need only be moved by the
    // view's corner. Bounds of 30 by 40 at 10, 20 in a view from 0, 0 give 32 by 42 at 9, 19.
    const Rect visible = renderSvg(document(cutout, view), 1).visibleBounds();
    if (visible.width == 0) throw std::runtime_error(cutout.id + " shows nothing");
    return {view.x + visible.x - 1, view.y + visible.y - 1, visible.width + 2, visible.height + 2};
}

/// Gives each distinct cut-out a frame.
class Cutter {
public:
    Cutter(std::vector<Drawing>& frames, std::string sheet, bool trim)
        : frames_(frames), sheet_(std::move(sheet)), trim_(trim) {}

    Piece pieceOf(const Cutout& cutout, const std::string& skin, const Path& file) {
        // The content alone decides: an equal drawing under another id or in another skin shares
        // the frame, and its first name.
        if (const auto known = pieces_.find(cutout.content); known != pieces_.end()) {
            return known->second;
        }
        std::string name = cutout.id;
        std::ranges::replace(name, '.', '_');
        // An id that returns with other content needs a new name: "body" becomes "body_red" when
        // the skin "red" draws it differently.
        if (!ids_.insert(cutout.id).second) name += "_" + skin;

        // A trimmed frame keeps the whole drawing as its size, so its centre is the drawing's.
        const Rect covered = areaOf(cutout);
        // areaOf() has run in either case, since it also rejects a cut-out that shows nothing.
        const Rect area = trim_ ? viewOf(cutout) : covered;
        frames_.push_back(
            {.name = name, .svg = document(cutout, area), .trim = trim_, .source = file});
        // The centre is negated in y because SVG counts downwards: an area of 30 by 40 at 10, 20
        // gives 25, -40.
        return pieces_[cutout.content] = {sheet_ + "/" + name, area.x + area.width / 2.0,
                                          -(area.y + area.height / 2.0)};
    }

private:
    std::vector<Drawing>& frames_;
    std::string sheet_;
    bool trim_;
    std::map<std::string, Piece> pieces_;  ///< By content.
    std::set<std::string> ids_;
};

}  // namespace

RigArt drawRig(const std::vector<Path>& kitFiles, const std::vector<Path>& files,
               const Description& skins, const std::string& sheet, bool trim) {
    RigArt art;
    Cutter cutter(art.frames, sheet, trim);
    for (const auto& [name, given] : skins.items()) {
        Scope values{.values = {{"sheet", sheet}}};
        for (const auto& [key, value] : given.items()) {
            // Values enter the scope as JSON text, so a string keeps its quotes.
            values.values[key] = value.dump();
        }
        const Kit kit(kitFiles, values);
        // The reference into `art.skins` holds only until the next skin is added, which is after
        // its last use.
        SkinArt& skin = art.skins.emplace_back(SkinArt{name, kit.values()});
        for (const Path& file : files) {
            blaming(file, [&] {
                for (const Cutout& cutout : kit.cutOut(file)) {
                    skin.pieces[cutout.id] = cutter.pieceOf(cutout, skin.name, file);
                }
            });
        }
    }
    return art;
}

}  // namespace bake
