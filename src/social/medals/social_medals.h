// A player's medals in pages of a three-column grid.
#pragma once

#include <vector>

#include "framework/view_kit.h"

class MSVContent;
class Medal;
class Medals;
class Player;

class PSocialMedals final : public AMPrefab<PSocialMedals> {
 public:
  using AMPrefab::AMPrefab;

  static constexpr int kPerPage = 15;

  /// The page shown, of the grid rendered last.
  static inline int currentPage = 0;

  PSocialMedals& SetSharedData(Ref<Player> owner, Ref<Medals> shown);
  /// Neither checks the bounds: the arrows are disabled at the ends.
  PSocialMedals& NextPage();
  PSocialMedals& PreviousPage();
  bool CurrentIsMax() const;
  bool CurrentIsMin() const { return currentPage == 0; }
  /// Fifteen medals already make a second, empty page.
  int ReturnMaxPage() const;
  /// Only for a player among the first three.
  Ref<PSocialMedals> CheckRank();

  const std::vector<Ref<MSVContent>>& Pages() const { return contents; }

 private:
  void RenderPipeline() override;
  Ref<MButton> AddMedalButton(const Ref<MSVContent>& page, Ref<Medal> medal);

  std::vector<Ref<MSVContent>> contents;
  std::vector<Ref<MButton>> medals;
  Ref<Player> player;
  Ref<Medals> playerMedals;
};
