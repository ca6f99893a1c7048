#pragma once

namespace engine {

/// Says that an OpenGL ES 2.0 context is current for as long as the runtime lasts. A host with a
/// window provides one before anything is drawn; otherwise the renderer makes a windowless one.
class GlContext {
public:
    virtual ~GlContext() = default;
};

/// A context with no window and no display server. Throws when the system has none to give.
class WindowlessContext : public GlContext {
public:
    WindowlessContext();
    ~WindowlessContext() override;
    WindowlessContext(const WindowlessContext&) = delete;
    WindowlessContext& operator=(const WindowlessContext&) = delete;

private:
    void* display_;
    void* context_ = nullptr;
};

}  // namespace engine
