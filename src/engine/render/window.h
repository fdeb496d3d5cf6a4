#pragma once

#include "engine/render/image.h"

#include <memory>

namespace pellion {

struct WindowOptions {
    std::string title;
    std::string icon;  // a picture resource
    Pixels size{1280, 720};
    bool fullscreen = false;
    bool offscreen = false;  // needs no display, and costs nothing until its first picture
};

/// Where pictures are drawn. There is at most one at a time.
class Window {
public:
    /// Throws a `std::runtime_error` with a line for the player when there is no display to open.
    explicit Window(WindowOptions options);
    ~Window();

    static Window* current();

    /// In pixels; follows the player's resizing.
    Pixels size() const;

    void resize(Pixels size);
    void setFullscreen(bool fullscreen);

    /// Opens a picture, cleared to transparent black. More than one sample smooths the edges of triangles, except
    /// where the processor draws: there it would double the cost of a picture.
    void beginPicture(int samples = 1);

    /// Directs drawing at the whole of the open picture again, after drawing into a texture or a part of it.
    void bindPicture();

    /// Ends the smoothing of edges; what is drawn afterwards lies on top.
    void resolvePicture();

    /// The picture drawn last, before it is presented. Unless `keepAlpha`, it is made opaque.
    Image readPicture(bool keepAlpha = false);

    void present();

    /// Waits until the picture has really been drawn.
    void finish();

    /// Has the driver let go of what the pictures so far were drawn with (`gpu::releaseBatches`), at the price of the
    /// open picture.
    void releaseBatches();

private:
    struct Surface;

    WindowOptions options_;
    std::unique_ptr<Surface> surface_;
};

/// The window's size in pixels; 1280 x 720 when there is none.
Pixels screenSize();

}  // namespace pellion
