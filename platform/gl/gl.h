// GL entry points (epoxy, before any SDL header) and shader program helpers.
#pragma once
#include <epoxy/gl.h>

#include <string>

namespace sdlfe {

// Compiles a program from bodies without a version line; `es` picks
// "#version 300 es" or the desktop "#version 330 core". 0 and *error on failure.
GLuint BuildProgram(const std::string& vertexBody, const std::string& fragmentBody, bool es, std::string* error);

}  // namespace sdlfe
