// The game's side of the frame loop: surface attributes, the start routine and the background handlers.
#pragma once

namespace px {

// What the drawing surface is asked for before it exists.
struct SurfaceAttributes {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    int multisamples = 0;
};

// A backend's loop asks for the attributes, calls start() once, then reports the application leaving for
// the background and coming back. The engine exists before any of these are called.
class Application {
  public:
    virtual ~Application() = default;

    virtual SurfaceAttributes surfaceAttributes() const = 0;
    // False aborts the run.
    virtual bool start() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

} // namespace px
