#include "host/render/priming.h"

#include <GLES3/gl3.h>

#include <array>
#include <cstdint>
#include <span>
#include <utility>

#include "host/core/log.h"
#include "host/render/gl_object.h"

namespace host {
namespace {

struct Kind {
  bool textured = false;
  bool levels = false;
  bool powerOfTwoWidth = false;
  bool powerOfTwoHeight = false;
};

constexpr Kind kPlain{};
/// Most pictures have levels and sides that are no powers of two, and sheets of letters no levels and sides that are.
constexpr Kind kPicture{true, true, false, false};
constexpr Kind kLetters{true, false, true, true};
constexpr Kind kPictureTallPowerOfTwo{true, true, false, true};
constexpr Kind kPicturePowersOfTwo{true, true, true, true};
constexpr Kind kPictureWidePowerOfTwo{true, true, true, false};
constexpr Kind kFlat{true, false, false, false};
/// A small picture that is never drawn smaller than it is keeps no levels, as the splash's spinner.
constexpr Kind kFlatTallPowerOfTwo{true, false, false, true};
constexpr std::array<Kind, 9> kKinds{kPlain,
                                     kPicture,
                                     kLetters,
                                     kPictureTallPowerOfTwo,
                                     kPicturePowersOfTwo,
                                     kPictureWidePowerOfTwo,
                                     kFlat,
                                     {true, false, true, false},
                                     kFlatTallPowerOfTwo};

/// Each pass outside masks and inside one; a mask is only ever taken up inside one.
constexpr std::pair<Pass, int> kColor{Pass::Color, 0};
constexpr std::pair<Pass, int> kMasked{Pass::Color, 1};
constexpr std::pair<Pass, int> kMask{Pass::BeginMask, 0};
constexpr std::pair<Pass, int> kInnerMask{Pass::BeginMask, 1};
constexpr std::pair<Pass, int> kUnmask{Pass::EndMask, 1};
constexpr std::pair<Pass, int> kGrey{Pass::Grey, 0};
constexpr std::pair<Pass, int> kMaskedGrey{Pass::Grey, 1};
constexpr std::array kStates{kColor, kMasked, kInnerMask, kUnmask, kMask, kGrey, kMaskedGrey};

struct Combination {
  Kind kind;
  std::pair<Pass, int> state;
};

/// What a splash's first pictures draw: its picture, its spinner, letters, and the small pictures that follow them.
/// Its plain colour comes later, once the usual code is built too, and the fewer there are the sooner the first
/// picture shows.
constexpr std::array kSplash{Combination{kPicture, kColor}, Combination{kFlatTallPowerOfTwo, kColor},
                             Combination{kLetters, kColor}, Combination{kFlat, kColor},
                             Combination{kPictureTallPowerOfTwo, kColor}};
/// What menus, pop-ups and bouts draw most, the first shown first: few enough to be ready by the time the first menus
/// show. It holds all that the splash's stage does, as the renderer leaves that one behind once it takes this one.
constexpr std::array kUsual{Combination{kPicture, kColor},
                            Combination{kFlatTallPowerOfTwo, kColor},
                            Combination{kLetters, kColor},
                            Combination{kFlat, kColor},
                            Combination{kPictureTallPowerOfTwo, kColor},
                            Combination{kPlain, kColor},
                            Combination{kPicturePowersOfTwo, kColor},
                            Combination{kPicture, kGrey},
                            Combination{kPicture, kMask},
                            Combination{kPicturePowersOfTwo, kMasked},
                            Combination{kPicture, kUnmask},
                            Combination{kLetters, kGrey},
                            Combination{kPictureWidePowerOfTwo, kColor},
                            Combination{kPicture, kMasked},
                            Combination{kPicturePowersOfTwo, kMask},
                            Combination{kPicturePowersOfTwo, kUnmask},
                            Combination{kLetters, kMasked},
                            Combination{kPlain, kMasked},
                            Combination{kPlain, kMask},
                            Combination{kPlain, kUnmask},
                            Combination{kPictureTallPowerOfTwo, kMasked}};

std::vector<Combination> Everything() {
  std::vector<Combination> all;
  for (const auto& state : kStates) {
    for (const Kind& kind : kKinds) all.push_back({kind, state});
  }
  return all;
}

WayOfDrawing WayOf(const Combination& combination) {
  const auto [pass, maskDepth] = combination.state;
  const Kind& kind = combination.kind;
  // A mask's shapes are drawn with the stencil test on at any depth.
  const bool masked = maskDepth > 0 || pass == Pass::BeginMask || pass == Pass::EndMask;
  return {kind.textured, kind.levels, kind.powerOfTwoWidth, kind.powerOfTwoHeight, pass, masked};
}

/// Each stage is a context of its own, and is built on a thread of its own, side by side with the others, as the
/// code of one context cannot be built on two threads. The renderer takes the fullest that is ready.
std::vector<std::vector<Combination>> Stages() {
  return {{kSplash.begin(), kSplash.end()}, {kUsual.begin(), kUsual.end()}, Everything()};
}

/// Made as the texture store makes its own: a side of 4 is a power of two, one of 3 is not.
GlObject MakeTexture(const Kind& kind) {
  GlObject texture(glGenTextures, glDeleteTextures);
  glBindTexture(GL_TEXTURE_2D, texture.Id());
  const int width = kind.powerOfTwoWidth ? 4 : 3;
  const int height = kind.powerOfTwoHeight ? 4 : 3;
  glTexStorage2D(GL_TEXTURE_2D, kind.levels ? 2 : 1, GL_RGBA8, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, kind.levels ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

void AttachStorage(const GlObject& buffer, GLenum attachment, GLenum format) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
  glRenderbufferStorage(GL_RENDERBUFFER, format, 4, 4);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

/// In the current context: one triangle for each combination, drawn as the renderer draws, with nowhere to go.
/// Nothing when it has to stop first.
std::optional<Programs> Build(std::span<const Combination> combinations, WarmUp::Target target,
                              const std::atomic<bool>& stopping) {
  // What draws as the renderer's own framebuffer does: the formats of the target are part of the code.
  std::optional<GlObject> framebuffer;
  std::optional<GlObject> colors;
  std::optional<GlObject> stencil;
  if (target == WarmUp::Target::Framebuffer) {
    framebuffer.emplace(glGenFramebuffers, glDeleteFramebuffers);
    colors.emplace(glGenRenderbuffers, glDeleteRenderbuffers);
    stencil.emplace(glGenRenderbuffers, glDeleteRenderbuffers);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer->Id());
    AttachStorage(*colors, GL_COLOR_ATTACHMENT0, GL_RGBA8);
    AttachStorage(*stencil, GL_STENCIL_ATTACHMENT, GL_STENCIL_INDEX8);
  }
  const GlObject vertexArray(glGenVertexArrays, glDeleteVertexArrays);
  const GlObject vertexBuffer(glGenBuffers, glDeleteBuffers);
  const GlObject indexBuffer(glGenBuffers, glDeleteBuffers);
  glBindVertexArray(vertexArray.Id());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Id());
  SetUpDrawing();
  std::vector<Vertex> vertices;
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(0, 1)}) {
    vertices.push_back({glm::vec4(corner, 0, 1), (corner + 1.f) / 2.f, Color{0, 0, 0, 0}});
  }
  constexpr std::array<std::uint32_t, 3> kIndices{0, 1, 2};
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(kIndices), kIndices.data(), GL_STREAM_DRAW);
  glViewport(0, 0, 4, 4);
  glEnable(GL_SCISSOR_TEST);
  // An empty clip leaves every pixel as it was, the masks' included.
  glScissor(0, 0, 0, 0);

  // Only the programs that its combinations draw with, as each takes a few milliseconds to build; the renderer builds
  // any other that it comes to need.
  Programs programs;
  for (const Combination& combination : combinations) {
    if (stopping) return std::nullopt;
    const auto [pass, maskDepth] = combination.state;
    programs.try_emplace({pass, combination.kind.textured}, pass, combination.kind.textured).first->second.Use();
    std::optional<GlObject> texture;
    if (combination.kind.textured) texture = MakeTexture(combination.kind);
    SetMasking({nullptr, pass, maskDepth});
    glDrawElements(GL_TRIANGLES, kIndices.size(), GL_UNSIGNED_INT, nullptr);
  }
  glFinish();
  return programs;
}

}  // namespace

