/*
 * Turns an answered list of servers into JSON text and keeps it in the preferences. The lists that
 * NetworkManager already holds are not touched, so a new answer shows there only after InitServers
 * has run again.
 */
#include "net/loaders/server_list_loaders.h"

#include "domain/player_prefs.h"
#include "domain/servers/server_location.h"
#include "net/rest/api_rest.h"
#include "net/socket/socket_api.h"

void ServerListLoader::Load(const Ref<MRequest<ServerLocations>>& request, Setter store) {
  Send(request, [this, store](MRequest<ServerLocations>& answered) {
    const Ref<ServerLocations> list = answered.getParram();
    if (!list) return Fail();
    // Skipping the write keeps the text of an earlier answer instead of replacing it with an empty
    // one.
    if (!list->isNull()) {
      const std::string text = ServerLocationsNonGeneric(list->getCollection()).ToJson().Dump();
      (MPlayerPrefs::Instance().*store)(text);
    }
    CallDone();
  });
}

// The transports differ only in the request; the setter decides which of the two stored texts is
// replaced.
void SERVER_EVENT_GET_SERVERS_LIST::CallRest() { Load(ApiRest::getServerList(), &MPlayerPrefs::SetServersJson); }
void SERVER_EVENT_GET_SERVERS_LIST::CallServerOld() {
  Load(ApiServerOld::getServerList(), &MPlayerPrefs::SetServersJson);
}

void SERVER_EVENT_GET_SERVERS_LIST::CallServer() { Load(ApiServer::getServerList(), &MPlayerPrefs::SetServersJson); }

void SERVER_EVENT_GET_ALL_SERVERS_LIST::CallRest() {
  Load(ApiRest::getAllServerList(), &MPlayerPrefs::SetAllServersJson);
}

void SERVER_EVENT_GET_ALL_SERVERS_LIST::CallServerOld() {
  Load(ApiServerOld::getAllServerList(), &MPlayerPrefs::SetAllServersJson);
}

void SERVER_EVENT_GET_ALL_SERVERS_LIST::CallServer() {
  Load(ApiServer::getAllServerList(), &MPlayerPrefs::SetAllServersJson);
}
