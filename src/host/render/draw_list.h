// A frame as triangles, ready for the renderer. Making it needs no OpenGL.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "host/core/math.h"
#include "host/render/layers.h"

namespace host {

class Painter;
class Texture;
struct PaintSetting;

struct Vertex {
  /// In clip space.
  glm::vec4 position;
  /// From the texture's first row, its top one.
  Vec2 uv;
  /// Premultiplied; with alpha 0 it adds its light and covers nothing.
  Color color;
};

/// Besides colouring pixels, triangles can lay a mask down or take it up again.
enum class Pass { Color, Grey, BeginMask, EndMask };

/// What triangles must share to be drawn in one go.
struct BatchState {
  /// Null for plain white.
  const Texture* texture = nullptr;
  Pass pass = Pass::Color;
  /// Only pixels under this many masks are touched.
  int maskDepth = 0;
  /// In clip space.
  Rect clip;

  bool operator==(const BatchState&) const = default;
};

struct Batch {
  BatchState state;
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

/// What a drawable added to a list, taken out so that it can be added again as it was while nothing that it was made
/// from has changed.
struct ListPiece {
  /// A stretch of indices that share a texture and a pass; the rest of their state is the list's at the time.
  struct Run {
    const Texture* texture;
    Pass pass;
    std::uint32_t indexCount;
  };

  std::vector<Vertex> vertices;
  /// Counted from the piece's first vertex.
  std::vector<std::uint32_t> indices;
  std::vector<Run> runs;
  /// How many vertices each shape has, in order, where each is a fan of triangles around its first vertex, as a
  /// painter makes them; empty where they are not all so.
  std::vector<std::uint32_t> shapes;
  /// The colour that each shape was asked to be painted in before it was faded, in order, so that it can be faded
  /// otherwise without painting; where it was noted for every shape.
  struct ShapeColor {
    Color color;
    bool additive;
  };
  std::vector<ShapeColor> colors;
  /// Where each vertex was painted from in the node's space, so that it can be placed anew exactly as painting places
  /// it; where that was noted for every vertex.
  std::vector<Vec3> points;
  /// Whether it also holds the shapes that lay beyond the clip, which adding it leaves out as painting would.
  bool whole = false;
};

/// Whether all the vertices lie beyond the same side of a rectangle of clip space, which is when a painter leaves a
/// shape out.
bool AreOutside(std::span<const Vertex> vertices, const Rect& clip);

/// How near to its clip came the shapes that painting left out beyond it, so that a move of what was painted tells
/// whether painting it there would leave the same out: for each side of the clip (left, right, below, above), the
/// largest margin by which a vertex of a shape left out beyond that side lies inside it, with a little to spare, in
/// clip space times w, so negative while all lie beyond it.
struct LeftOutReach {
  static constexpr float kNone = -3.4e38f;

  std::array<float, 4> margins{kNone, kNone, kNone, kNone};
  /// Set where something was left out that is not noted, such as a text that could not be seen at all.
  bool unknown = false;

  void Note(std::span<const Vertex> shape, const Rect& clip);
  void Join(const LeftOutReach& other);
  /// The same for all of it moved within clip space, w too, for the clip that it was noted with.
  LeftOutReach Moved(const glm::vec4& move, const Rect& clip) const;
  /// Whether every shape noted, so moved, still lies beyond its side.
  bool StaysOutAfter(const glm::vec4& move, const Rect& clip) const;
};

/// By how much what a painter made may grow or shrink in area, scaled as a whole, before it would make it otherwise, as
/// where it chose by how large a picture is drawn whether to paint it in cells.
struct SizeRange {
  static constexpr float kAny = 3.4e38f;

  float least = 0;
  float most = kAny;

  bool Holds(float growth) const { return least < growth && growth < most; }
  void Join(const SizeRange& other) {
    least = std::max(least, other.least);
    most = std::min(most, other.most);
  }
};

/// It is good until the scene changes. Keep one from frame to frame, and it keeps its memory.
struct DrawList {
  /// How far a list has come, to take out what is added after it.
  struct Mark {
    std::size_t vertices;
    std::size_t indices;
    std::size_t batches;
  };

  /// Lists the current scene for a picture of so many pixels. What a turn of a drawable that paints alike while
  /// unchanged (`Drawable::PaintsAlikeWhileUnchanged`) added to the last list is added again without painting, where
  /// nothing of its node has changed since and it is painted just as it was.
  void Build(Vec2 pixels);

