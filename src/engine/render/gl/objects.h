#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <span>
#include <string>

#include "engine/scene/math.h"

namespace engine::gl {

/// Owns one GL object.
template <void (*Make)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Handle {
public:
    Handle() { Make(1, &m_name); }
    ~Handle() { Delete(1, &m_name); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    operator GLuint() const { return m_name; }

private:
    GLuint m_name = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using Texture = Handle<glGenTextures, glDeleteTextures>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;

class Program {
public:
    /// The sources come without their version line. Throws when they do not compile.
    Program(const std::string& vertexSource, const std::string& fragmentSource);
    ~Program() { glDeleteProgram(m_name); }
    Program(const Program&) = delete;

    void Use() const { glUseProgram(m_name); }
    // For the program in use.
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    GLuint m_name;
};

/// Binds the buffer and replaces its contents.
template <class List>
void Upload(GLenum target, const Buffer& buffer, const List& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, std::span(items).size_bytes(), items.data(), usage);
}

/// Feeds an attribute of `count` floats from the bound array buffer.
void FloatAttribute(GLuint location, int count, size_t stride, size_t offset, bool perInstance = false);

/// Binds the texture and makes it filter linearly and clamp at its edges.
void BindSmooth(const Texture& texture);

} // namespace engine::gl
