#pragma once

#include "app/services/IUserDetailsService.h"
#include "platform/injection/Command.h"

namespace tessaro {

/// Forgets the stored details after the server has refused them.
class LogOutAndClearLocalDataCommand final : public platform::Command<> {
public:
    explicit LogOutAndClearLocalDataCommand(IUserDetailsService& userDetails) : _userDetails(userDetails) {}

    void execute(const platform::Event& /*event*/) override { _userDetails.reset(); }

private:
    IUserDetailsService& _userDetails;
};

}  // namespace tessaro