  Mark Here() const { return {vertices.size(), indices.size(), batches.size()}; }
  /// What has been added since the mark, in place of what the piece held.
  void CopySince(const Mark& mark, ListPiece& piece) const;
  /// Adds a piece in the current state, joining the last batch where that shares its state, as painting it would.
  void Append(const ListPiece& piece);
  /// The same for a piece painted with `from`, now to be painted with `to`, where the two differ only by their matrix
  /// (a move within clip space, which moves every point by the same, under a perspective too, or a scale or turn as
  /// well), leaving out the shapes that this takes beyond the clip, as painting again would. False, adding nothing,
  /// where a shape lies so near an edge of the clip that rounding could decide otherwise, where `from` squashes
  /// what it paints flat, or where a scale would change what the piece was painted as (`sizeRange`). With `holdsAll`,
  /// for a piece whose painting left nothing out, the shapes that the move takes beyond the clip are left out as
  /// painting there would, while some shape still shows. Under a clip that changed too, only a piece that holds all its
  /// shapes and their points (`points`): each vertex is placed anew from its point as painting places it, and each
  /// shape is left out or kept by the painter's own test.
  bool AppendMoved(const ListPiece& piece, const PaintSetting& from, const PaintSetting& to,
                   const SizeRange& sizes = {}, bool holdsAll = false);
  /// The same for a piece painted with a setting that differs from the current one only by its fading, where it was
  /// painted in a pass of colour and its shapes' colours were noted (`notesColors`): each shape is coloured anew as
  /// painting it would, and left out where that is too faint, as painting leaves it out. False, adding nothing, where
  /// the piece cannot be faded so.
  bool AppendFaded(const ListPiece& piece, float alpha);
  /// Takes out what was added since the mark.
  void TakeBack(const Mark& mark);
  /// What `reach` noted since the last time, which it then forgets.
  LeftOutReach TakeReach() { return std::exchange(reach, {}); }

  /// Tells the lists apart, and one build of a list from the next: what this one was built as, and what it was the
  /// time before.
  std::uint64_t Serial() const { return serial; }
  std::uint64_t SerialBefore() const { return serialBefore; }
  static constexpr std::uint32_t kNotCopied = ~std::uint32_t(0);
  /// The batch of the list built before that a batch of this one is a copy of, triangle for triangle and but for where
  /// its vertices lie in the list, or `kNotCopied`.
  std::uint32_t CopiedFrom(std::size_t batch) const;
  /// Whether a batch of this list has the state of the batch `before` of the list built before, and its triangles
  /// corner for corner where they lie and what of the texture they show, whatever their colours: as where a fade
  /// coloured them anew.
  bool ShapedAsBefore(std::size_t batch, std::size_t before) const;

  Vec2 pictureSize{0};
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Batch> batches;
  /// What holds for the drawable whose turn it is.
  BatchState current;
  /// What the last one was made from, kept for its memory.
  std::vector<Layer> layers;
  /// Counts the shapes and drawings that painters left out for lying beyond their clip.
  std::uint64_t leftOut = 0;
  /// Counts the shapes that painters left out for being too faint to be seen.
  std::uint64_t faint = 0;
  /// While set, painters note the colour that each shape they add was asked for in `shapeColors`.
  bool notesColors = false;
  std::vector<ListPiece::ShapeColor> shapeColors;
  /// While set, painters note the point in the node's space that each vertex they add was made from in `points`, and
  /// set `pointsLost` where a vertex was made from a point in another space.
  bool notesPoints = false;
  bool pointsLost = false;
  std::vector<Vec3> points;
  /// Where those left out lay, since it was last taken (`TakeReach`).
  LeftOutReach reach;
  /// Set where what painters made depended on how large they paint (`Painter::PixelsPerUnit`), as a text's letters do,
  /// which a move in depth changes. Whether a picture is painted in cells is kept while it is moved, as `KeptPiece`
  /// keeps it: the cells only leave out its clear parts.
  bool readsScale = false;
  /// While set, painters leave out no shape for lying beyond the clip; what a drawable leaves out as a whole
  /// (`Painter::CanSee`) is still left out, and counted.
  bool keepsAll = false;
  /// What the choices that painters made by how large a shape is drawn allow, since it was last taken: `KeptPiece`
  /// takes it for each piece it paints, and a list begins each build without any.
  SizeRange sizeRange;

