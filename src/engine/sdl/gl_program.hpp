#pragma once
#include <epoxy/gl.h>

#include <string>

namespace quorl::engine {

// Compiles and links a vertex and fragment shader; 0 on failure with the log in error.
GLuint LinkProgram(const char* vertex, const char* fragment, std::string& error);

}  // namespace quorl::engine
