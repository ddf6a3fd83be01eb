/*
 * Posts a picture through the uploader and anything else through the Facebook service. An upload
 * reports its outcome later as POST_COMPLETE or POST_FAILED, whereas the plain post dispatches no
 * outcome here.
 */
#include "app/commands/PostToFacebookCommand.h"

#include "app/constants/TessaroCopyConstants.h"

namespace tessaro {

void PostToFacebookCommand::execute(const FacebookPostEvent& event) {
    const std::string friendID = event.friendID.value_or("");
    if (!_facebook.userIsLoggedIn()) {
        finish(FacebookPostEvent::POST_FAILED);
    } else if (event.imageAsBitmapData) {
        detain();
        // Both listeners are added before the upload starts, so that even an immediate outcome is
        // heard.
        _uploader.addEventListener(IImageUploaderService::COMPLETE, this,
                                   [this] { finish(FacebookPostEvent::POST_COMPLETE); });
        _uploader.addEventListener(IImageUploaderService::FAILED, this,
                                   [this] { finish(FacebookPostEvent::POST_FAILED); });
        _uploader.uploadImage(*event.imageAsBitmapData, _facebook.tokenID(), event.message, friendID);
    } else {
        _facebook.post({
            .name = "Tessaro",
            .picture = TessaroCopyConstants::FACEBOOK_TESSARO_IMAGE,
            .link = TessaroCopyConstants::FACEBOOK_LINK,
            .caption = event.message,
            .description = event.description,
            .to = friendID,
        });
    }
}

void PostToFacebookCommand::finish(FacebookPostEvent::Type outcome) {
    // Also reached without a detain when the player is not logged in, so release must be harmless
    // then.
    release();
    dispatch(FacebookPostEvent(outcome));
}

}  // namespace tessaro