  /// The pictures whose painted parts (`Texture::PaintedParts`) the painting of a drawable's turn read, as a reading on
  /// another thread may find them anew: its turn is painted again only once one of theirs has changed.
  struct PartsRead {
    static constexpr std::size_t kHeld = 3;
    std::array<const Texture*, kHeld> textures{};
    std::size_t count = 0;
    /// More than it holds, so that any picture's may matter.
    bool beyond = false;
  };
  /// Tells that what a painter makes depends on the picture's painted parts (`Texture::PaintedParts`).
  void NotePartsRead(const Texture* texture) {
    const auto held = partsRead.textures.begin() + std::ptrdiff_t(partsRead.count);
    if (std::find(partsRead.textures.begin(), held, texture) != held) return;
    if (partsRead.count == PartsRead::kHeld) {
      partsRead.beyond = true;
    } else {
      partsRead.textures[partsRead.count++] = texture;
    }
  }

 private:
  /// What one turn of a drawable added to the list, and all that it was painted with.
  struct Turn {
    const Drawable* drawable;
    LayerItem::Turn turn;
    bool backdrop;
    int maskDepth;
    float alpha;
    Rect clip;
    glm::mat4 toClip;
    std::uint32_t firstVertex, endVertex;
    std::uint32_t firstIndex, endIndex;
    std::uint64_t leftOut;
    LeftOutReach reach;
    bool readsScale;
    PartsRead partsRead;
  };
  /// A stretch of the last list that is to be added again as it was.
  struct Again {
    std::uint32_t firstVertex = 0, endVertex = 0;
    std::uint32_t firstIndex = 0, endIndex = 0;
    /// Where it goes in this one.
    std::uint32_t toVertex = 0;
  };

  void PaintTurn(const Layer& layer, const LayerItem& item);
  /// The turn of the last list that painting this one again would add, if it is known to be the same, or the same but
  /// for a move within clip space, which it sets.
  const Turn* SameTurnBefore(const LayerItem& item, const glm::mat4& toClip, glm::vec4& move);
  void AddAgain();
  /// Adds a turn of the last list moved, where that leaves nothing of it near or beyond its clip; false, adding
  /// nothing, where it would.
  bool AddMoved(const Turn& before, const glm::vec4& move, const glm::mat4& toClip);
  /// Whether the painted parts of a picture that painting a turn of the last list read may have changed since.
  bool PartsChangedUnder(const Turn& before) const;
  /// Whether every shape added since the mark shows inside the clip, and none so near its edge that rounding could
  /// decide otherwise, so that painting them there would leave none out.
  bool ShowsAllIn(const Mark& mark, const Rect& clip) const;
  void AppendIndices(const ListPiece& piece, std::uint32_t firstVertex);
  /// Adds indices, each moved by the same.
  void AddIndices(std::span<const std::uint32_t> from, std::uint32_t move);
  /// Where the vertices of a piece go from where they were painted: moved alike, through a matrix, or made anew from
  /// their points as a painter makes them.
  struct Placing {
    glm::vec4 move{0};
    const glm::mat4* map = nullptr;
    const glm::mat4* toClip = nullptr;
    const Vec3* points = nullptr;

    void Place(glm::vec4& position, std::size_t vertex) const {
      if (toClip) {
        position = *toClip * glm::vec4(points[vertex], 1);
      } else if (map) {
        position = *map * position;
      } else {
        position += move;
      }
    }
  };
  /// Adds a piece that holds only shapes that show inside the current clip, each coloured anew from the colour noted
  /// for it: false, adding nothing, where one of them would be too faint to be painted.
  bool AppendRecoloured(const ListPiece& piece, float alpha);
  /// With `fadedTo`, each shape is coloured anew from the colour noted for it.
  bool AppendShapes(const ListPiece& piece, const Placing& placing, const Rect& clip, bool holdsAll,
                    std::optional<float> fadedTo = std::nullopt);

