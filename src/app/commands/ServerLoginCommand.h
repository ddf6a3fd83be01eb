/*
 * Turns a login event into calls on the connection service and keeps the stored user details in
 * step with them. A refused Facebook login goes on to create an account from the details saved
 * when the attempt began. That wait, and the notice of a login elsewhere, detain the command until
 * one of the events given to releaseOn arrives or the account is refused. The other paths finish
 * within execute.
 */
#pragma once

#include "app/commands/RunTimeMappings.h"
#include "app/events/LoginEvent.h"
#include "app/factories/IUITextureFactory.h"
#include "app/models/ICurrentGameModel.h"
#include "app/models/IScaleFactorModel.h"
#include "app/modules/pagecontroller/IPageControllerModel.h"
#include "app/services/IFacebookService.h"
#include "app/services/IServerConnectionService.h"
#include "app/services/IUserDetailsService.h"
#include "platform/display/Sprite.h"
#include "platform/injection/Command.h"
#include "platform/injection/MediatorMap.h"

#include <string>

namespace tessaro {

/// Carries the e-mail check, both kinds of login, the logout, and the notice of a login on another device.
class ServerLoginCommand final : public platform::Command<LoginEvent> {
public:
    ServerLoginCommand(IServerConnectionService& service, IUserDetailsService& userDetails, IFacebookService& facebook,
                       ICurrentGameModel& currentGame, IPageControllerModel& pages, RunTimeMappings& mappings,
                       IScaleFactorModel& metrics, IUITextureFactory& uiFactory, platform::Sprite& root,
                       platform::MediatorMap& mediatorMap)
        : _service(service),
          _userDetails(userDetails),
          _facebook(facebook),
          _currentGame(currentGame),
          _pages(pages),
          _mappings(mappings),
          _metrics(metrics),
          _uiFactory(uiFactory),
          _root(root),
          _mediatorMap(mediatorMap) {}

    void execute(const LoginEvent& event) override;

private:
    void checkEmail(const std::string& emailAddress);
    void logInWithFacebook(const LoginEvent& attempt);
    // Stops the refusal from reaching later listeners and drops its own listener first, so that a
    // second refusal does not ask for another account.
    void createFacebookAccount(const LoginEvent& refusal);
    void onFacebookAccountRefused();
    // The service call needs the stored ID and password, so the details are reset only after it.
    void logOut();
    void onLoggedInElsewhere();
    void showLoggedInElsewherePanel();
    void startLoginRoute();

    // Adds one listener for each type given, and each of them releases the command.
    template <class... EventClasses>
    void releaseOn(platform::EventType<EventClasses>... types) {
        (eventBus().addEventListener(types, this, [this] { release(); }), ...);
    }

    IServerConnectionService& _service;
    IUserDetailsService& _userDetails;
    IFacebookService& _facebook;
    ICurrentGameModel& _currentGame;
    IPageControllerModel& _pages;
    RunTimeMappings& _mappings;
    IScaleFactorModel& _metrics;
    IUITextureFactory& _uiFactory;
    platform::Sprite& _root;
    platform::MediatorMap& _mediatorMap;
};

}  // namespace tessaro
