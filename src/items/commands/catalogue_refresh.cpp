/*
 * Passes the catalogue each command was built with straight to the matching refresh of the one
 * domain access instance.
 */
#include "items/commands/catalogue_refresh.h"

#include "domain/domain_access.h"

void EVENT_ABILITIES_REFRESH::ScriptedEvent() { MDomainAccess::Instance().refreshAbilityCatalogue(allAbilities); }

void EVENT_CHARACTERS_REFRESH::ScriptedEvent() { MDomainAccess::Instance().refreshCharacterCatalogue(allCharacters); }

void EVENT_SKINS_REFRESH::ScriptedEvent() { MDomainAccess::Instance().refreshSkinCatalogue(poolSkins); }
