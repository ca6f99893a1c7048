/*
 * Checks drawing to a window by standing an EGL pbuffer in for it. The context is provided before
 * the Renderer is first required, a capture is made, then the frame is drawn and read back with
 * glReadPixels.
 */
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include "engine/display/Container.hpp"
#include "engine/display/Shapes.hpp"
#include "engine/render/GlContext.hpp"
#include "engine/render/Renderer.hpp"
#include "support/EngineTest.hpp"
#include "support/Looking.hpp"

namespace engine {
namespace {

/// A context whose own framebuffer plays the window's.
class SurfaceContext : public GlContext {
public:
    // The attribute lists end with EGL_NONE, as EGL requires. Checking eglMakeCurrent is enough to
    // notice a failed step before it, since it needs both surface and context.
    explicit SurfaceContext(PixelSize size) {
        eglInitialize(display_, nullptr, nullptr);
        const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RED_SIZE, 8, EGL_NONE};
        const EGLint extent[] = {EGL_WIDTH, size.width, EGL_HEIGHT, size.height, EGL_NONE};
        const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        EGLConfig config = nullptr;
        EGLint count = 0;
        eglChooseConfig(display_, wanted, &config, 1, &count);
        surface_ = eglCreatePbufferSurface(display_, config, extent);
        context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, version);
        EXPECT_TRUE(eglMakeCurrent(display_, surface_, surface_, context_));
    }

    // Releases the context first, because EGL puts off destroying one that is current.
    ~SurfaceContext() override {
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
        eglDestroySurface(display_, surface_);
    }

private:
    EGLDisplay display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    EGLSurface surface_;
    EGLContext context_;
};

using WindowTest = support::EngineTest;

TEST_F(WindowTest, ScalesTheScreenUprightIntoTheViewportAlsoAfterACapture) {
    Pixels window({200, 260});
    Runtime::current().provide<GlContext, SurfaceContext>(window.size);
    const auto topLeft = make<Container>(80, 80);
    topLeft->add<Rect>(0, 0, 1000, 1000);

    // Capturing draws to another target, so the window's framebuffer and orientation must be set
    // again afterwards.
    require<Renderer>().capture(*topLeft);
    require<Renderer>().drawToWindow({20, 10, {160, 240}});

    glReadPixels(0, 0, 200, 260, GL_RGBA, GL_UNSIGNED_BYTE, window.rgba.data());
    EXPECT_EQ(glGetError(), GL_NO_ERROR);
    for (int y = 0; y < 260; y += 5) {
        for (int x = 0; x < 200; x += 5) {
            // The screen is halved to 160 by 240. A quarter of the container is visible, 40 points
            // or 20 pixels wide, and GL counts rows from the bottom: the top edge is 10 + 240 =
            // 250.
            const bool lit = x >= 20 && x < 40 && y >= 230 && y < 250;
            ASSERT_THAT(window.color(x, y), support::looksLike(Color::grey(lit))) << x << " " << y;
        }
    }
}

}  // namespace
}  // namespace engine