WarmUp::WarmUp(const GlContext& renderers, Target target) {
  stages = Stages().size();
  built.resize(stages);
  contexts.resize(stages);
  // Each stage begins as soon as its context is made, as making one takes a few milliseconds.
  try {
    for (std::size_t stage = 0; stage < stages; ++stage) {
      contexts[stage] = renderers.Share();
      threads.emplace_back([this, target, stage] { Run(stage, target); });
    }
  } catch (...) {
    Stop();
    throw;
  }
}

WarmUp::~WarmUp() { Stop(); }

void WarmUp::Stop() {
  stopping = true;
  for (std::thread& thread : threads) thread.join();
  threads.clear();
}

void WarmUp::Run(std::size_t stage, Target target) {
  std::optional<Programs> programs;
  Guarded("Building the driver's code", [&] {
    contexts[stage]->MakeCurrent();
    programs = Build(Stages()[stage], target, stopping);
  });
  GlContext::ReleaseCurrent();
  if (!programs) {
    if (!stopping) failed = true;
    return;
  }
  const std::scoped_lock lock(mutex);
  built[stage] = std::move(programs);
  ready = true;
}

std::optional<WarmUp::Ready> WarmUp::Take() {
  const std::scoped_lock lock(mutex);
  for (std::size_t stage = stages; stage-- > taken;) {
    if (!built[stage]) continue;
    Ready ready{std::move(contexts[stage]), std::move(*built[stage]), {}};
    const std::vector<std::vector<Combination>> all = Stages();
    for (const Combination& combination : all[stage]) ready.ways.push_back(WayOf(combination));
    // Those before it are left behind: their code is in this one too.
    for (std::size_t earlier = taken; earlier < stage; ++earlier) built[earlier].reset();
    taken = stage + 1;
    return ready;
  }
  return std::nullopt;
}

}  // namespace host
