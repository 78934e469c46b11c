/*
 * Lays out the rewards of an end screen as tiles in a grid, either the main prizes or a row of
 * particles. Rendering only creates the empty grid, and populating fills it from the list that was
 * set before. Particle tiles are queued by a delay that all rows share, and an elixir later raises
 * their counts in place. Populating adds to the tiles already there, so it is meant to run once
 * per rendering.
 */
#include "fight/end_screens/reward_groups.h"

#include "fight/end_screens/reward_tiles.h"
#include "framework/entities/scroll_content.h"
#include "framework/view_kit.h"
#include "shop/elixirs/offer_commands.h"

namespace {

constexpr float kCellSize = 150;

Ref<MSVContent> CreateGrid(const Ref<MEntity>& root, const char* name, int columns) {
  const Ref<MSVContent> grid = MFactory::CreateMSVContent(root, name, Layout::GRID, true, 0, 0);
  return grid->SetGridLayoutParams(kCellSize, kCellSize, 0, 0, Anchor::MiddleCenter).SetGridColumnCount(columns);
}

template <class Tile>
Ref<Tile> CreateTile(const Ref<MSVContent>& grid, const Ref<Reward>& reward, std::string name) {
  // The reward goes in before rendering, since the tiles build their picture and text from it.
  const auto tile = New<Tile>(MFactory::NULL_WORLD(grid));
  tile->SetSharedData(reward).Render().SetName(std::move(name));
  return tile;
}

}  // namespace

void PWSMainRewards::RenderPipeline() {
  content = CreateGrid(root, "content", 3);
  pMainRewards.clear();
}

PWSMainRewards& PWSMainRewards::Populate() {
  for (const Ref<Reward>& reward : rewards) {
    if (reward->isChest()) {
      pMainRewards.push_back(CreateTile<PWSChest>(content, reward, "Chest"));
    } else if (reward->isParticle()) {
      pMainRewards.push_back(CreateTile<PWSParticle>(content, reward, "Particle")->SetForKeys().Play());
    }
  }
  if (rewards.size() > 1) {
    content->SetGridLayoutParams(kCellSize, kCellSize, 220, 0, Anchor::MiddleCenter);
    // Overrides the position that the winning screen gave this group when it rendered it.
    SetPosition(-22, 22);
  }
  // This goes by the tiles created, not by the rewards, as some rewards get no tile.
  if (pMainRewards.size() > 1) FitFullRow();
  return *this;
}

void PWSMainRewards::FitFullRow() {
  // At the row's end a chest would hang over the edge of the screen.
  const Ref<PWSChest> chest = pMainRewards.front().As<PWSChest>();
  // A leading chest among three tiles moves from index 0 to 1, the middle. With two tiles it keeps
  // its place, and the row only shrinks. Two tiles without a leading chest stay as they are.
  const bool hasMiddle = pMainRewards.size() > 2;
  if (chest && hasMiddle) chest->Root()->SetHierarchyPosition(1);
  if (chest || hasMiddle) content->SetScale(0.8f).SetPosition(8, -28);
}

void PWSParticleRewards::RenderPipeline() {
  content = CreateGrid(root, "rewards", 6);
  pRewards.clear();
}

PWSParticleRewards& PWSParticleRewards::Populate() {
  for (const Ref<Reward>& reward : rewards) {
    pRewards.push_back(CreateTile<PWSParticle>(content, reward, "Reward: " + std::to_string(pRewards.size())));
  }
  for (const Ref<PWSParticle>& tile : pRewards) MCoroutine::Instance().Init(iPopIn(tile));
  if (!rewards.empty()) MCoroutine::Instance().Init(iMakeDoubleOffer());
  // The field is static and outlives this row, so without the reset the delays would keep growing
  // from one row to the next.
  timeSinceLastScaled = 1.3f;
  return *this;
}

Routine PWSParticleRewards::iPopIn(Ref<PWSParticle> tile) {
  // Starting from 1.2, three tiles would wait 1.5, 1.8 and 2.1 seconds.
  timeSinceLastScaled += 0.3f;
  co_await WaitSeconds(timeSinceLastScaled);
  if (tile) tile->Play();
}

Routine PWSParticleRewards::iMakeDoubleOffer() {
  co_await WaitSeconds(1.5f);
  New<EVENT_ELIXIR_MAKE_OFFER_DOUBLE>(*this, rewards)->Execute();
}

PWSParticleRewards& PWSParticleRewards::ElixirUpdate(const Ref<Elixir>& elixir, const Ref<BaseObject>& /*param*/) {
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    // The reward changes first, because the tile holds the same object and reads its new count
    // from it. Tile and reward share an index, so the row must have been populated, or `at`
    // throws.
    MultiplyWonParticles(rewards[i], elixir->getBonus());
    pRewards.at(i)->ElixirUpdate();
  }
  return *this;
}

PWSParticleRewards& PWSParticleRewards::UseElixir(const Ref<Elixir>& elixir) {
  elixir->useElixir();
  return *this;
}
