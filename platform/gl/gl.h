// GL entry points (epoxy, before any SDL header; WebGL 2 on the web) and shader program helpers.
#pragma once
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

#include <string>

namespace sdlfe {

class ProgramCache;

// Compiles a program from bodies without a version line; `es` picks
// "#version 300 es" or the desktop "#version 330 core". 0 and *error on failure.
// With a cache, a program kept from an earlier launch is taken instead when the driver
// accepts it, and one built is kept; *kept says which.
// What a program is kept under in a cache: both texts as compiled.
std::string ProgramSources(const std::string& vertexBody, const std::string& fragmentBody, bool es);
GLuint BuildProgram(const std::string& vertexBody, const std::string& fragmentBody, bool es, std::string* error,
                    const ProgramCache* cache = nullptr, bool* kept = nullptr);

// True for a GL_RENDERER string of a renderer that runs on the CPU (llvmpipe,
// softpipe, swrast, SwiftShader): there multisampling costs several times the
// frame and smooth edges come from the shaders instead.
bool IsSoftwareRenderer(const std::string& glRenderer);

}  // namespace sdlfe
