/*
 * Builds an off-screen drawing target around one framebuffer object, with colour storage of its
 * own or a caller's texture. Attaching works on the bound framebuffer, so both constructors bind
 * theirs first and leave it bound.
 */
#include "engine/render/gpu/framebuffer.h"

#include <GLES3/gl3.h>

namespace pellion::gpu {

Framebuffer::Framebuffer(Pixels size, int samples) : size_(size)
{
    bind();
    color_ = addStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
    depth_ = addStorage(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, samples);
}

Framebuffer::Framebuffer(Pixels size, const Handle& texture, bool withDepth) : size_(size)
{
    bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id(), 0);
    if (withDepth)
        depth_ = addStorage(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, 1);
}

Handle Framebuffer::addStorage(unsigned attachment, unsigned format, int samples) const
{
    Handle storage(Handle::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, storage.id());
    // Zero samples asks for plain storage, so a count of 1 becomes 0 and matches a texture's
    // single sample.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size_.x, size_.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage.id());
    return storage;
}

void Framebuffer::bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
}

void Framebuffer::copyTo(const Framebuffer* destination) const
{
    const GLuint target = destination ? destination->framebuffer_.id() : 0;
    // A scissor left on would cut the copy down to its area.
    clearScissor();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // GL_FRAMEBUFFER sets both the read and the draw binding, which ends the split made above.
    glBindFramebuffer(GL_FRAMEBUFFER, target);
}

}  // namespace pellion::gpu
