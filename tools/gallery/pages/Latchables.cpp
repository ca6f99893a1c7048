/*
 * Sets up a board of latch slots and of pieces to drag between them. Physics is started before the
 * slots get their bodies, since hovering arrives as collision events. Each type in the list gets a
 * free slot in the upper row and a home in the lower one, and the pieces follow once all slots
 * exist.
 */
#include "engine/physics/Physics.hpp"
#include "gallery/Controls.hpp"
#include "qvlibrary/input/latch/QVLatchable.hpp"
#include "qvlibrary/style/Images.hpp"

namespace gallery {
namespace {

using LatchSlot = AsLatch<Group>;

Ref<LatchSlot> putLatchSlot(Page& page, const std::string& type, double x, double y) {
    auto slot = page.put(make<LatchSlot>(type), x, y);
    slot->add<RoundedRect>(0, 0, 64, 64, 12)->setFillColor(Color::hex(0x1B1C28));
    slot->put(newImage(kGeneralSheet.frame("icon_" + type)))->setAlpha(0.25);
    page.keep(std::make_shared<Body>(*slot, BodyType::fixed));
    return slot;
}

void putLatchPiece(Page& page, const Ref<LatchSlot>& home) {
    // Makes both hover callbacks: a slot grows to 1.12 or goes back to 1 only if the piece accepts
    // its type, so a coin leaves a star slot alone.
    const auto hover = [](double scale) {
        return [scale](QVLatchable& piece, DisplayObject& slot, const CollisionEvent&) {
            if (piece.latchesTo.contains(Latch::of(slot)->latchType)) slot.setScale(scale);
        };
    };
    // Remembers the piece's present slot between calls of the callback. It starts at home, so the
    // first latch already has a slot to free.
    const auto taken = std::make_shared<Latch*>(home.get());
    const auto moveIn = [taken](QVLatchable&, DisplayObject* slot) {
        // The old slot is freed before the new one is marked full. If both are the same slot, the
        // other order would leave it marked free with the piece still in it.
        std::exchange(*taken, dynamic_cast<Latch*>(slot))->latchFull = false;
        (*taken)->latchFull = true;
    };
    const auto piece = page.add<QVLatchable>(QVLatchable::Config{
        .latchesTo = {home->latchType},
        .width = 48,
        .height = 48,
        .onHoverLatch = hover(1.12),
        .onUnhoverLatch = hover(1),
        .onTouch = [](QVLatchable& touched, const TouchEvent&) { touched.toFront(); },
        .onLatch = moveIn});
    const auto icon = piece->put(newImage(kGeneralSheet.frame("icon_" + home->latchType)));
    // Scales by the width, so that the icon is as wide as the piece whatever the size of its
    // frame.
    icon->setScale(48 / icon->width());
    piece->setPosition(home->position());
    piece->gameObject_start();
    piece->setLatchControlsActive(true);
    piece->latchTo(home);
}

}  // namespace

void showLatchables(Page& page) {
    require<Physics>().start();
    page.caption("Drag each piece to a free slot of its kind", 160, 20);
    std::vector<Ref<LatchSlot>> homes;
    double x = 60;
    for (const char* type : {"coin", "star", "coin"}) {
        putLatchSlot(page, type, x, 120);
        homes.push_back(putLatchSlot(page, type, x, 360));
        x += 100;
    }
    for (const auto& home : homes) {
        putLatchPiece(page, home);
    }
    page.settleTime = 100ms;
}

}  // namespace gallery
