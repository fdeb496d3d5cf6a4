/*
 * Opens the one window with SDL and directs OpenGL ES drawing at it, or at a framebuffer when
 * nothing is to be shown. A `Surface` bundles the video system, the window, its context and up to
 * two framebuffers. A frame goes through `beginPicture`, drawing, `resolvePicture` and `present`,
 * with `readPicture` before `present`. An offscreen window makes its `Surface` at the first
 * `beginPicture`, so `bindPicture` and `resolvePicture` may be called only after that.
 */
#include "engine/render/window.h"

#include "engine/render/gpu/framebuffer.h"
#include "engine/render/texture.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace pellion {
namespace {

constexpr Pixels smallestWindow{480, 270};

Window* currentWindow = nullptr;

[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

/// Holds the window system open.
struct Video {
    explicit Video(bool offscreen)
    {
        // Has to be set before the video system starts. It keeps SDL from catching SIGINT and
        // SIGTERM and turning them into quit events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Left to itself, the library ends on a driver that shows nothing, and lets an absent Wayland print complaints.
        if (offscreen)
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        else
            SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,KMSDRM");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error("there is no display to open a window on");
    }

    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SDL_Window* openWindow(const WindowOptions& options)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    // An offscreen window only carries the context: its own surface could never be resized.
    const Pixels size = options.offscreen ? Pixels(16, 16) : options.size;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window)
        fail("cannot open a window");
    return window;
}

void setIcon(SDL_Window* window, Image icon)
{
    // The surface borrows the pixels of `icon`, which live until this function returns. A row
    // takes four bytes per pixel, so 32 pixels make 128.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.bytes.data(), icon.size.x, icon.size.y, 32,
                                                              icon.size.x * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

// Makes the framebuffer when it is wanted, drops it when it is not, and replaces it only if the
// size has changed, so a steady window allocates nothing per picture.
void keepSized(std::optional<gpu::Framebuffer>& framebuffer, bool wanted, Pixels size, int samples)
{
    if (!wanted)
        framebuffer.reset();
    else if (!framebuffer || framebuffer->size() != size)
        framebuffer.emplace(size, samples);
}

}  // namespace

// The order of the first three members matters: each needs the one before it, and at the end the
// window is closed before the video system quits.
struct Window::Surface {
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    SDL_GLContext context;
    std::optional<gpu::Framebuffer> offscreen;
    std::optional<gpu::Framebuffer> multisampled;
    bool smoothing = false;  // drawing goes to `multisampled`

    explicit Surface(const WindowOptions& options)
        : video(options.offscreen), window(openWindow(options), SDL_DestroyWindow),
          context(SDL_GL_CreateContext(window.get()))
    {
        // Throwing here skips the destructor below, but the window and the video system are
        // complete members by now and are still closed.
        if (!context)
            fail("the display does not offer OpenGL ES 3.0");
        gpu::contextOpened();
    }

    ~Surface()
    {
        gpu::contextClosed();
        SDL_GL_DeleteContext(context);
    }
};

Window::Window(WindowOptions options) : options_(std::move(options))
{
    if (!options_.offscreen) {
        surface_ = std::make_unique<Surface>(options_);
        SDL_SetWindowMinimumSize(surface_->window.get(), smallestWindow.x, smallestWindow.y);
        SDL_GL_SetSwapInterval(gpu::isSoftware() ? 0 : 1);
        if (const TexturePtr icon = Texture::find(options_.icon))
            setIcon(surface_->window.get(), icon->decode());
    }
    currentWindow = this;
}

Window::~Window()
{
    currentWindow = nullptr;
}

Window* Window::current()
{
    return currentWindow;
}

Pixels Window::size() const
{
    // On a scaled display the drawable can have more pixels than the window has units. A size of 0
    // becomes 1, so images and framebuffers are never empty.
    Pixels size = options_.size;
    if (!options_.offscreen)
        SDL_GL_GetDrawableSize(surface_->window.get(), &size.x, &size.y);
    return {std::max(size.x, 1), std::max(size.y, 1)};
}

void Window::resize(Pixels size)
{
    options_.size = size;
    if (!options_.offscreen)
        SDL_SetWindowSize(surface_->window.get(), size.x, size.y);
}

void Window::setFullscreen(bool fullscreen)
{
    if (!options_.offscreen)
        SDL_SetWindowFullscreen(surface_->window.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::beginPicture(int samples)
{
    if (!surface_)
        surface_ = std::make_unique<Surface>(options_);
    // With four samples on a graphics processor both framebuffers exist. With one sample an
    // offscreen window has only `offscreen`, and a visible one has neither and draws straight to
    // the display.
    surface_->smoothing = samples > 1 && !gpu::isSoftware();
    keepSized(surface_->offscreen, options_.offscreen || surface_->smoothing, size(), 1);
    keepSized(surface_->multisampled, surface_->smoothing, size(), samples);
    gpu::statistics() = {};

    bindPicture();
    // `glClear` heeds the scissor and the depth mask: `bindPicture` has lifted the first, and this
    // state turns depth writing on.
    gpu::setState(gpu::Blend::Opaque, gpu::Depth::TestAndWrite);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Window::bindPicture()
{
    if (surface_->smoothing)
        surface_->multisampled->bind();
    else if (options_.offscreen)
        surface_->offscreen->bind();
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    gpu::setViewport({0, 0, size().x, size().y});
    gpu::clearScissor();
}

void Window::resolvePicture()
{
    // The flag is dropped first, so a second call merges nothing, and `bindPicture` then aims at
    // the merged picture.
    if (std::exchange(surface_->smoothing, false)) {
        // Samples can only be merged into the same pixel format, which the display's need not be.
        surface_->multisampled->copyTo(&*surface_->offscreen);
        if (!options_.offscreen)
            surface_->offscreen->copyTo(nullptr);
    }
    bindPicture();
}

Image Window::readPicture(bool keepAlpha)
{
    Image image(size());
    if (surface_) {
        resolvePicture();
        glReadPixels(0, 0, image.size.x, image.size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes.data());
    }
    // OpenGL delivers the bottom row first, so rows are swapped from the outside in: of five, 0
    // trades with 4 and 1 with 3, while 2 stays.
    for (int top = 0, bottom = image.size.y - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(image.at(0, top), image.at(0, top + 1), image.at(0, bottom));
    for (std::size_t alpha = 3; !keepAlpha && alpha < image.bytes.size(); alpha += 4)
        image.bytes[alpha] = 255;
    return image;
}

void Window::present()
{
    if (!options_.offscreen)
        SDL_GL_SwapWindow(surface_->window.get());
}

void Window::finish()
{
    // Without a `Surface` there is no context to call into.
    if (surface_)
        glFinish();
}

void Window::releaseBatches()
{
    if (!surface_)
        return;
    bindPicture();
    gpu::releaseBatches();
}

Pixels screenSize()
{
    return currentWindow ? currentWindow->size() : WindowOptions().size;
}

}  // namespace pellion
