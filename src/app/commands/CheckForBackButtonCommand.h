#pragma once

#include "app/modules/pagecontroller/IPageControllerModel.h"
#include "platform/injection/Command.h"

namespace tessaro {

/// Turns the back key into a step back. On the game page it leaves the game first, as the page's own Back does.
class CheckForBackButtonCommand final : public platform::Command<> {
public:
    explicit CheckForBackButtonCommand(IPageControllerModel& pages) : _pages(pages) {}

    void execute(const platform::Event& event) override;

private:
    IPageControllerModel& _pages;
};

}  // namespace tessaro
