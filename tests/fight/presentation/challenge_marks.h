// Reads a row of challenge boxes as the player would.
#pragma once

#include "support/node_contents.h"

/// One letter for each box: "v" for a tick, "x" for a cross and "." for none.
inline std::string MarksOf(host::Node& row) {
  std::string marks;
  for (const Ref<host::Node>& box : NodeAt(row, "grid").Children()) {
    const host::Node& mark = NodeAt(*box, "checkImg");
    const bool isShown = mark.Scale().x > 0;
    marks += !isShown ? '.' : SpriteOn(mark) == "Check_Mark" ? 'v' : 'x';
  }
  return marks;
}
