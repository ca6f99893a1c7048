#pragma once

#include <GLES2/gl2.h>

#include "engine/display/Pixels.hpp"

namespace engine {

/// Pixels to draw on that are not in a window.
class Framebuffer {
public:
    /// Throws when the graphics card cannot make one of that size.
    explicit Framebuffer(PixelSize size);
    ~Framebuffer() { destroy(); }
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    GLuint name() const { return name_; }
    PixelSize size() const { return size_; }

    /// As they were drawn: premultiplied.
    Pixels read() const;

private:
    void destroy();

    PixelSize size_;
    GLuint texture_;
    GLuint name_ = 0;
};

}  // namespace engine
