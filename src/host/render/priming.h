// Drawing that shows nothing, so that the driver's first-use work comes before a texture shows.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "host/assets/texture.h"
#include "host/render/draw_list.h"

namespace host {

class TextureStore;

/// A software driver builds code for each new combination of drawing state and kind of texture when a draw first needs
/// it, which takes milliseconds each. So each kind is drawn once in each state that a picture's batches can take, with
/// one triangle clipped away, soon after its first texture is loaded and before that is likely to show in them all.
/// A kind is whether there is a texture, whether it has levels, and whether its sides are powers of two.
class Primer {
 public:
  Primer();

  /// Once, to a picture that has nothing to show, as the first of a start do: small textures of the kinds that
  /// pictures mostly use, clipped away, so that they are loaded and their kinds primed before anything shows. Whether
  /// it added them.
  bool AddSamples(DrawList& list);
  /// Notes the kinds of the textures just loaded, and adds a triangle for each state that a kind still lacks, the
  /// states most used first. Returns the index of the first batch that it added.
  std::size_t AddDue(DrawList& list, std::span<const Ref<const Texture>> loaded, const TextureStore& store);
  /// That the `index`th of those batches has been drawn.
  void Drawn(std::size_t index);
  /// Whether a kind that has a texture loaded still lacks a state.
  bool Due(const TextureStore& store) const;

  static constexpr std::size_t kStates = 7;

 private:
  struct Kind {
    bool textured = false;
    bool levels = false;
    bool powerOfTwoWidth = false;
    bool powerOfTwoHeight = false;
    bool operator==(const Kind&) const = default;
  };

  struct Priming {
    Kind kind;
    /// A texture of that kind that the store has loaded.
    WeakRef<const Texture> sample;
    std::array<bool, kStates> drawn{};
  };

  std::vector<Priming> kinds;
  /// Of the batches added last, which kind and state each one primes.
  std::vector<std::pair<std::size_t, std::size_t>> added;
  /// The textures of those batches, held until they are drawn.
  std::vector<Ref<const Texture>> held;
  std::vector<Ref<const Texture>> samples;
  bool samplesAdded = false;
};

}  // namespace host
