#pragma once

#include "engine/base/math.h"

/// The drawing state that every painter shares. Only to be used while a picture is being drawn.
namespace pellion::gpu {

/// Shaders put out colours already multiplied by their alpha.
enum class Blend { Opaque, Alpha, Additive };
enum class Depth { Off, Test, TestAndWrite };
enum class Cull { None, Clockwise, CounterClockwise };

/// Pixels, from the bottom left corner of the target.
struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Statistics {
    int drawCalls = 0;
    int triangles = 0;
};

void setState(Blend blend, Depth depth = Depth::Off, Cull cull = Cull::None);
void setViewport(Area area);
void setScissor(Area area);
void clearScissor();

/// Has the driver start on what was drawn so far.
void flush();

/// Whether the driver has finished all that was flushed, and so waits for more.
bool hasFinishedFlushes();

/// Waits for what was drawn, then has a software renderer let go of the pictures, shaders and triangles that it still
/// holds for it. Draws over the target that is bound.
void releaseBatches();

/// What has been drawn since the current picture began.
Statistics& statistics();

/// True when the processor does the drawing, so that the dear effects are best left out.
bool isSoftware();

/// Owns one object of the graphics driver. It may outlive the context that made it, and then reads as empty.
class Handle {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    Handle() = default;
    explicit Handle(Kind kind);
    Handle(Handle&& other) noexcept;
    Handle& operator=(Handle&& other) noexcept;
    ~Handle();

    explicit operator bool() const;
    unsigned id() const { return id_; }

private:
    Kind kind_ = Kind::Texture;
    unsigned id_ = 0;
    int context_ = 0;
};

/// For the window, which owns the context.
void contextOpened();
void contextClosed();

}  // namespace pellion::gpu
