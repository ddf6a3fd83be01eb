/*
 * Prepares messages for the log by emptying the arguments that hold secrets while keeping their
 * number and order. An outgoing message is looked up by id in a table of secret positions, and
 * then each message, listed or not, is searched for a room's password attribute. A received frame
 * is taken apart, put through the same steps and written again as a frame.
 */
#include "syndar/hrx/LogForm.h"

#include "platform/runtime/Text.h"
#include "syndar/Tokens.h"
#include "syndar/hrx/Frame.h"
#include "syndar/hrx/HRX.h"

#include <algorithm>
#include <cstdint>

namespace syndar {

namespace {

// As an upper bound this means "to the end", because blank also stops at the size of the argument
// list.
constexpr std::size_t LAST = SIZE_MAX;

/// The arguments of one message, counted from 0, that are secret.
struct Secret {
    enum class Extent { WholeArgument, ValueAfterKey };

    std::string_view id;
    std::size_t first;
    std::size_t last;
    Extent extent = Extent::WholeArgument;
};

// A row gives the first and last secret position, both included. The lookup stops at the first row
// with a matching id, so a message needs all its secrets in one row.
constexpr Secret SECRETS[] = {
    {HRX::JOIN_ROOM, 1, 1},
    {HRX::CREATE_ACCOUNT, 1, 1},
    {HRX::REMOVE_ACCOUNT, 1, 1},
    {HRX::CHANGE_ACCOUNT_PASSWORD, 1, 2},
    {HRX::LOGIN, 1, 1},
    {HRX::REMOVE_ROOM, 1, 1},
    {HRX::GET_ROOM_SNAPSHOT, 2, 2},
    {HRX::OBSERVE_ROOM, 1, 1},
    {HRX::LOGOFF, 1, 1},
    {HRX::SEND_ROOMMODULE_MESSAGE, 2, LAST, Secret::Extent::ValueAfterKey},
    {HRX::SEND_SERVERMODULE_MESSAGE, 2, LAST, Secret::Extent::ValueAfterKey},
    {HRX::RECEIVE_MESSAGE, 4, LAST},
    {HRX::SERVER_HELLO, 1, 1},
    // These two quote other clients' messages, logins among them.
    {HRX::HRX_STATS_SNAPSHOT, 4, LAST},
    {HRX::PROCESSED_HRX_ADDED, 6, 6},
};

void blank(const Secret& secret, std::vector<Argument>& arguments) {
    for (std::size_t index = secret.first; index <= secret.last && index < arguments.size(); ++index) {
        const std::string_view text = arguments[index].text();
        if (secret.extent == Secret::Extent::WholeArgument) {
            arguments[index] = "";
        } else if (const auto separator = text.find(Tokens::RS); separator != text.npos) {
            // The key and its separator stay. The new argument copies the text before the
            // assignment replaces what the view points into.
            arguments[index] = text.substr(0, separator + Tokens::RS.size());
        }
    }
}

/// A room's password follows its attribute's name, as the next argument or as the next item of a list.
void blankPasswordAttribute(std::vector<Argument>& arguments) {
    bool followsName = false;
    for (auto& argument : arguments) {
        // The comparison sees the argument's text before it is emptied, so a password that equals
        // the attribute's name still causes the argument after it to be emptied.
        if (std::exchange(followsName, argument.text() == Tokens::PASSWORD_ATTR)) {
            argument = "";
        } else if (platform::contains(argument.text(), Tokens::PASSWORD_ATTR)) {
            auto items = platform::split(argument.text(), Tokens::RS);
            // Runs backwards so that an item is compared before it can be cleared. With N for the
            // name, the items N, N, x become N, empty, empty; forwards, clearing the second N
            // would leave x in place.
            for (std::size_t index = items.size() - 1; index > 0; --index) {
                if (items[index - 1] == Tokens::PASSWORD_ATTR) {
                    items[index].clear();
                }
            }
            argument = platform::join(items, Tokens::RS);
        }
    }
}

}  // namespace

std::vector<Argument> logFormOf(std::string_view id, std::vector<Argument> arguments) {
    if (const auto* secret = std::ranges::find(SECRETS, id, &Secret::id); secret != std::end(SECRETS)) {
        blank(*secret, arguments);
    }
    blankPasswordAttribute(arguments);
    return arguments;
}

std::string logFormOf(const platform::XmlElement& element) {
    if (!isFrame(element)) {
        return element.toString();
    }
    const std::string id = readFrameID(element);
    const auto arguments = readFrameArguments(element);
    // The strings become plain text arguments, so one that held markup is shown inside CDATA.
    return writeFrame(id, logFormOf(id, {arguments.begin(), arguments.end()}));
}

}  // namespace syndar
