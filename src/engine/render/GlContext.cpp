/*
 * Makes an OpenGL ES 2 context that draws to no surface and makes it current on the calling
 * thread, turning EGL failures into exceptions.
 */
#include "engine/render/GlContext.hpp"

#include <stdexcept>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>

namespace engine {
namespace {

[[noreturn]] void fail(EGLint error) {
    throw std::runtime_error(
        fmt::format("cannot make a windowless OpenGL ES context (EGL error {:#x})", error));
}

}  // namespace

WindowlessContext::WindowlessContext()
    : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    if (!eglInitialize(display_, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API)) {
        fail(eglGetError());
    }
    constexpr EGLint kVersion[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion);
    if (!context_) fail(eglGetError());
    if (!eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
        // Read before the context is destroyed, since that call would replace the error. The
        // destructor does not run after a throw, so the context goes here.
        const EGLint error = eglGetError();
        eglDestroyContext(display_, context_);
        fail(error);
    }
}

// The display stays open: it belongs to the process, and loading its driver again is slow.
WindowlessContext::~WindowlessContext() {
    // A context destroyed while current lives on until it is released.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
}

}  // namespace engine