  /// The last list, and what each turn added to it, from which the turns that would paint the same are added again:
  /// good while it was made for a picture of the same size from a walk of the tree that is `walkBefore`, for a turn
  /// whose pictures' painted parts have not changed since.
  std::vector<Vertex> verticesBefore;
  std::vector<std::uint32_t> indicesBefore;
  std::vector<Batch> batchesBefore;
  /// For each batch that a stretch added again began, the one of the list before that it began as; `kNotCopied` for
  /// the others.
  std::vector<std::uint32_t> origins;
  std::uint64_t serial = 0;
  std::uint64_t serialBefore = 0;
  std::vector<Turn> turnsBefore;
  std::vector<Turn> turns;
  std::uint64_t walkBefore = 0;
  std::uint64_t partsFoundBefore = 0;
  PartsRead partsRead;
  /// The count of painted parts taken in (`Texture::PaintedPartsTaken`) as the last list began, and as this one did.
  std::uint64_t partsTakenBefore = 0;
  std::uint64_t partsTakenAtBuild = 0;
  /// Whether no painted parts have been found or taken in since the last list began.
  bool partsSteady = false;
  Vec2 sizeBefore{-1};
  bool keepsBefore = false;
  /// Whether the last list was made whole.
  bool complete = false;
  /// The next of `turnsBefore` to look at, as turns mostly come in the same order, and where each is, for when one
  /// comes out of turn.
  std::size_t turnAfter = 0;
  /// By key, and for the same key by place.
  std::vector<std::pair<std::uintptr_t, std::size_t>> turnIndex;
  bool turnsIndexed = false;
  Again again;
  /// The colours of a piece's shapes as it is faded, kept for its memory.
  std::vector<Color> shapeColorsFaded;
};

/// Where a painter puts shapes, how faded, what cuts them off and in which pass: besides its own inputs, all that a
/// drawable's triangles are made from.
struct PaintSetting {
  static PaintSetting Of(const Painter& painter);

  glm::mat4 toClip{0};
  float alpha = 0;
  Rect clip;
  Pass pass = Pass::Color;

  bool operator==(const PaintSetting&) const = default;
};

/// What a drawable painted the last time, added again in place of painting while nothing it was painted from has
/// changed: its owner tells whether anything of its own has, and the piece compares the setting. Where only the place
/// in clip space differs, as when a page glides or a list scrolls, the piece is added moved while painting again would
/// leave out nothing of it.
class KeptPiece {
 public:
  /// With `whole`, a drawable that a move painted again, as it had left out shapes beyond the clip, paints all of them
  /// for the piece, so that the next move that brings them in can still add them. Where it leaves something out as a
  /// whole even so (`Painter::CanSee`), as a text beyond its clip does, it is painted as it shows instead.
  template <class PaintAgain>
  void Add(DrawList& list, const PaintSetting& setting, bool unchanged, PaintAgain&& paint, bool whole = false) {
    if (unchanged && kept) {
      if (setting == painted) {
        // It leaves out again what it left out there, which a list that adds its turn moved must know of.
        list.leftOut += leftOutThere;
        list.reach.Join(reachThere);
        return list.Append(piece.whole ? shown : piece);
      }
      // Faded otherwise alone, as under a fade of all that a page shows, its shapes are coloured anew in place.
      if (FadesTo(setting) && list.AppendFaded(piece, setting.alpha)) {
        // A whole piece leaves out beyond the clip what painting would; otherwise what painting left out is left out
        // again, if perhaps too faint now.
        if (!piece.whole) {
          list.leftOut += leftOutThere;
          list.reach.Join(reachThere);
        }
        return;
      }
      if ((piece.whole || nothingLeftOut) && list.AppendMoved(piece, painted, setting, sizes, nothingLeftOut)) return;
    }
    // Painted whole only where that was moved with its inputs unchanged and had left something out, as painting whole
    // costs more and a drawable that changes each frame would pay it each time.
    const bool paintsWhole = whole && unchanged && kept && (piece.whole || !nothingLeftOut);
    // A painting that fails part way leaves the piece of the inputs before it, which must not stand for the new ones.
    kept = false;
    const DrawList::Mark before = list.Here();
    const SizeRange sizesBefore = std::exchange(list.sizeRange, {});
    const auto chose = [&] {
      sizes = std::exchange(list.sizeRange, sizesBefore);
      list.sizeRange.Join(sizes);
    };
    if (paintsWhole && PaintWhole(list, setting, before, paint)) return chose();
    const std::uint64_t leftOutBefore = list.leftOut;
    const LeftOutReach reachBefore = list.TakeReach();
    {
      const NotingColors noting(list, *this);
      paint();
    }
    list.CopySince(before, piece);
    KeepPointsIfWhole();
    painted = setting;
    leftOutThere = list.leftOut - leftOutBefore;
    reachThere = list.reach;
    list.reach.Join(reachBefore);
    nothingLeftOut = leftOutThere == 0;
    chose();
    kept = true;
  }

