// The request texts of the two socket transports, field by field.
#include <gmock/gmock.h>

#include "chests/model/reward.h"
#include "domain/player_prefs.h"
#include "net/socket/socket_api.h"
#include "support/net_test.h"

namespace {

// The cast holds only for requests made by ApiServerOld; those of ApiServer are read with Text
// below.
template <class T>
std::string Line(const Ref<MRequest<T>>& request) {
  return request.template To<MLineRequest<T>>()->Line();
}

template <class T>
std::string Text(const Ref<MRequest<T>>& request) {
  return request.template To<MServerRequest<T>>()->Text();
}

// The player ID is set before a test makes its first request, which is where the "p1" in the
// expected texts comes from.
class SocketApiTest : public NetTest {
 protected:
  SocketApiTest() { MPlayerPrefs::Instance().SetPlayerID("p1"); }
};

TEST_F(SocketApiTest, LinesCarryTheFieldsOfTheirCommandsInOrder) {
  // The null entry is skipped without leaving a gap, so the list is written as "spark-3/drop-5";
  // an empty list leaves its field empty but keeps the semicolon before it.
  const ListOf<Reward> won = {New<Reward>("spark", 3), nullptr, New<Reward>("drop", 5)};
  // Fields are separated by semicolons and lines by line breaks, so each of these characters in a
  // username becomes a space: "Kai;x\ny\rz" is sent as "Kai x y z" and cannot add a field or a
  // line. The number given to acceptItem joins the command itself, as in ACCEPTITEM2.
  const std::pair<std::string, std::string> lines[] = {
      {Line(ApiServerOld::getAllAbilities("green")), "GETALLABILITIES;cba;green;p1"},
      {Line(ApiServerOld::getAllSkins("green")), "GETALLSKINS;cbs;green;p1"},
      {Line(ApiServerOld::getAllCharacters("green")), "GETALLCHARACTERS;cbc;green;p1"},
      {Line(ApiServerOld::getPlayerMedals("p9")), "GETMYMEDALS;medals;p9"},
      {Line(ApiServerOld::getTutorialFightAi(true)), "GETTUTORIALFIGHTAI;ai;boss_tutorial"},
      {Line(ApiServerOld::getTutorialFightAi(false)), "GETTUTORIALFIGHTAI;ai;tutorial"},
      {Line(ApiServerOld::getAllBelts()), "GETALLBELTS;skins"},
      {Line(ApiServerOld::getRankResetDate()), "GETRANKRESETDATE;string"},
      {Line(ApiServerOld::acceptItem("slot1", 2)), "ACCEPTITEM2;reward;p1;slot1"},
      {Line(ApiServerOld::useWinBonusElixir("el", won)), "ACTIVATEELIXIR;bool;p1;el;spark-3/drop-5"},
      {Line(ApiServerOld::useWinBonusElixir("el", {})), "ACTIVATEELIXIR;bool;p1;el;"},
      {Line(ApiServerOld::useLoseElixir("el", "t1", 4, "green")), "ACTIVATEELIXIR;bool;p1;el;t1-4-green"},
      {Line(ApiServerOld::saveProgress("3", "t1", true, "green")), "SAVEPROGRESSS;bool;p1;3;t1;true;green"},
      {Line(ApiServerOld::challengeFriend("f", "k", "5")), "CHALANGEFRIEND;bool;p1;f;k;5"},
      {Line(ApiServerOld::usernameExists("Kai;x\ny\rz")), "USERNAMEEXISTS;bool;Kai x y z"},
      {Line(ApiServerOld::getMyNotifications()), "GETNOTIFICATIONS;notifications;p1"},
      {Line(ApiServerOld::complitedTutorial("s")), "TUTORIALCOMPLETED;bool;p1;s"},
      {Text(ApiServer::getAllBelts()), "GETALLBELTS"},
      {Text(ApiServer::enchantBlock()), "ENCHANTBLOCK;bool;p1"},
      {Text(ApiServer::endMyPlayer()), "END;end;p1"},
  };
  for (const auto& [made, expected] : lines) EXPECT_EQ(made, expected);
  // The number belongs to the request's name as well, not just to its line.
  EXPECT_EQ(ApiServerOld::acceptItem("slot1", 2).To<MLineRequest<Reward>>()->Name(), "ACCEPTITEM2");
}

}  // namespace
