/*
 * Builds the texts that depend on the publisher's addresses and keeps them in static strings.
 * Defaults go in before main, setAddresses rebuilds the whole set, and setStoreLink then completes
 * the invitation. The name of the inviting player is filled in last, on a copy made for each call.
 */
#include "app/constants/TessaroCopyConstants.h"
#include "platform/runtime/Text.h"

namespace tessaro {
namespace {

using platform::escapeMarkup;

constexpr std::string_view USERNAME_PLACEHOLDER = "__USERNAME__";
constexpr std::string_view STORE_LINK_PLACEHOLDER = "__ITUNES_LINK__";

// Two kinds of placeholder stand here. Those in braces are filled by invitation as soon as the
// addresses are known, and those in double underscores stay in the text until the store link and
// the user name arrive.
constexpr auto INVITATION = R"(<style>
@font-face { font-family: gothamRounded; src: url("{host}/tessaro/gothamRounded.OTF"); font-weight: normal; }
body { background: #666666 url("{host}/tessaro/bg.png"); }
h1, p { font-family: gothamRounded, Verdana, Arial; color: #ffffff; }
</style>
<div style="margin-left: 5%; margin-right: 5%; text-align: center;">
<img src="{host}/tessaro/tessaroLogo2.png" alt="Tessaro">
</div>
<div style="margin-left: 5%;">
<h1>Come and play Tessaro!</h1>
<p>You have been challanged to a game of Tessaro by __USERNAME__!<br>
Download the app for free now from the appStore and start playing today!<br></p>
<p>Check out the website at <a href="{website}">{websiteName}</a></p>
<p>If you have any queries please <a href="{host}/contact.html">contact us.</a></p>
<div><a href="__ITUNES_LINK__"><img src="{host}/tessaro/appstore.png" alt="Available on the appStore"></a></div>
</div>)";

/// The website as people write it, without its scheme.
std::string websiteName(const PublisherAddresses& addresses) {
    // An address without "://" comes back whole, as the only piece of the split.
    return platform::split(addresses.websiteUrl, "://").back();
}

std::string invitation(const PublisherAddresses& addresses) {
    auto html = platform::replaceAll(INVITATION, "{host}", escapeMarkup(addresses.webHostUrl));
    // The closing brace is part of the search text, so this does not touch "{websiteName}", which
    // gets its own value next.
    html = platform::replaceAll(html, "{website}", escapeMarkup(addresses.websiteUrl));
    return platform::replaceAll(html, "{websiteName}", escapeMarkup(websiteName(addresses)));
}

std::string helpText(const PublisherAddresses& addresses) {
    const auto link = [](std::string_view address) {
        // The colour ends by opening a white font tag, not by closing the blue one, as in the
        // texts of TessaroCopyConstants.cpp.
        return "<font color='#6DC5E6'>" + escapeMarkup(address) + "<font color='#ffffff'>";
    };
    return "Not sure what a button does? The Buttons Guide on the main menu names them all.\n\n"
           "We would love to hear what you think of Tessaro. Visit our website or send us an email:\n" +
           link(websiteName(addresses)) + "\n" + link(addresses.supportEmail);
}

/// Puts `value` in as text, whatever markup or placeholders it holds.
std::string fillIn(std::string html, std::string_view placeholder, std::string_view value) {
    // Replaces the first occurrence only, and returns the text unchanged if there is none.
    if (const auto position = html.find(placeholder); position != std::string::npos) {
        html.replace(position, placeholder.size(), escapeMarkup(value));
    }
    return html;
}

}  // namespace

std::string TessaroCopyConstants::TESSARO_WEBSITE_URL;
std::string TessaroCopyConstants::SUPPORT_EMAIL;
std::string TessaroCopyConstants::FEEDBACK_EMAIL;
std::string TessaroCopyConstants::FACEBOOK_TESSARO_IMAGE;
std::string TessaroCopyConstants::FACEBOOK_LINK;
std::string TessaroCopyConstants::INVITE_EMAIL_FROM;
std::string TessaroCopyConstants::ITUNES_LINK;
std::string TessaroCopyConstants::INVITE_EMAIL_COPY;
std::string TessaroCopyConstants::ABOUT_TESSARO_PANEL_CONTENT_7;

namespace {

/// Gives the texts above their defaults before `main` runs.
const struct DefaultAddresses {
    // This object must stay below the strings it fills. Statics in one source file are initialised
    // in the order of their definitions, so above them it would assign to strings that do not
    // exist yet.
    DefaultAddresses() { TessaroCopyConstants::setAddresses({}); }
} DEFAULT_ADDRESSES;

}  // namespace

// Call this before setStoreLink: it clears the link and builds the invitation anew, with the
// link's placeholder back in place.
void TessaroCopyConstants::setAddresses(const PublisherAddresses& addresses) {
    TESSARO_WEBSITE_URL = addresses.websiteUrl;
    SUPPORT_EMAIL = addresses.supportEmail;
    FEEDBACK_EMAIL = "mailto:" + addresses.supportEmail + "?Subject=Tessaro%20feedback";
    FACEBOOK_TESSARO_IMAGE = addresses.webHostUrl + "/facebookImage/postImage.png";
    FACEBOOK_LINK = addresses.webHostUrl + "/tessaro/iphone-app.html";
    INVITE_EMAIL_FROM = addresses.supportEmail;
    ITUNES_LINK.clear();
    INVITE_EMAIL_COPY = invitation(addresses);
    ABOUT_TESSARO_PANEL_CONTENT_7 = helpText(addresses);
}

void TessaroCopyConstants::setStoreLink(std::string_view link) {
    ITUNES_LINK = link;
    // This uses up the placeholder in the shared invitation. Only setAddresses puts it back.
    INVITE_EMAIL_COPY = fillIn(INVITE_EMAIL_COPY, STORE_LINK_PLACEHOLDER, link);
}

// fillIn takes the invitation by value, so the shared text keeps its name placeholder for the next
// player.
std::string TessaroCopyConstants::inviteEmailFrom(std::string_view userName) {
    return fillIn(INVITE_EMAIL_COPY, USERNAME_PLACEHOLDER, userName);
}

}  // namespace tessaro
