#include "gallery/Samples.hpp"

#include "engine/display/Shapes.hpp"
#include "qvlibrary/style/text/TextObject.hpp"

namespace gallery {

Color sampleColor(int number) {
    constexpr std::uint32_t kColors[] = {0xFF5E57, 0x14C2B4, 0x2FA8F5, 0x8A57E0, 0xFF6FAE};
    // Wraps round the five colours, and the sign is dropped: -7 becomes 7, and 7 % 5 picks index
    // 2.
    return Color::hex(kColors[std::abs(number) % std::ssize(kColors)]);
}

Ref<Group> newCard(const std::string& label, Size size, const Color& color) {
    auto card = make<Group>();
    card->add<RoundedRect>(0, 0, size.width, size.height, 8)->setFillColor(color);
    card->put(makeText({.text = label, .font = "trimtide", .fontSize = 15}));
    return card;
}

}  // namespace gallery
