#pragma once

#include "engine/render/gpu/device.h"

#include <string>
#include <utility>
#include <vector>

namespace pellion::gpu {

/// A pair of GLSL ES 3.00 shaders, compiled at first use. The version and precision lines are added here.
class Program {
public:
    Program(std::string vertexSource, std::string fragmentSource);

    /// Must come before `set` and before drawing. Throws when the sources do not compile.
    void use();

    /// Names are string literals. A name that the shaders do not use is ignored.
    void set(const char* name, int value);
    void set(const char* name, float value);
    void set(const char* name, Vec2 value);
    void set(const char* name, Vec3 value);
    void set(const char* name, Vec4 value);
    void set(const char* name, const Mat4& value);

private:
    void link();
    int locate(const char* name);

    std::string vertexSource_;
    std::string fragmentSource_;
    Handle program_;
    std::vector<std::pair<const char*, int>> locations_;
};

}  // namespace pellion::gpu
