// Shader compilation shared by the world and UI passes.
#include "platform/gl/gl.h"

#include <cctype>
#include <vector>

namespace sdlfe {
namespace {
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
    std::vector<char> log(n > 1 ? n : 1, '\0');
    glGetShaderInfoLog(s, static_cast<GLsizei>(log.size()), nullptr, log.data());
    *error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
    glDeleteShader(s);
    return 0;
  }
  return s;
}
}  // namespace

GLuint BuildProgram(const std::string& vsBody, const std::string& fsBody, bool es, std::string* error) {
  // Desktop GLSL accepts the precision line and ignores it.
  const std::string head = std::string(es ? "#version 300 es\n" : "#version 330 core\n") +
                           "precision highp float;\n";
  GLuint vs = Compile(GL_VERTEX_SHADER, head + vsBody, error);
  if (!vs) return 0;
  GLuint fs = Compile(GL_FRAGMENT_SHADER, head + fsBody, error);
  if (!fs) {
    glDeleteShader(vs);
    return 0;
  }
  GLuint prog = glCreateProgram();
  glAttachShader(prog, vs);
  glAttachShader(prog, fs);
  glLinkProgram(prog);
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
  return prog;
}

bool IsSoftwareRenderer(const std::string& glRenderer) {
  std::string r = glRenderer;
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* name : {"llvmpipe", "softpipe", "swrast", "swiftshader", "software rasterizer"})
    if (r.find(name) != std::string::npos) return true;
  return false;
}

}  // namespace sdlfe
