/*
 * Ties the game record types to the names they are stored under, in the alias table it is given.
 * The record types, except MoveVO, also have an entry for a list of them.
 */
#include "app/bootstraps/BootstrapClassAliases.h"

#include "app/services/IPassAndPlayGamesService.h"
#include "platform/runtime/ClassAliases.h"

namespace tessaro {

BootstrapClassAliases::BootstrapClassAliases(platform::ClassAliases& aliases) {
    aliases.registerClassAlias<CardVO>("CardVO");
    // A list is a C++ type of its own, so the entry for CardVO does not cover it.
    aliases.registerClassAlias<CardList>("Vector.<CardVO>");
    aliases.registerClassAlias<RackVO>("RackVO");
    aliases.registerClassAlias<std::vector<RackVO>>("Vector.<RackVO>");
    aliases.registerClassAlias<HandVO>("HandVO");
    aliases.registerClassAlias<std::vector<HandVO>>("Vector.<HandVO>");
    aliases.registerClassAlias<MoveVO>("MoveVO");
    aliases.registerClassAlias<GameVO>("GameVO");
    aliases.registerClassAlias<GameList>("Vector.<GameVO>");
    aliases.registerClassAlias<PassAndPlayGameVO>("PassAndPlayGameVO");
    aliases.registerClassAlias<PassAndPlayGameList>("Vector.<PassAndPlayGameVO>");
}

}  // namespace tessaro
