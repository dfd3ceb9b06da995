#pragma once
#include "engine/sdl/gl_api.hpp"

#include <string>

namespace quorl::engine {

// The first lines of every shader: GLSL 3.30 on the desktop, GLSL ES 3.00 in
// the browser. Shader bodies are written in the part both languages share.
const char* ShaderPrefix();

// Compiles and links (the prefix goes in front of both sources) a vertex and fragment shader; 0 on failure with the log in error.
GLuint LinkProgram(const char* vertex, const char* fragment, std::string& error);

}  // namespace quorl::engine
