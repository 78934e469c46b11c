/*
 * Builds small trees of boxes, lets a frame run and compares where the layouts put the children.
 * Layout happens during the frame, so a change to a tree can be judged only after the next call to
 * Frames. Positions are centres relative to the parent's centre, with y upwards, which is why a
 * 100 high child at the top of a 200 high parent is at 50. The later tests turn from single
 * layouts to how changes spread through nested ones, and to what must not be laid out again.
 */
#include "host/ui/layout.h"

#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include "host/ui/scroll_rect.h"
#include "support/engine_test.h"

namespace host {
namespace {

using testing::ElementsAre;

// A null parent makes a root. The reference is not an owner: the node lives in the scene until it
// is destroyed.
Node& Box(Node* parent, Vec2 size = {100, 100}) {
  Node& node = Node::Create("box", parent);
  node.Add<RectTransform>().SetSize(size);
  return node;
}

// A child whose layout has a minimum size to respect. Its rectangle starts at 100 by 100, so any
// other size afterwards is the layout's doing.
Node& Row(Node& parent, Vec2 minSize) {
  Node& node = Box(&parent);
  node.Add<LayoutElement>().SetMinSize(minSize);
  return node;
}

Vec2 SizeOf(const Node& node) { return node.Require<RectTransform>().Size(); }

// Drops z and keeps the order of the children, so expectations can be listed in the order the
// boxes were made.
std::vector<Vec2> ChildPositions(const Node& node) {
  std::vector<Vec2> positions;
  for (const Ref<Node>& child : node.Children()) positions.emplace_back(child->Position());
  return positions;
}

using Layout = EngineTest;

TEST_F(Layout, GridsPlaceThreeCellsAsTheirSettingsSay) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, as the lambdas in the table capture nothing.
    void (*setUp)(GridLayout&);
    std::vector<Vec2> expected;
  };
  // Cells are 100 by 100 unless set, so two columns fit the 200 wide holder. Padded by 10 on the
  // left only one fits: x is -100 + 10 + 50 = -40, and the top padding of -20 lifts the first to
  // 100 + 20 - 50 = 70. The rest follow 100 apart, out through the bottom.
  const Case cases[] = {
      {"as many columns as fit", [](GridLayout&) {}, {{-50, 50}, {50, 50}, {-50, -50}}},
      {"column by column",
       [](GridLayout& grid) { grid.SetStartAxis(Axis::Vertical); },
       {{-50, 50}, {-50, -50}, {50, 50}}},
      {"from the lower right",
       [](GridLayout& grid) { grid.SetStartCorner(GridCorner::LowerRight); },
       {{50, -50}, {-50, -50}, {50, 50}}},
      {"padded",
       [](GridLayout& grid) { grid.SetPadding({.left = 10, .top = -20}); },
       {{-40, 70}, {-40, -30}, {-40, -130}}},
      {"cells of no size",
       [](GridLayout& grid) {
         // Any number of columns would fit cells without width, so this case guards the division.
         // All three land on the upper left corner.
         grid.SetCellSize({0, 0});
       },
       {{-100, 100}, {-100, 100}, {-100, 100}}},
      {"centred on the columns in use, overlapping and overflowing",
       [](GridLayout& grid) {
         // Three cells going down twelve columns need one row, so each has a column of its own.
         // With spacing -10 they are 90 apart, and the 280 they cover is centred although the
         // holder is only 200 wide. The nine unused columns do not count.
         grid.SetColumnCount(12);
         grid.SetStartAxis(Axis::Vertical);
         grid.SetSpacing({-10, 0});
         grid.SetAlignment(Anchor::MiddleCenter);
       },
       {{-90, 0}, {0, 0}, {90, 0}}},
  };
  for (const Case& test : cases) {
    Node& holder = Box(nullptr, {200, 200});
    test.setUp(holder.Add<GridLayout>());
    // The boxes' own 7 by 7 must not matter, since a grid places by its cell size.
    for (int i = 0; i < 3; ++i) Box(&holder, {7, 7});
    Frames();
    EXPECT_EQ(ChildPositions(holder), test.expected) << test.name;
  }
}

