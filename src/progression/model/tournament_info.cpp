/*
 * Binds each belt's medal and tournament counts to their stored names, and maps a belt to a scroll
 * position through a table indexed by the belt's place in `CONSTANTS::BELTS`.
 */
#include "progression/model/tournament_info.h"

#include "domain/constants/constants.h"

namespace {

/// From the first belt up to the last but one, which is at the top.
constexpr std::array kScrollValues{7631, 6836, 5976, 5116, 4264, 3392, 2529, 1672, 790, 0};

// Index 3 gives 5116, or 5976 with one belt back. The first belt has none before it, so its index
// stays at 0 and both getters give 7631.
int ScrollValue(std::string_view belt, int beltsBack) {
  const int index = CONSTANTS::IndexOf(CONSTANTS::BELTS, belt);
  // A belt that is not found, or one past the table's ten entries, scrolls to the top.
  if (index < 0 || index >= std::ssize(kScrollValues)) return 0;
  return kScrollValues[std::max(index - beltsBack, 0)];
}

}  // namespace

void TournamentInfo::Describe(Fields& fields) {
  BaseObject::Describe(fields);
  fields("requiredMedals", requiredMedals);
  fields("bossTournaments", bossTournaments);
  fields("challengeTournaments", challengeTournaments);
  fields("normalTournaments", normalTournaments);
  fields("sdProgressTournaments", sdProgressTournaments);
  fields("survivalTournaments", survivalTournaments);
  fields("elementTournaments", elementTournaments);
  fields("goldenEndlessTournaments", goldenEndlessTournaments);
  fields("goldenProgressTournaments", goldenProgressTournaments);
  fields("tutorialTournaments", tutorialTournaments);
}

int TournamentsInfo::getScrollValue(std::string_view belt) { return ScrollValue(belt, 0); }

int TournamentsInfo::getScrollValuePrevious(std::string_view belt) { return ScrollValue(belt, 1); }
