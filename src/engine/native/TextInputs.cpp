#include "engine/native/TextInputs.hpp"

namespace engine {

using Phase = TextInput::Phase;

Ref<TextInput> TextInputs::newTextInput(TextInput::Params params) {
    std::erase_if(inputs_, [](const auto& input) { return input.expired(); });
    auto input = std::make_shared<TextInput>(std::move(params));
    inputs_.push_back(input);
    return input;
}

void TextInputs::setKeyboardFocus(const Ref<TextInput>& input) {
    if (focused() == input) return;
    focus_ = input;
    if (const auto gained = focused()) gained->userInput.emit(Phase::began);
}

Ref<TextInput> TextInputs::focused() const {
    auto input = focus_.lock();
    return input && !input->removed() ? input : nullptr;
}

std::vector<Ref<TextInput>> TextInputs::shown() const {
    std::vector<Ref<TextInput>> shown;
    for (const auto& entry : inputs_) {
        if (auto input = entry.lock(); input && !input->removed()) shown.push_back(input);
    }
    return shown;
}

Ref<TextInput> TextInputs::editable() const {
    auto input = focused();
    return input && input->params.isEditable ? input : nullptr;
}

void TextInputs::type(std::string_view text) {
    const auto input = editable();
    if (!input) return;
    input->params.text += text;
    input->userInput.emit(Phase::editing);
}

void TextInputs::erase() {
    const auto input = editable();
    if (!input || input->params.text.empty()) return;
    auto& text = input->params.text;
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (text.size() > 1 && continuesCharacter(text.back())) {
        text.pop_back();
    }
    text.pop_back();
    input->userInput.emit(Phase::editing);
}

void TextInputs::pressReturn() {
    const auto input = focused();
    if (!input) return;
    input->params.multiline ? type("\n") : input->userInput.emit(Phase::submitted);
}

void TextInputs::dismissKeyboard() {
    const auto input = focused();
    focus_.reset();
    if (input) input->userInput.emit(Phase::ended);
}

}  // namespace engine