TEST_F(Layout, AColumnAlignsWhatFitsAndHangsWhatDoesNotFromItsTop) {
  Node& column = Box(nullptr, {300, 400});
  auto& layout = column.Add<VerticalLayout>();
  layout.SetAlignment(Anchor::MiddleCenter);
  layout.SetExpandHeight(false);
  layout.SetSpacing(-10);
  Row(column, {50, 120});
  Row(column, {500, 120});
  Frames();
  // The rows take 120 + 120 - 10 = 230 of 400. Centred, they start at 115, which puts the centres
  // at 55 and -55.
  EXPECT_THAT(ChildPositions(column), ElementsAre(Vec2(0, 55), Vec2(0, -55)));
  EXPECT_EQ(SizeOf(column.Child(0)), Vec2(300, 120));
  // The narrower row is stretched to the column's 300, but none is pressed below its minimum, so
  // this one sticks out.
  EXPECT_EQ(SizeOf(column.Child(1)), Vec2(500, 120));

  column.Require<RectTransform>().SetSize({300, 100});
  Frames();
  // Now 230 is more than 100. Centring would give 55 and -55 again, but the rows start at the top
  // edge, 50, and run out below.
  EXPECT_THAT(ChildPositions(column), ElementsAre(Vec2(0, -10), Vec2(0, -120)));
}

TEST_F(Layout, ARowSharesOutItsSpareRoom) {
  Node& row = Box(nullptr, {400, 100});
  row.Add<HorizontalLayout>();
  Row(row, {200, 0});
  Box(&row);
  Frames();
  // Beyond the 200 the first asks for, 200 are spare and split evenly, giving widths of 300 and
  // 100. The second box has no minimum and counts as asking for nothing.
  EXPECT_THAT(ChildPositions(row), ElementsAre(Vec2(-50, 0), Vec2(150, 0)));
}

TEST_F(Layout, ScrollContentGrowsWithNestedLayoutsAndFollowsTheirChanges) {
  Node& view = Box(nullptr);
  Node& content = ScrollRect::Assemble(view).Content();
  view.Require<RectTransform>().SetSize({320, 600});
  content.Add<VerticalLayout>().SetSpacing(10);
  Node& section = Box(&content);
  section.Add<VerticalLayout>();
  Node& cards = Row(section, {0, 150});
  cards.Add<GridLayout>();
  for (int i = 0; i < 4; ++i) Box(&cards);
  const Node& last = Row(content, {0, 50});
  // An ignored child adds neither its height nor a gap.
  Row(content, {0, 999}).Require<LayoutElement>().SetIgnored(true);
  Frames();
  // Three cards fit in 320, so four need two rows, 200, which outdoes the minimum of 150. With the
  // gap of 10 and the last row's 50 that makes 260.
  EXPECT_EQ(SizeOf(content), Vec2(320, 260));
  // The content hangs from the top of the view, at 300, and the last row's centre is 260 - 25 =
  // 235 below that.
  EXPECT_EQ(last.WorldPosition(), Vec3(0, 300 - 235, 0));

  cards.Child(0).SetActive(false);
  Frames();
  // Three cards need a single row of 100, so the minimum of 150 holds again: 150 + 10 + 50.
  EXPECT_EQ(SizeOf(content).y, 210);
  section.Destroy();
  Frames();
  EXPECT_EQ(SizeOf(content).y, 50);
  // It is this component that sizes the content to its children. Without it another row leaves the
  // height as it was.
  content.Require<SizeFitter>().Destroy();
  Row(content, {0, 50});
  Frames();
  EXPECT_EQ(SizeOf(content).y, 50);
}

