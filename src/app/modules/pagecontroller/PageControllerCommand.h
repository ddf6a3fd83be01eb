#pragma once

#include "app/modules/pagecontroller/IPageControllerModel.h"
#include "app/modules/pagecontroller/PageEvent.h"
#include "platform/injection/Command.h"

namespace tessaro {

/// Turns "next", "back" and "start this route" into a page event. For a page event it moves the cursor and has the old
/// page destroyed, so it must be mapped ahead of the command that builds the new one.
class PageControllerCommand final : public platform::Command<PageEvent> {
public:
    explicit PageControllerCommand(IPageControllerModel& model) : _model(model) {}

    void execute(const PageEvent& event) override;

private:
    void goBack();
    void startRoute(std::string_view routeName);
    void leaveCurrentPageFor(const PageEvent& page);

    IPageControllerModel& _model;
};

}  // namespace tessaro
