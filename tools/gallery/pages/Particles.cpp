/*
 * Runs two particle effects side by side through one shared particle system. Types, emitters and
 * the field are registered under string names, and later calls refer to them by those names, so
 * each must be created before it is attached, shaped, turned or started. Automatic updating begins
 * last, once both emitters are running.
 */
#include "gallery/Page.hpp"
#include "qvlibrary/effects/particles/QVParticles.hpp"

namespace gallery {

/// A fountain of stars that a field blows aside, and coins that rain from a roof-shaped emitter.
void showParticles(Page& page) {
    auto& particles = require<QVParticles>();
    // Fading starts after 1.4 s, well inside the 3 s lifetime, so a star dims before it is
    // removed.
    particles.CreateParticleType("star", {.ImageSheet = kGeneralSheet.load(),
                                          .frames = {"icon_star"},
                                          .weight = 0.2,
                                          .velocityStart = 230,
                                          .directionVariation = 24,
                                          .rotationChange = 120,
                                          .fadeOutSpeed = -1.5,
                                          .fadeOutDelay = 1400ms,
                                          .scaleStart = 0.2,
                                          .scaleInSpeed = 0.25,
                                          .lifeTime = 3s});
    particles.CreateEmitter("fountain", {.x = 90, .y = 440, .visible = true, .loop = true});
    particles.AttachParticleType("fountain", "star", 25, 10s, 0ms);
    // The field shares the fountain's x and sits 120 above it, at y 320 against 440, so the stars
    // meet it on their way up.
    particles.CreateFXField("wind", {.mode = FXField::Mode::push,
                                     .x = 90,
                                     .y = 320,
                                     .strength = 10,
                                     .radius = 40,
                                     .visible = true});
    // The rotation is not among the creation settings here, so the field is fetched by name and
    // turned afterwards.
    particles.GetFXField("wind")->setRotation(80);

    // The coins set fxID, while the star type leaves it at its default.
    particles.CreateParticleType("coin", {.ImageSheet = kGeneralSheet.load(),
                                          .frames = {"icon_coin"},
                                          .weight = 0.15,
                                          .fadeOutSpeed = -3,
                                          .fadeOutDelay = 1000ms,
                                          .scaleStart = 0.5,
                                          .lifeTime = 2s,
                                          .fxID = 1});
    particles.CreateEmitter("roof", {.x = 70, .y = 90, .visible = true, .loop = true});
    // Two segments with opposite second values, -25 and 25, form the two slopes of the roof.
    particles.DefineEmissionShape("roof", {.lines = {{100, -25}, {100, 25}}, .visible = true});
    particles.AttachParticleType("roof", "coin", 20, 10s, 0ms);

    particles.StartEmitter("fountain");
    particles.StartEmitter("roof");
    particles.StartAutoUpdate();
    page.caption("An emission shape, an emitter and an FX field", 160, 464);
    // The 2.5 s exceed both the 2 s life of a coin and the 1.4 s before a star fades, so both
    // effects are in full flow by then.
    page.settleTime = 2500ms;
}

}  // namespace gallery
