/*
 * Builds a GL program from two shader bodies, compiling the vertex stage, then the fragment stage,
 * then linking. A step that fails deletes what was made so far and returns 0, so the caller owns a
 * program only on success.
 */
#include "engine/sdl/gl_program.hpp"

namespace quorl::engine {

const char* ShaderPrefix() {
#ifdef __EMSCRIPTEN__
  // highp everywhere: the same picture as the desktop's single precision.
  return "#version 300 es\nprecision highp float;\nprecision highp int;\n";
#else
  return "#version 330 core\n";
#endif
}

namespace {

GLuint Compile(GLenum kind, const char* body, std::string& error) {
  GLuint s = glCreateShader(kind);
  // GLSL wants the version line first, so the prefix leads and bodies must not bring their own.
  // The null lengths below mean both strings end at their zero.
  const char* parts[] = {ShaderPrefix(), body};
  glShaderSource(s, 2, parts, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    error = std::string("shader does not compile: ") + log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

GLuint LinkProgram(const char* vertex, const char* fragment, std::string& error) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertex, error);
  if (!vs) return 0;
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, error);
  if (!fs) {
    glDeleteShader(vs);
    return 0;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  // Attached shaders are only marked here and go away together with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    error = std::string("shaders do not link: ") + log;
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

}  // namespace quorl::engine
