#pragma once

#include "app/events/FacebookPostEvent.h"
#include "app/services/IFacebookService.h"
#include "app/services/IImageUploaderService.h"
#include "platform/injection/Command.h"

namespace tessaro {

/// Posts to Facebook: a picture by way of the publisher's web host, anything else through the feed dialog.
class PostToFacebookCommand final : public platform::Command<FacebookPostEvent> {
public:
    PostToFacebookCommand(IFacebookService& facebook, IImageUploaderService& uploader)
        : _facebook(facebook), _uploader(uploader) {}

    void execute(const FacebookPostEvent& event) override;

private:
    void finish(FacebookPostEvent::Type outcome);

    IFacebookService& _facebook;
    IImageUploaderService& _uploader;
};

}  // namespace tessaro
