/*
 * Keeps FX fields in a registry by name and creates, switches, connects and deletes them through
 * it. Apart from creation, the calls look the field up first and change nothing if the name is
 * unknown.
 */
#include "qvlibrary/effects/particles/QVParticles.hpp"

namespace qv {

void QVParticles::CreateFXField(Name name, const FXField::Params& params) {
    const bool added = addUnique(fields_, name, "CreateFXField", "FX FIELD", [&] {
        // The id is raised inside the factory, so a number is used up only when a field is really
        // built. Deleting a field does not give its number back.
        return make<FXField>(std::string(name), params, ++lastFieldID_, gFXFieldColor);
    });
    if (added) notice("--> Particles.CreateFxField(): ADDED FX FIELD '{}'", name);
}

void QVParticles::EnableFXField(Name name, bool state) {
    const auto field = lookUp(
        fields_, name, "--> Particles.EnableFXField(): SPECIFIED FX FIELD '{}' DOES NOT EXIST.");
    if (field) field->enabled = state;
}

void QVParticles::DeleteFXField(Name name) {
    const auto field = lookUp(
        fields_, name, "!!! Particles.DeleteFXField(): COULD NOT DELETE FX FIELD '{}' (NOT FOUND)");
    if (!field) return;
    fields_.remove(field);
    // The field is switched off and loses its listener before it leaves its parent, so code that
    // still holds a reference is left with a disabled field.
    field->enabled = false;
    field->removeListener();
    field->removeSelf();
    notice("--> Particles.DeleteFXField(): DELETED FX FIELD '{}'", name);
}

void QVParticles::AddFXListener(Name name, FXField::Listener listener) {
    const auto field = lookUp(
        fields_, name, "--> Particles.AddFXListener(): SPECIFIED FX FIELD '{}' DOES NOT EXIST.");
    if (field) field->addListener(std::move(listener));
}

void QVParticles::RemoveFXListener(Name name) {
    const auto field = lookUp(
        fields_, name, "--> Particles.RemoveFXListener(): SPECIFIED FX FIELD '{}' DOES NOT EXIST.");
    if (field) field->removeListener();
}

}  // namespace qv
