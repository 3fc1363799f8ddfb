// Shader compilation shared by the world and UI passes.
#include "platform/gl/gl.h"

#include <cctype>
#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "platform/gl/program_cache.h"

namespace sdlfe {
namespace {
// BuildProgram puts a version head on both bodies and uses the joined texts as the cache key. It
// asks KeptProgram first; on a miss it compiles both shaders, links them and hands the program to
// KeepProgram. A shader or link failure frees the GL objects made so far, puts the driver's log in
// *error and returns 0, while a cache miss or refusal only leads to a normal build.
GLuint Compile(GLenum kind, const std::string& src, std::string* error) {
  GLuint s = glCreateShader(kind);
  const char* p = src.c_str();
  glShaderSource(s, 1, &p, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint n = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &n);
    // At least one zero byte, so log.data() is a valid string even when the driver has no log.
    std::vector<char> log(n > 1 ? n : 1, '\0');
    glGetShaderInfoLog(s, static_cast<GLsizei>(log.size()), nullptr, log.data());
    *error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
    glDeleteShader(s);
    return 0;
  }
  return s;
}

// WebGL has no program binaries: there the cache is never given.
GLuint KeptProgram(const ProgramCache& cache, const std::string& sources) {
#ifdef __EMSCRIPTEN__
  (void)cache, (void)sources;
  return 0;
#else
  const std::optional<ProgramBinary> b = cache.Load(sources);
  if (!b) return 0;
  GLuint prog = glCreateProgram();
  glProgramBinary(prog, b->format, b->bytes.data(), static_cast<GLsizei>(b->bytes.size()));
  GLint ok = 0;
  // A refused binary shows up as a failed link, so the status has to be read before the program is
  // used.
  glGetProgramiv(prog, GL_LINK_STATUS, &ok);
  if (ok) return prog;
  // A driver updated under the same name refuses its older programs.
  glDeleteProgram(prog);
  core::Log("Shader cache file " + cache.FileFor(sources) + " was refused by the driver; building its program again");
  return 0;
#endif
}

void KeepProgram(const ProgramCache& cache, const std::string& sources, GLuint prog) {
#ifdef __EMSCRIPTEN__
  (void)cache, (void)sources, (void)prog;
#else
  GLint n = 0;
  glGetProgramiv(prog, GL_PROGRAM_BINARY_LENGTH, &n);
  // A driver that offers no binary reports length 0; the program still works and is just not kept.
  if (n <= 0) return;
  ProgramBinary b;
  b.bytes.resize(static_cast<size_t>(n));
  GLsizei got = 0;
  GLenum format = 0;
  glGetProgramBinary(prog, n, &got, &format, b.bytes.data());
  if (got <= 0) return;
  b.bytes.resize(static_cast<size_t>(got));
  b.format = format;
  cache.Save(sources, b);
#endif
}
// Desktop GLSL accepts the precision line and ignores it.
std::string Head(bool es) {
  // The version line must come first in a shader, so bodies carry none. ES fragment shaders have
  // no default float precision, hence the second line.
  return std::string(es ? "#version 300 es\n" : "#version 330 core\n") + "precision highp float;\n";
}
}  // namespace

std::string ProgramSources(const std::string& vsBody, const std::string& fsBody, bool es) {
  // Must stay equal to the key BuildProgram makes. The zero byte marks where the vertex text ends,
  // so the same characters split elsewhere give another key.
  return Head(es) + vsBody + '\0' + Head(es) + fsBody;
}

GLuint BuildProgram(const std::string& vsBody, const std::string& fsBody, bool es, std::string* error,
                    const ProgramCache* cache, bool* kept) {
  const std::string vsText = Head(es) + vsBody, fsText = Head(es) + fsBody;
  const std::string sources = vsText + '\0' + fsText;
  if (kept) *kept = false;
  if (GLuint prog = cache ? KeptProgram(*cache, sources) : 0) {
    if (kept) *kept = true;
    return prog;
  }
  GLuint vs = Compile(GL_VERTEX_SHADER, vsText, error);
  if (!vs) return 0;
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fsText, error);
  if (!fs) {
    glDeleteShader(vs);
    return 0;
  }
  GLuint prog = glCreateProgram();
#ifndef __EMSCRIPTEN__
  // The hint takes effect at the next link, so it has to come before glLinkProgram.
  if (cache) glProgramParameteri(prog, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
#endif
  glAttachShader(prog, vs);
  glAttachShader(prog, fs);
  glLinkProgram(prog);
  // Attached shaders are only marked for deletion and go away with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(prog, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {0};
    glGetProgramInfoLog(prog, sizeof log, nullptr, log);
    *error = std::string("shader link: ") + log;
    glDeleteProgram(prog);
    return 0;
  }
  if (cache) KeepProgram(*cache, sources, prog);
  return prog;
}

bool IsSoftwareRenderer(const std::string& glRenderer) {
  std::string r = glRenderer;
  // The cast matters: tolower is undefined for negative char values.
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* name : {"llvmpipe", "softpipe", "swrast", "swiftshader", "software rasterizer"})
    if (r.find(name) != std::string::npos) return true;
  return false;
}

}  // namespace sdlfe