TEST_F(Layout, OnlyWhatChangedIsLaidOutAgain) {
  Node& holder = Box(nullptr);
  holder.Add<GridLayout>();
  Node& cell = Box(&holder);
  Node& inner = Box(&cell);
  Frames();
  // A grid laid out again would put the cell back at 0, 0, so the moved cell is the trace of
  // whether that happened. Neither moving it by hand nor resizing something inside it, where there
  // is no layout, may reach the grid.
  cell.SetPosition({5, 5, 0});
  inner.Require<RectTransform>().SetSize({1, 1});
  Frames();
  EXPECT_EQ(cell.Position(), Vec3(5, 5, 0));

  holder.SetActive(false);
  Box(&holder);
  Frames();
  holder.SetActive(true);
  Frames();
  // Becoming active does lay the grid out: the moved cell is back in place, and the box added
  // meanwhile is beneath it in the only column.
  EXPECT_THAT(ChildPositions(holder), ElementsAre(Vec2(0, 0), Vec2(0, -100)));
}

// Many nodes deep under groups within groups, changed in one frame in an order that passes from one branch to another,
// are laid out as those changed one a frame are: each change reaches up to the outermost group.
TEST_F(Layout, ManyNodesChangedAtOnceAreLaidOutAsThoseChangedOneAFrame) {
  const auto build = [&] {
    Node& column = Box(nullptr, {300, 100});
    column.Add<VerticalLayout>().SetSpacing(4);
    column.Add<SizeFitter>();
    std::vector<Node*> cells;
    for (int line = 0; line < 8; ++line) {
      Node& row = Row(column, {0, 10});
      row.Add<HorizontalLayout>().SetSpacing(2);
      for (int cell = 0; cell < 5; ++cell) {
        Node& box = Row(row, {5, 8});
        box.Add<VerticalLayout>();
        cells.push_back(&Row(box, {3, 4}));
      }
    }
    // Settles the tree first, so that what is measured later is the answer to changes and not the
    // first layout.
    Frames();
    return std::pair<Node*, std::vector<Node*>>(&column, cells);
  };
  const auto change = [](std::vector<Node*>& cells, bool frameEach, auto frames) {
    for (std::size_t k = 0; k < cells.size(); ++k) {
      // There are 80 cells, and 7 shares no factor with 80, so each is changed once. The order is
      // 0, 7, 14 and so on; even and odd indices belong to different trees, so each step also
      // crosses from one tree to the other.
      const std::size_t i = (k * 7) % cells.size();
      cells[i]->Require<LayoutElement>().SetMinSize({4.f + float(i % 3), 20.f + float(i % 11)});
      if (frameEach) frames();
    }
    frames();
  };
  // Two trees each way, whose cells are changed in turn, so that the changes of one frame reach two outermost groups.
  const auto twoTrees = [&] {
    auto [one, oneCells] = build();
    auto [other, otherCells] = build();
    std::vector<Node*> cells;
    for (std::size_t i = 0; i < oneCells.size(); ++i) cells.insert(cells.end(), {oneCells[i], otherCells[i]});
    return std::tuple(one, other, cells);
  };
  auto [atOnce, atOnceToo, atOnceCells] = twoTrees();
  auto [oneAFrame, oneAFrameToo, oneAFrameCells] = twoTrees();
  change(atOnceCells, false, [&] { Frames(); });
  change(oneAFrameCells, true, [&] { Frames(); });
  // A std::function, because the comparison calls itself for the children. A differing number of
  // children ends only that call, before it could index past the shorter list.
  const std::function<void(const Node&, const Node&)> same = [&](const Node& one, const Node& other) {
    EXPECT_EQ(SizeOf(one), SizeOf(other));
    EXPECT_EQ(one.Position(), other.Position());
    ASSERT_EQ(one.Children().size(), other.Children().size());
    for (std::size_t i = 0; i < one.Children().size(); ++i) same(*one.Children()[i], *other.Children()[i]);
  };
  same(*atOnce, *oneAFrame);
  same(*atOnceToo, *oneAFrameToo);
  // Each line grew to its tallest cell, and the column with them.
  EXPECT_GT(SizeOf(*atOnce).y, 8 * 25);
}

}  // namespace
}  // namespace host
