#pragma once

namespace desktop {

/// A picture is decoded, and copied for the graphics driver, through buffers of several megabytes
/// that live for a moment. By default the allocator raises its threshold for mapping memory to the
/// largest buffer freed so far, and from then on keeps such buffers in a heap that seldom shrinks,
/// so the process would stay at its highest. This keeps the threshold fixed: every large buffer is
/// mapped for itself and given back to the system as soon as it is freed.
void returnLargeBuffersAtOnce();

}  // namespace desktop