 private:
  template <class PaintAgain>
  bool PaintWhole(DrawList& list, const PaintSetting& setting, const DrawList::Mark& before, PaintAgain& paint) {
    struct KeepingAll {
      explicit KeepingAll(DrawList& list) : list(list) { list.keepsAll = true; }
      ~KeepingAll() { list.keepsAll = false; }
      DrawList& list;
    };
    const std::uint64_t leftOutBefore = list.leftOut;
    const LeftOutReach reachBefore = list.reach;
    {
      const KeepingAll keeping(list);
      const NotingColors noting(list, *this);
      paint();
    }
    if (list.leftOut != leftOutBefore) {
      // It left something out as a whole: painted as it shows, that is left out again.
      list.TakeBack(before);
      list.leftOut = leftOutBefore;
      list.reach = reachBefore;
      return false;
    }
    list.CopySince(before, piece);
    KeepPointsIfWhole();
    list.TakeBack(before);
    // Its shapes, left where they are, are left out beyond the clip as painting them would.
    piece.whole = !piece.shapes.empty() || piece.vertices.empty();
    const LeftOutReach reachAbove = list.TakeReach();
    const bool added = piece.whole && list.AppendMoved(piece, setting, setting);
    reachThere = list.reach;
    list.reach.Join(reachAbove);
    if (added) {
      leftOutThere = list.leftOut - leftOutBefore;
      // What it added where it was, to be added again as it is while that stays so.
      list.CopySince(before, shown);
      painted = setting;
      kept = true;
      return true;
    }
    piece.whole = false;
    return false;
  }

  /// Notes the colours of the shapes painted meanwhile for the piece, and how many were too faint to be painted.
  struct NotingColors {
    NotingColors(DrawList& list, KeptPiece& kept)
        : list(list),
          kept(kept),
          first(list.shapeColors.size()),
          faintBefore(list.faint),
          notingBefore(std::exchange(list.notesColors, true)),
          firstPoint(list.points.size()),
          notingPointsBefore(std::exchange(list.notesPoints, true)),
          lostBefore(std::exchange(list.pointsLost, false)) {}
    ~NotingColors() {
      list.notesColors = notingBefore;
      const auto from = list.shapeColors.begin() + std::ptrdiff_t(first);
      kept.piece.colors.assign(from, list.shapeColors.end());
      list.shapeColors.erase(from, list.shapeColors.end());
      kept.faintThere = list.faint - faintBefore;
      list.notesPoints = notingPointsBefore;
      const auto fromPoint = list.points.begin() + std::ptrdiff_t(firstPoint);
      kept.piece.points.assign(fromPoint, list.points.end());
      kept.pointsLost = list.pointsLost;
      list.points.erase(fromPoint, list.points.end());
      list.pointsLost = lostBefore || list.pointsLost;
    }
    DrawList& list;
    KeptPiece& kept;
    std::size_t first;
    std::uint64_t faintBefore;
    bool notingBefore;
    std::size_t firstPoint;
    bool notingPointsBefore;
    bool lostBefore;
  };

  /// The points noted stand for the piece only where one was noted for every vertex, each from the node's space.
  void KeepPointsIfWhole() {
    if (pointsLost || piece.points.size() != piece.vertices.size()) piece.points.clear();
  }

  /// Whether the piece can be faded in place to a setting that differs from the one it was painted with by its fading
  /// alone: where painting left no shape out for being too faint, which fading it otherwise might show.
  bool FadesTo(const PaintSetting& setting) const {
    return setting.pass == Pass::Color && painted.pass == Pass::Color && setting.toClip == painted.toClip &&
           setting.clip == painted.clip && faintThere == 0 && !piece.shapes.empty() &&
           piece.colors.size() == piece.shapes.size();
  }

  ListPiece piece;
  /// Whether a vertex of the last painting was made from a point outside the node's space.
  bool pointsLost = false;
  /// How many shapes the last painting left out for being too faint.
  std::uint64_t faintThere = 0;
  /// How much a scale may grow or shrink it before painting it would make it otherwise.
  SizeRange sizes;
  /// For a whole piece, the part of it that shows with the setting it was painted with.
  ListPiece shown;
  PaintSetting painted;
  /// How much adding it with the setting it was painted with leaves out for lying beyond the clip, and where.
  std::uint64_t leftOutThere = 0;
  LeftOutReach reachThere;
  bool kept = false;
  bool nothingLeftOut = false;
};

}  // namespace host
