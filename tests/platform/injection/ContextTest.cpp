#include "platform/injection/Context.h"

#include "support/platform/StageFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr EventType<Event> WISH{"wish"};
constexpr EventType<Event> CLOSE{"close"};

struct Journal : std::vector<std::string> {};

struct Page : Sprite {
    explicit Page(Journal& journal) {
        addEventListener(ADDED_TO_STAGE, this, [&journal] { journal.emplace_back("arrived"); });
        addEventListener(ADDED_TO_STAGE, this, [this] { dispatchEvent(Event(WISH)); });
    }
};

struct SpecialPage : Page {
    using Page::Page;
};

class PageMediator final : public Mediator<Page> {
public:
    explicit PageMediator(Journal& journal) : _journal(journal) {}

    void onRegister() override {
        _journal.emplace_back("registered");
        addViewListener(WISH, &PageMediator::passOn);
        addViewListener(WISH, &PageMediator::passOn);
        addContextListener(CLOSE, &PageMediator::close, 1);
    }

    void onRemove() override { _journal.emplace_back("removed"); }

private:
    void passOn(const Event& event) { dispatch(event); }

    void close() {
        view().dispose();
        _journal.emplace_back(view().stage() == nullptr ? "closed" : "still open");
    }

    Journal& _journal;
};

struct Contexts : testing::Test, support::StageFixture {
    Contexts() {
        context.injector().mapValue<Journal>(journal);
        context.mediatorMap().mapView<Page, PageMediator>();
        for (const auto type : {WISH, CLOSE, Context::STARTUP_COMPLETE, Stage::DEACTIVATE, Stage::BACK_KEY}) {
            context.eventBus().addEventListener(
                type, &context, [this](const Event& event) { journal.push_back("bus " + std::string(event.type())); });
        }
    }

    Journal journal;
    Context context{stage};
};

TEST_F(Contexts, AMediatorIsThereBeforeItsViewActsAndGoesWithIt) {
    const auto page = show<Sprite>()->addNew<Page>(journal);
    EXPECT_THAT(std::exchange(journal, {}), ElementsAre("registered", "arrived", "bus wish"));

    stage.addChild(page);
    EXPECT_THAT(std::exchange(journal, {}), ElementsAre("removed", "registered", "arrived", "bus wish"));

    stage.removeChildren();
    page->dispatchEvent(Event(WISH));
    EXPECT_THAT(journal, ElementsAre("removed"));
}

TEST_F(Contexts, AMediatorMayTearDownItsOwnView) {
    const std::weak_ptr<Page> page = show<Page>(journal);
    journal.clear();
    context.eventBus().dispatchEvent(Event(CLOSE));

    EXPECT_THAT(journal, ElementsAre("removed", "closed", "bus close"));
    EXPECT_TRUE(page.expired());
}

TEST_F(Contexts, OnlyTheMappedClassItselfGetsAMediator) {
    show<SpecialPage>(journal);
    context.mediatorMap().unmapView<Page>();
    show<Page>(journal);
    EXPECT_THAT(journal, ElementsAre("arrived", "arrived"));
}

TEST_F(Contexts, TheBusHearsOfStartUpAndOfTheWindow) {
    EXPECT_THAT(journal, IsEmpty());
    context.startup();
    pressKey(support::Key::Escape);
    minimise();
    EXPECT_THAT(journal, ElementsAre("bus startupComplete", "bus backKey", "bus deactivate"));
}

}  // namespace
}  // namespace platform
