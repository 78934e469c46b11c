/*
 * Builds a GL program for a pass, textured or not, by pasting a texel expression and a closing
 * statement into a shared fragment source, and sets the state that such programs draw under. The
 * attribute numbers passed to GL must match the locations in the vertex source. Masks are drawn
 * into the stencil buffer alone, and later batches are tested against it.
 */
#include "host/render/shaders.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace host {
namespace {

constexpr const char* kVertexSource = R"(#version 300 es
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
out vec2 uv;
flat out vec4 color;
void main() {
  gl_Position = position;
  uv = cornerUv;
  color = cornerColor;
})";

// Goes through fmt, so the shader's own braces are doubled, and the single pairs take the texel
// expression and the pass's statement.
constexpr const char* kFragmentSource = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
flat in vec4 color;
out vec4 result;
void main() {{
  vec4 texel = {};
  {}
}})";

/// Only the nearest mipmap is sampled; the bias makes that the sharper one when two are about as near.
constexpr const char* kSample = "texture(picture, uv, -0.3)";

const char* StatementFor(Pass pass) {
  if (pass == Pass::Color) return "result = texel * color;";
  if (pass == Pass::Grey) return "texel *= color; result = vec4(vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), texel.a);";
  // For masks, a discarded pixel also leaves the stencil as it was, so the mask's shape is where
  // alpha is at least 0.25.
  return "if (texel.a < 0.25) discard; result = texel;";
}

/// OpenGL takes places in a buffer as pointers.
const void* BufferOffset(std::uintptr_t bytes) { return std::bit_cast<const void*>(bytes); }

void DescribeAttribute(Shader::Attribute attribute, int count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(attribute);
  // Bytes are normalised: 255 reaches the shader as 1.0.
  glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
}

void Attach(GLuint program, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks it for deletion: it lives on while attached to the program.
  glDeleteShader(shader);
}

}  // namespace

Shader::Shader(Pass pass, bool textured) : program(glCreateProgram()) {
  Attach(program, GL_VERTEX_SHADER, kVertexSource);
  Attach(program, GL_FRAGMENT_SHADER,
         fmt::format(kFragmentSource, textured ? kSample : "vec4(1)", StatementFor(pass)).c_str());
  glLinkProgram(program);

  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return;
  std::array<char, 1024> reason{};
  glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
  // The destructor does not run when the constructor throws.
  glDeleteProgram(program);
  throw std::runtime_error(fmt::format("Cannot build a shader: {}", reason.data()));
}

Shader::~Shader() { glDeleteProgram(program); }

void Shader::Use() const { glUseProgram(program); }

void SetUpDrawing() {
  DescribeAttribute(Shader::kPosition, 4, GL_FLOAT, offsetof(Vertex, position));
  DescribeAttribute(Shader::kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
  DescribeAttribute(Shader::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  glDisable(GL_DITHER);
  glEnable(GL_BLEND);
  // Expects colours already multiplied by their alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void SetMasking(const BatchState& state) {
  const bool shapesMask = state.pass == Pass::BeginMask || state.pass == Pass::EndMask;
  glColorMask(!shapesMask, !shapesMask, !shapesMask, !shapesMask);
  if (!shapesMask && state.maskDepth == 0) return glDisable(GL_STENCIL_TEST);
  glEnable(GL_STENCIL_TEST);
  // With a depth of 1, beginning a mask raises pixels from 1 to 2; ending one at depth 2 lowers
  // them back to 1.
  glStencilFunc(GL_EQUAL, state.maskDepth, 0xff);
  const GLenum change = state.pass == Pass::BeginMask ? GL_INCR : GL_DECR;
  glStencilOp(GL_KEEP, GL_KEEP, shapesMask ? change : GL_KEEP);
}

}  // namespace host
