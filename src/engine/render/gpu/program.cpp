/*
 * Compiles and links a pair of shaders on first use and sends values to their uniforms. The
 * sources are kept after linking, because a new context makes the handle read as empty and the
 * next `use` then links again. Uniform locations are looked up by name and remembered until the
 * next link.
 */
#include "engine/render/gpu/program.h"

#include "engine/base/heap.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>

namespace pellion::gpu {
namespace {

using Message = std::array<char, 1024>;

void attach(GLuint program, GLenum stage, const std::string& source)
{
    const std::array<const char*, 2> texts = {"#version 300 es\nprecision highp float;\n", source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, texts.size(), texts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // lives on while it is attached

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        Message message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        throw std::runtime_error(std::string("a shader does not compile: ") + message.data());
    }
}

/// A linked program no longer needs them, and their parsed form is large.
void detachShaders(GLuint program)
{
    std::array<GLuint, 2> shaders{};
    glGetAttachedShaders(program, shaders.size(), nullptr, shaders.data());
    // Both were marked for deletion in `attach`, so detaching is what frees them.
    for (const GLuint shader : shaders)
        glDetachShader(program, shader);
}

}  // namespace

Program::Program(std::string vertexSource, std::string fragmentSource)
    : vertexSource_(std::move(vertexSource)), fragmentSource_(std::move(fragmentSource))
{
}

void Program::use()
{
    if (!program_)
        link();
    glUseProgram(program_.id());
}

void Program::link()
{
    // Built in a local handle, so a failed compile or link deletes the program and leaves
    // `program_` reading as empty; the next `use` tries again.
    Handle program(Handle::Kind::Program);
    attach(program.id(), GL_VERTEX_SHADER, vertexSource_);
    attach(program.id(), GL_FRAGMENT_SHADER, fragmentSource_);
    glLinkProgram(program.id());

    detachShaders(program.id());

    GLint linked = GL_FALSE;
    glGetProgramiv(program.id(), GL_LINK_STATUS, &linked);
    if (!linked) {
        Message message{};
        glGetProgramInfoLog(program.id(), message.size(), nullptr, message.data());
        throw std::runtime_error(std::string("a shader does not link: ") + message.data());
    }
    program_ = std::move(program);
    // Locations belong to the program they were asked from.
    locations_.clear();
    returnFreeMemory();  // the compiler's working memory, megabytes of it
}

// Compares addresses, not text, so a name must stay in memory as long as its entry; equal text at
// another address just gets an entry of its own. A name the shaders lack is stored as -1, which
// the glUniform calls ignore.
int Program::locate(const char* name)
{
    for (const auto& [known, location] : locations_)
        if (known == name)
            return location;
    return locations_.emplace_back(name, glGetUniformLocation(program_.id(), name)).second;
}

void Program::set(const char* name, int value)
{
    glUniform1i(locate(name), value);
}

void Program::set(const char* name, float value)
{
    glUniform1f(locate(name), value);
}

void Program::set(const char* name, Vec2 value)
{
    glUniform2fv(locate(name), 1, &value.x);
}

void Program::set(const char* name, Vec3 value)
{
    glUniform3fv(locate(name), 1, &value.x);
}

void Program::set(const char* name, Vec4 value)
{
    glUniform4fv(locate(name), 1, &value.x);
}

void Program::set(const char* name, const Mat4& value)
{
    // Matrices are stored column by column, as GL expects, so nothing is transposed.
    glUniformMatrix4fv(locate(name), 1, GL_FALSE, &value[0].x);
}

}  // namespace pellion::gpu
