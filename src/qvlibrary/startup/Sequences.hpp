#pragma once

/// The sequences that both of the library's start-ups are made of. Modules act as they are built,
/// and are destroyed in the reverse order, so the order of the steps matters.
namespace qv {

/// The error front, the resolver, the screen and device facts and the timers.
void requireCore();

/// Analytics and attribution, before anything that has something to tell them.
void requireAnalytics();

/// Puts the library's versions of the engine's services in place.
void replaceEngineFunctions();

/// The three above and every other service, all at once.
void requireLegacy();

}  // namespace qv
