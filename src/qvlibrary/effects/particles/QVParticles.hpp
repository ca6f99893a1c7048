#pragma once

#include <type_traits>

#include "engine/base/Console.hpp"
#include "qvlibrary/effects/particles/FXField.hpp"
#include "qvlibrary/effects/particles/NamedList.hpp"
#include "qvlibrary/effects/particles/ParticleBirth.hpp"

namespace qv {

/// A particle system that the game drives itself: every particle is a display object of its own.
/// Emitters, particle types and FX fields go by unique names; a name that is unknown, or taken,
/// prints a warning and changes nothing.
///
///     particles.CreateParticleType("spark", {.imagePath = {"spark.png"}, .velocityStart = 120});
///     particles.CreateEmitter("torch", {.x = 160, .y = 400, .loop = true});
///     particles.AttachParticleType("torch", "spark", 20, 1000ms, 0ms);
///     particles.StartEmitter("torch");
///     particles.StartAutoUpdate();
class QVParticles {
public:
    using Name = std::string_view;

    struct ParticleKilled {
        const Particle& particle;
        int particleIndex = 0;
    };

    QVParticles();

    double gGravity = 0.98;
    double timeScale = 1;
    Color gFXFieldColor{0, 1, 1};

    /// Sent for the particles of emitters that had a listener at their birth.
    Event<const ParticleKilled&> particleKilled;

    void EnableDebug(bool state) { debug_ = state; }

    // Emitters

    void CreateEmitter(Name name, const ParticleEmitter::Params& params);

    /// Its particles live on.
    void DeleteEmitter(Name name);

    Ref<ParticleEmitter> GetEmitter(Name name) const { return emitters_.find(name); }
    std::optional<bool> EmitterIsActive(Name name) const;
    void StartEmitter(Name name, bool oneShotMode = false);
    void StopEmitter(Name name);
    void SetEmitterScale(Name name, double scale);
    std::optional<double> GetEmitterScale(Name name) const;

    /// The listener hears the deaths of other emitters' particles too.
    void SetEmitterListener(Name name, std::function<void(const ParticleKilled&)> listener);

    void SetEmitterSound(Name name, ParticleEmitter::RunSound sound);
    void SetEmitterTarget(Name name, ParticleEmitter::Target target);
    void SetEmitterColor(const Color& color);

    /// The type emits from the emitter's next start.
    void AttachParticleType(Name emitterName, Name particleName, double emissionRate,
                            Millis duration, Millis startDelay);

    /// Stops the emitter. Without a type's name, every type goes.
    void DetachParticleTypes(Name emitterName, Name particleName = {}, bool keepSound = false);

    void ChangeEmissionRate(Name emitterName, Name particleName, double emissionRate);
    void DefineEmissionShape(Name name, EmissionShape::Params params);
    void DeleteEmissionShape(Name name);
    void ListEmitters() const;
    int CountEmitters(bool activeOnly = false) const;

    // Particle types

    void CreateParticleType(Name name, ParticleProperties properties);
    void DeleteParticleType(Name name);

    /// `property` is what the console calls the member. One that was left without a value when
    /// the type was made cannot be set.
    template <class Value>
    void SetParticleProperty(Name name, Name property, Value ParticleProperties::*member,
                             std::type_identity_t<Value> value) {
        const auto type = typeToChange(name);
        if (!type) return;
        if (!hasValue((*type).*member)) return refuseProperty(property);
        (*type).*member = std::move(value);
        PrepareParticleSettings(name);
        notice("--> Particles.SetParticleProperty(): SET {}.{} ({}).", name, property,
               kindOf<Value>());
    }

    void PrepareParticleSettings(Name name);
    void UseSpriteAPI(ParticleSpriteAPI spriteAPI);

    // FX fields

    void CreateFXField(Name name, const FXField::Params& params);
    Ref<FXField> GetFXField(Name name) const { return fields_.find(name); }
    void EnableFXField(Name name, bool state);
    void DeleteFXField(Name name);
    void AddFXListener(Name name, FXField::Listener listener);
    void RemoveFXListener(Name name);

    // The update, and the particles in their slots, which count from 1

    void Update();
    void StartAutoUpdate();
    void StopAutoUpdate() { autoUpdate_.disconnect(); }

    /// Stops the particle clock. A suspend does it too, and a resume ends only that freeze.
    void Freeze(bool bySystem = false);
    void WakeUp(bool bySystem = false);

