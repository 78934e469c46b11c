/*
 * Fills and describes a profile's medals, and tracks which of them have been seen.
 */
#include "social/model/medal.h"

Medal::Medal(std::string name, std::string date, int week, std::string icon, std::string id)
    : BaseObject(std::move(id)), name(std::move(name)), date(std::move(date)), week(week), icon(std::move(icon)) {}

void Medal::Describe(Fields& fields) {
  BaseObject::Describe(fields);
  fields("name", name);
  fields("date", date);
  fields("week", week);
  fields("icon", icon);
  fields("seen", seen);
}

Medals::List Medals::getUnseen() const {
  // Erases from a copy, so the collection keeps its seen medals. The entries are shared, and
  // marking one changes it in both lists.
  List unseen = getCollection();
  std::erase_if(unseen, [](const Ref<Medal>& medal) { return medal->isSeen(); });
  return unseen;
}

Medals& Medals::seeAllMedals() {
  for (const Ref<Medal>& medal : *this) medal->see();
  return *this;
}
