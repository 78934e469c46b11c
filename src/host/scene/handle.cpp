#include "host/scene/handle.h"

namespace host {
namespace {

struct SlotTable {
  /// Generations start at 1, so that an empty handle matches nothing.
  std::vector<std::uint32_t> generations{1};
  std::vector<std::uint32_t> vacant{0};
};

/// Never destroyed, as the game's statics hold handles until the very end of the process.
SlotTable& Table() {
  static SlotTable& table = *new SlotTable;
  return table;
}

}  // namespace

SceneObject::SceneObject() {
  SlotTable& table = Table();
  // A new slot is taken at once: a screen being built takes thousands.
  if (table.vacant.empty()) {
    slot = {std::uint32_t(table.generations.size()), 1};
    table.generations.push_back(1);
    slots::generations = table.generations.data();
    return;
  }
  slots::generations = table.generations.data();
  slot = {table.vacant.back(), table.generations[table.vacant.back()]};
  table.vacant.pop_back();
}

void SceneObject::Retire() {
  if (!slot.IsLive()) return;
  ++Table().generations[slot.index];
  Table().vacant.push_back(slot.index);
  ++slots::retired;
}

int SceneObject::LiveCount() { return int(Table().generations.size() - Table().vacant.size()); }

void ThrowDestroyed() { throw AbsentObjectError("A node or component was used that is missing or destroyed"); }

}  // namespace host
