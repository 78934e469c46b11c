#include "net/loaders/server_list_loaders.h"

#include "domain/player_prefs.h"
#include "net/rest/api_rest.h"
#include "net/servers/server_location.h"

namespace {

std::optional<std::string> StoredForm(const Ref<ServerLocations>& list) {
  if (!list || list->isNull()) return std::nullopt;
  return ServerLocationsNonGeneric(list->getCollection()).ToJson().Dump();
}

}  // namespace

void SERVER_EVENT_GET_SERVERS_LIST::CallRest() {
  Send(ApiRest::getServerList(), [this](auto& request) {
    if (!request.hasParram()) return Fail();
    if (const auto text = StoredForm(request.getParram())) MPlayerPrefs::Instance().SetServersJson(*text);
    CallDone();
  });
}

void SERVER_EVENT_GET_ALL_SERVERS_LIST::CallRest() {
  Send(ApiRest::getAllServerList(), [this](auto& request) {
    if (!request.hasParram()) return Fail();
    if (const auto text = StoredForm(request.getParram())) MPlayerPrefs::Instance().SetAllServersJson(*text);
    CallDone();
  });
}