    Ref<Particle> GetParticle(int index) const;
    void DeleteParticle(int index);

    /// Without a name, those of every emitter.
    void ClearParticles(std::optional<Name> emitterName = {});

    /// Stops the auto-update and deletes every particle, field, type and emitter. The first update
    /// after the next emitter is made steps a millisecond, as the first one after loading does.
    void CleanUp();

    /// How many the last update stepped, those that it killed included.
    int CountParticles() const { return particlesRendered_; }
    int GetMaxParticles() const { return static_cast<int>(particles_.size()); }

private:
    enum class Frozen { no, byCaller, bySystem };

    // Whether a property has a value. One whose default is none has it only when it was given;
    // a list of image paths always has one, and a colour change that was not given is one of 0.
    template <class Value>
    static bool hasValue(const Value&) {
        return true;
    }
    template <class Value>
    static bool hasValue(const std::optional<Value>& value) {
        return value.has_value();
    }
    static bool hasValue(const std::optional<Color>&) { return true; }
    template <class Value>
    static bool hasValue(const std::vector<Value>& value) {
        return !value.empty();
    }
    static bool hasValue(const std::vector<std::string>&) { return true; }
    template <class Value>
    static bool hasValue(const std::shared_ptr<Value>& value) {
        return value != nullptr;
    }
    template <class Value>
    static bool hasValue(const std::function<Value>& value) {
        return static_cast<bool>(value);
    }

    template <class Value>
    static constexpr Name kindOf() {
        if constexpr (requires(Value value) { value.has_value(); }) {
            return kindOf<typename Value::value_type>();
        }
        if constexpr (requires(Value value) { value.target_type(); }) return "function";
        if (std::is_same_v<Value, bool>) return "boolean";
        if (std::is_same_v<Value, std::string> || std::is_same_v<Value, BlendMode>) return "string";
        return std::is_scalar_v<Value> || std::is_same_v<Value, Millis> ? "number" : "table";
    }

    template <class... Args>
    void notice(fmt::format_string<Args...> format, Args&&... args) const {
        if (debug_) printLine(format, std::forward<Args>(args)...);
    }

    /// Prints the warning, which names it, when the list has nothing of that name.
    template <class T>
    static Ref<T> lookUp(const NamedList<T>& list, Name name, fmt::format_string<Name&> warning) {
        auto found = list.find(name);
        if (!found) printLine(warning, name);
        return found;
    }

    /// Adds what `make` gives under a name that the list does not have yet. A name that it has is
    /// refused with a warning that names the operation, the kind of thing and the name.
    template <class T, class Make>
    static bool addUnique(NamedList<T>& list, Name name, Name operation, Name kind,
                          const Make& make) {
        if (list.find(name)) {
            printLine(
                "!!! Particles.{}(): {} '{}' NOT CREATED - (ALREADY EXISTS)! NAME MUST BE "
                "UNIQUE.",
                operation, kind, name);
            return false;
        }
        list.add(make());
        return true;
    }

    Ref<ParticleType> typeToChange(Name name) const;
    static void refuseProperty(Name property);

    Millis clock() const;
    void emitFrom(ParticleEmitter& emitter, const ParticleTime& time);
    void store(Ref<Particle> particle);
    void stepParticles(const ParticleTime& time);
    /// Empties the slot; the display object goes with the next `removeLeaving`, which runs before
    /// any listener can see it.
    void emptySlot(int index);
    void removeLeaving();

    NamedList<ParticleEmitter> emitters_;
    NamedList<ParticleType> types_;
    NamedList<FXField> fields_;
    std::vector<Ref<Particle>> particles_;
    std::vector<Ref<DisplayObject>> leaving_;  ///< Of particles that have died in this update.
    std::size_t firstEmpty_ = 0;               ///< No slot before this one is empty.
    int particlesRendered_ = 0;
    int lastFieldID_ = 0;

    std::optional<Millis> lastTime_;  ///< Of the last update.
    bool cleanUpCalled_ = false;
    Millis frozenAt_{};
    Millis lostTime_{};
    Frozen frozen_ = Frozen::no;

    Color emitterColor_;
    ParticleSpriteAPI spriteAPI_;
    bool debug_ = false;
    Connection autoUpdate_;
    Connections suspension_;
};

}  // namespace qv
