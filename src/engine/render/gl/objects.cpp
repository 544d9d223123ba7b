/*
 * Compiles and links shader programs, sets their uniforms by name, and wraps the calls that
 * describe vertex attributes and texture sampling. The helpers work on GL's current bindings: Set
 * reaches the program in use, and FloatAttribute the bound vertex array and array buffer.
 */
#include "engine/render/gl/objects.h"

#include <stdexcept>

namespace engine::gl {

Program::Program(const std::string& vertexSource, const std::string& fragmentSource) : m_name(glCreateProgram()) {
    char log[1024] = "";
    GLint done = GL_FALSE;
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        // The version line has to come first in a shader, so it goes in as a string of its own. A
        // caller's source may therefore begin with a #define.
        const char* sources[] = {"#version 300 es\nprecision highp float;\n",
                                 (stage == GL_VERTEX_SHADER ? vertexSource : fragmentSource).c_str()};
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 2, sources, nullptr);
        glCompileShader(shader);
        glGetShaderiv(shader, GL_COMPILE_STATUS, &done);
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glAttachShader(m_name, shader);
        // Only marks the shader: it lives on while it is attached to the program.
        glDeleteShader(shader);
        if (!done) throw std::logic_error(std::string("a shader does not compile: ") + log);
    }
    glLinkProgram(m_name);
    glGetProgramiv(m_name, GL_LINK_STATUS, &done);
    glGetProgramInfoLog(m_name, sizeof log, nullptr, log);
    if (!done) throw std::logic_error(std::string("shaders do not link: ") + log);
}

void Program::Set(const char* uniform, float value) const {
    // A name that the program does not use gives location -1, which GL ignores without an error.
    // That lets DrawLit set the same uniforms on both of its programs, but a misspelt name goes
    // unnoticed too.
    glUniform1f(glGetUniformLocation(m_name, uniform), value);
}

void Program::Set(const char* uniform, Vec2 value) const {
    glUniform2fv(glGetUniformLocation(m_name, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vec3 value) const {
    glUniform3fv(glGetUniformLocation(m_name, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Mat4& value) const {
    // GLM stores matrices by column, as GL expects, so nothing is transposed.
    glUniformMatrix4fv(glGetUniformLocation(m_name, uniform), 1, GL_FALSE, &value[0].x);
}

void FloatAttribute(GLuint location, int count, size_t stride, size_t offset, bool perInstance) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset as a pointer.
    const auto* start = reinterpret_cast<const void*>(offset);
    glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride), start);
    glVertexAttribDivisor(location, perInstance ? 1 : 0);
}

void BindSmooth(const Texture& texture) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

} // namespace engine::gl
