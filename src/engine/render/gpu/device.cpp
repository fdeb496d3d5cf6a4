#include "engine/render/gpu/device.h"

#include <GLES3/gl3.h>

#include <deque>
#include <string_view>
#include <utility>

namespace pellion::gpu {
namespace {

constexpr int mostUnfinished = 3;  // flushes: a software renderer holds megabytes for each until it is done
constexpr GLuint64 longestWait = 1'000'000'000;  // nanoseconds

std::deque<GLsync> unfinished;  // one for each flush, oldest first
int contextsOpened = 0;
int currentContext = 0;  // 0 while there is none
bool software = false;

void setEnabled(GLenum feature, bool enabled)
{
    if (enabled)
        glEnable(feature);
    else
        glDisable(feature);
}

}  // namespace

void setState(Blend blend, Depth depth, Cull cull)
{
    setEnabled(GL_BLEND, blend != Blend::Opaque);
    if (blend == Blend::Additive)
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    setEnabled(GL_DEPTH_TEST, depth != Depth::Off);
    glDepthMask(depth == Depth::TestAndWrite);
    setEnabled(GL_CULL_FACE, cull != Cull::None);
    glFrontFace(cull == Cull::CounterClockwise ? GL_CW : GL_CCW);
}

void setViewport(Area area)
{
    glViewport(area.x, area.y, area.width, area.height);
}

void setScissor(Area area)
{
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, area.width, area.height);
}

void clearScissor()
{
    glDisable(GL_SCISSOR_TEST);
}

void flush()
{
    unfinished.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    glFlush();
    if (std::ssize(unfinished) > mostUnfinished) {
        glClientWaitSync(unfinished.front(), 0, longestWait);
        glDeleteSync(unfinished.front());
        unfinished.pop_front();
    }
}

bool hasFinishedFlushes()
{
    if (unfinished.empty())
        return true;
    const GLenum state = glClientWaitSync(unfinished.back(), 0, 0);
    return state == GL_ALREADY_SIGNALED || state == GL_CONDITION_SATISFIED;
}

void releaseBatches()
{
    glFinish();
    for (const GLsync sync : unfinished)
        glDeleteSync(sync);
    unfinished.clear();
    if (!software)
        return;

    // A batch keeps what it drew with until it is taken for new drawing, and the driver takes the first one that is
    // done, so the others can hold a closed scene's pictures for a long time. Clearing the whole target takes long
    // enough that the batches before are still busy, so each clear takes another. Usually there is one batch more
    // than `flush` lets be unfinished, and up to twice as many when the driver's own flushes piled up on a busy
    // processor; a clear beyond their number costs a batch of 64 KB.
    constexpr int batches = 2 * (mostUnfinished + 1);
    setState(Blend::Opaque, Depth::TestAndWrite);
    clearScissor();
    for (int batch = 0; batch < batches; ++batch) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glFlush();
    }
    glFinish();
}

Statistics& statistics()
{
    static Statistics counts;
    return counts;
}

bool isSoftware()
{
    return software;
}

Handle::Handle(Kind kind) : kind_(kind), context_(currentContext)
{
    switch (kind) {
    case Kind::Texture: glGenTextures(1, &id_); break;
    case Kind::Buffer: glGenBuffers(1, &id_); break;
    case Kind::VertexArray: glGenVertexArrays(1, &id_); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &id_); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &id_); break;
    case Kind::Program: id_ = glCreateProgram(); break;
    }
}

Handle::Handle(Handle&& other) noexcept
{
    *this = std::move(other);
}

Handle& Handle::operator=(Handle&& other) noexcept
{
    std::swap(kind_, other.kind_);
    std::swap(id_, other.id_);
    std::swap(context_, other.context_);
    return *this;
}

Handle::~Handle()
{
    if (!*this)
        return;
    switch (kind_) {
    case Kind::Texture: glDeleteTextures(1, &id_); break;
    case Kind::Buffer: glDeleteBuffers(1, &id_); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &id_); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &id_); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id_); break;
    case Kind::Program: glDeleteProgram(id_); break;
    }
}

Handle::operator bool() const
{
    return id_ != 0 && context_ == currentContext;
}

void contextOpened()
{
    currentContext = ++contextsOpened;
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    software = name.starts_with("llvmpipe") || name.starts_with("softpipe");
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void contextClosed()
{
    unfinished.clear();
    currentContext = 0;
}

}  // namespace pellion::gpu
