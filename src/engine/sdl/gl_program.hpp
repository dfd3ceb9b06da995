#pragma once
#include <epoxy/gl.h>

#include <string>

namespace quorl::engine {

// The first line of every shader. The bodies keep to what GLSL 3.30 core and
// GLSL ES 3.00 share, so a GLES or WebGL2 build changes only this line
// (there: "#version 300 es" and a default float precision).
extern const char* const kShaderPrefix;

// Compiles and links a vertex and fragment shader body, each after
// kShaderPrefix; 0 on failure with the log in error.
GLuint LinkProgram(const char* vertex, const char* fragment, std::string& error);

}  // namespace quorl::engine
