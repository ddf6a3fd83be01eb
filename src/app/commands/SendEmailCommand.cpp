/*
 * Mails an invitation from a fixed sender address. The player's name appears only in the text,
 * taken from the event or, if empty there, from the stored username.
 */
#include "app/commands/SendEmailCommand.h"

#include "app/constants/TessaroCopyConstants.h"

namespace tessaro {

void SendEmailCommand::execute(const SendTessaroEmailEvent& event) {
    const std::string senderName = event.from.empty() ? _userDetails.username().value_or("") : event.from;
    _service.sendEmail(event.to, TessaroCopyConstants::INVITE_EMAIL_FROM, TessaroCopyConstants::INVITE_EMAIL_SUBJECT,
                       TessaroCopyConstants::inviteEmailFrom(senderName));
}

}  // namespace tessaro
