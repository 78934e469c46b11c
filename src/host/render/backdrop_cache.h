// What lies under a pop-up's dark sheet, drawn once into a picture of its own while it stays the same.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "host/assets/texture.h"
#include "host/render/draw_list.h"

namespace host {

/// A pop-up that darkens all of the screen lies over a whole picture of the pages, which it leaves seen and which
/// mostly stays still while the pop-up shows. So once what lies under the last such sheet, the sheet included, has been
/// the same in two pictures in a row, it is drawn into a texture of the picture's size, and from then on that texture
/// is drawn in its place, once, until any of it changes. What changes in every picture is never kept, and costs only
/// the comparison. The texture's pixels are those that drawing it all would have made, so the picture stays the same.
/// Needs a current context for all its life.
class BackdropCache {
 public:
  BackdropCache();
  ~BackdropCache();

  /// What to do for a picture.
  struct Plan {
    /// The batches under the sheet, the sheet's own triangles last, as they were: to be drawn into the kept picture
    /// in this one. Empty when it is kept already, or is not to be.
    std::vector<Batch> under;
    /// The batch of the list that draws the kept picture in their place, if it does.
    std::optional<std::size_t> copyAt;
  };

  /// Before the triangles go to the driver, once what is hidden has been left out: from the batch `first` on, which is
  /// the first that can be seen, finds the last sheet, and where what lies under it is kept, or is to be kept from this
  /// picture on, puts the copy of the kept picture in the list in its place. What was left out is left out of the kept
  /// picture too, as what hides it lies over the copy as well while nothing under the sheet changes.
  Plan Prepare(DrawList& list, std::size_t first, Color background);
  /// Once the triangles are with the driver, draws what the plan keeps into the kept picture with `draw`, which is
  /// handed the area to clear and draw into, and leaves the framebuffer that was bound as it was.
  void Keep(const Plan& plan, const std::function<void(const Rect& area)>& draw);
  /// Binds the kept picture for a batch of the copy, and gives whether the batch is one.
  bool Bind(const Texture* texture) const;

 private:
  struct Target;

  void Forget();

  /// Stands for the kept picture in the list; its pixels are the driver's alone.
  class Picture final : public Texture {
   public:
    Pixels ReadPixels() const override { return {}; }
    bool NeedsMipmaps() const override { return false; }
  };

  Ref<Picture> picture = New<Picture>();
  std::unique_ptr<Target> target;
  /// What lay under the sheet in the last picture, and whether the kept picture shows that.
  std::optional<std::uint64_t> lastUnder;
  bool kept = false;
  /// Pictures in a row without a sheet; the texture is given back after a while of them.
  int withoutSheet = 0;
};

}  // namespace host
