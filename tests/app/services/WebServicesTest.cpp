/*
 * Runs the configuration loader and the picture uploader against a loopback peer and checks both
 * the requests they send and the events they raise. The test plays the server: it starts a call,
 * takes the request with receiveRequest(), responds, and then waits for the event. hear() routes
 * the chosen events into notices, which nextNotice() empties again. Timeouts follow a scheduler
 * that the test moves by hand, so no test waits for them in real time.
 */
#include "app/constants/TessaroCopyConstants.h"
#include "app/events/MaintenanceEvent.h"
#include "app/services/ConfigLoaderService.h"
#include "app/services/ImageUploaderService.h"
#include "app/settings/Settings.h"
#include "platform/display/Bitmap.h"
#include "support/platform/LoopbackPeer.h"
#include "support/platform/ManualScheduler.h"
#include "support/platform/WaitUntil.h"

#include <gmock/gmock.h>

namespace tessaro {
namespace {

using namespace testing;
using namespace std::chrono_literals;

struct WebServicesTest : Test, platform::Owner {
    // The addresses are static and outlive a test, so one that a document set earlier would
    // otherwise still be there.
    WebServicesTest() { TessaroCopyConstants::setAddresses({}); }

    template <class... Types>
    void hear(platform::EventDispatcher& service, Types... types) {
        (service.addEventListener(types, this, [this](const platform::Event& event) { heard(event); }), ...);
    }

    void heard(const platform::Event& event) {
        // Upload events are not maintenance events, so the cast gives null and the notice is the
        // bare type. A maintenance event gets its server message appended, as in
        // "downForMaintenanceSoon".
        const auto* outcome = event.as<MaintenanceEvent>();
        notices.push_back(std::string(event.type()) + (outcome != nullptr ? outcome->serverStatusMessage : ""));
    }

    std::string nextNotice() {
        EXPECT_TRUE(support::waitUntil([this] { return !notices.empty(); }));
        // Takes the whole list and leaves it empty. Since the list is printed as a whole, a
        // surplus notice that has already arrived makes the comparison with only() fail.
        return testing::PrintToString(std::exchange(notices, {}));
    }

    static std::string only(const std::string& notice) { return testing::PrintToString(std::vector{notice}); }

    // The order of these fields matters: settings needs the port of a running host, and http needs
    // the scheduler.
    support::LoopbackPeer host;
    Settings settings{.port = host.port()};
    support::ManualScheduler scheduler;
    platform::HttpClient http{scheduler};
    platform::Random random{1};
    std::vector<std::string> notices;
};

TEST_F(WebServicesTest, TheConfigurationDocumentDecidesTheOutcome) {
    // Status and message are trimmed, but case counts: "OK" is an error where "\n ok " passes. A
    // 503 means no internet even with a good document. The good case comes last because the link
    // is checked after the loop.
    const struct {
        std::string_view body;
        int status;
        std::string outcome;
    } cases[] = {
        {"<c><serverStatus>down</serverStatus><serverStatusMessage> Soon </serverStatusMessage></c>", 200,
         "downForMaintenanceSoon"},
        {"<c><serverStatus>OK</serverStatus></c>", 200, "genericError"},
        {"<c><serverStatus>ok", 200, "genericError"},
        {"", 200, "genericError"},
        {"<c><serverStatus>ok</serverStatus></c>", 503, "noInternet"},
        {"<c><serverStatus>\n ok </serverStatus><iTunesLink>https://example.com/app</iTunesLink></c>", 200,
         "serverIsOk"},
    };
    ConfigLoaderService config(http, settings);
    hear(config, MaintenanceEvent::SERVER_IS_OK, MaintenanceEvent::DOWN_FOR_MAINTENANCE, MaintenanceEvent::NO_INTERNET,
         MaintenanceEvent::GENERIC_ERROR);
    // One loader serves all the cases, so a failed load must leave it ready for the next.
    for (const auto& [body, status, outcome] : cases) {
        config.loadConfig();
        EXPECT_TRUE(config.isLoading());
        const auto request = host.receiveRequest();
        EXPECT_THAT(request.head, StartsWith("GET /config.php HTTP"));
        host.respond(request, body, status);

        EXPECT_EQ(nextNotice(), only(outcome)) << body;
        EXPECT_FALSE(config.isLoading());
        EXPECT_EQ(config.hasLoadedConfig(), outcome == "serverIsOk");
    }
    EXPECT_EQ(TessaroCopyConstants::ITUNES_LINK, "https://example.com/app");
}

TEST_F(WebServicesTest, ASilentHostIsGivenUpAfterFifteenSeconds) {
    ConfigLoaderService config(http, settings);
    hear(config, MaintenanceEvent::NO_INTERNET);
    config.loadConfig();
    // Taking the request first makes sure it is under way before the clock moves. The call must
    // survive 14,999 ms and end at 15,000.
    host.receiveRequest();

    scheduler.advance(14'999ms);
    EXPECT_THAT(notices, IsEmpty());
    scheduler.advance(1ms);
    EXPECT_THAT(notices, ElementsAre("noInternet"));
}

TEST_F(WebServicesTest, APictureIsUploadedAsAMultipartForm) {
    ImageUploaderService uploader(http, random, settings);
    hear(uploader, IImageUploaderService::COMPLETE, IImageUploaderService::FAILED);
    const platform::Bitmap picture(3, 2, 0x123456);

    uploader.uploadImage(picture, "token", "Gagné!", "1815");
    const auto first = host.receiveRequest();
    // Two dashes and a boundary of 32 letters make 34 characters. The header carries the boundary
    // without the dashes, hence substr(2) below.
    const std::string line = first.body.substr(0, 34);
    const auto part = [&](const std::string& name, const std::string& value) {
        return line + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value + "\r\n";
    };
    EXPECT_THAT(line, MatchesRegex("--[a-y]{32}"));
    EXPECT_THAT(first.head,
                AllOf(StartsWith("POST /facebookImage/uploadImage.php HTTP"), HasSubstr("Cache-Control: no-cache\r\n"),
                      HasSubstr("Content-Type: multipart/form-data; boundary=" + line.substr(2) + "\r\n")));
    // The comparison covers the exact bytes, including the order of the parts. The file part ends
    // with two line breaks where the text parts have one, and the closing line has none after its
    // dashes.
    EXPECT_EQ(first.body, part("tokenID", "token") + part("message", "Gagné!") + part("friendTagID", "1815") +
                              part("Filename", "imageBytes") + line +
                              "\r\nContent-Disposition: form-data; name=\"filedata\"; filename=\"imageBytes\""
                              "\r\nContent-Type: application/octet-stream\r\n\r\n" +
                              picture.encodePng() + "\r\n\r\n" + part("Upload", "Submit Query") + line + "--");

    // Starts while the first upload is still unanswered. The body opens with the same boundary
    // line, and the part for the friend is left out.
    uploader.uploadImage(picture, "token", "", "");
    const auto second = host.receiveRequest();
    EXPECT_THAT(second.body, AllOf(StartsWith(line), Not(HasSubstr("friendTagID"))));

    // The answers come in reverse order, so each must end its own upload. The content of a
    // successful reply does not matter: "whatever" counts as complete.
    host.respond(second, "", 500);
    EXPECT_EQ(nextNotice(), only("imageUploadFailed"));
    host.respond(first, "whatever");
    EXPECT_EQ(nextNotice(), only("imageUploadComplete"));
}

}  // namespace
}  // namespace tessaro
