#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessaro {

/// A key or a value of an analytics event, as the text that the service receives.
struct AnalyticsText {
    AnalyticsText(std::string text) : text(std::move(text)) {}
    AnalyticsText(const char* text) : text(text) {}
    AnalyticsText(bool flag) : text(flag ? "true" : "false") {}
    AnalyticsText(int number) : text(std::to_string(number)) {}

    std::string text;
};

/// Reports usage to the analytics service.
class IFlurryService {
public:
    enum class Session { Start, Defer };

    virtual ~IFlurryService() = default;

    /// Never fails: the app runs on without analytics.
    void init(Session session = Session::Start) { setUp(session); }

    virtual void startSession() = 0;

    /// `pairs` is key, value, key, value and so on. False where the device has no analytics.
    virtual bool logEvent(std::string_view name, const std::vector<AnalyticsText>& pairs) = 0;

    virtual void setUserID(const std::string& id) = 0;

private:
    virtual void setUp(Session session) = 0;
};

}  // namespace tessaro
