#include "platform/injection/CommandMap.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

constexpr EventType<Event> GO{"go"};
constexpr EventType<Event> ANSWER{"answer"};

struct Journal {
    std::string text;
};

template <char MARK>
struct Write : Command<> {
    explicit Write(Journal& journal) : journal(journal) {}
    void execute(const Event&) override { journal.text += MARK; }

    Journal& journal;
};

struct Remap : Command<> {
    void execute(const Event&) override {
        commandMap().unmapEvent<Remap>(GO);
        commandMap().unmapEvent<Write<'a'>>(GO);
        commandMap().mapEvent<Write<'c'>>(GO);
    }
};

struct Repeat : Write<'r'> {
    using Write::Write;
    void execute(const Event& event) override {
        Write::execute(event);
        dispatch(event);
    }
};

struct Wait : Write<'w'> {
    using Write::Write;
    ~Wait() override { journal.text += '~'; }

    void execute(const Event&) override {
        detain();
        eventBus().addEventListener(ANSWER, this, &Wait::onAnswer);
    }

    void onAnswer(const Event& event) {
        release();
        Write::execute(event);
    }
};

class CommandMapTest : public testing::Test {
protected:
    CommandMapTest() { injector.mapValue<Journal>(journal); }

    void send(EventType<Event> type) { bus.dispatchEvent(Event(type)); }

    Journal journal;
    EventDispatcher bus;
    Injector injector;
    CommandMap commands{bus, injector};
};

TEST_F(CommandMapTest, AMappingMayChangeDuringItsOwnEvent) {
    commands.mapEvent<Remap>(GO);
    commands.mapEvent<Write<'a'>>(GO);
    commands.mapEvent<Write<'b'>>(GO);
    commands.mapEvent<Write<'b'>>(GO);
    send(GO);
    send(GO);
    EXPECT_EQ(journal.text, "bbc");
}

TEST_F(CommandMapTest, AOneShotCommandRunsOnceEvenIfItSendsItsOwnEvent) {
    commands.mapEvent<Repeat>(GO, CommandMap::Runs::Once);
    send(GO);
    send(GO);
    EXPECT_EQ(journal.text, "r");
}

TEST_F(CommandMapTest, ACommandThatLetsItselfGoLivesUntilItReturns) {
    commands.mapEvent<Wait>(GO);
    send(GO);
    EXPECT_EQ(journal.text, "");
    send(ANSWER);
    send(ANSWER);
    EXPECT_EQ(journal.text, "w~");
}

TEST_F(CommandMapTest, ALaterCommandSeesABindingChangedDuringTheEvent) {
    Journal other;
    const auto rebinding = bus.subscribe(GO, [&] { injector.mapValue<Journal>(other); });
    commands.mapEvent<Write<'a'>>(GO);
    send(GO);
    EXPECT_EQ(other.text + "|" + journal.text, "a|");
}

TEST(Injector, BuildsASingletonOnceAndEndsItBeforeWhatItUses) {
    struct Writer {
        explicit Writer(Journal& journal) : journal(journal) { journal.text += '+'; }
        ~Writer() { journal.text += '-'; }
        Journal& journal;
    };
    Injector injector;
    injector.mapSingleton<Writer>();
    EXPECT_THROW(std::ignore = injector.get<Writer>(), std::logic_error);

    injector.mapSingleton<Journal>();
    EXPECT_EQ(&injector.get<Writer>(), &injector.get<Writer>());
    EXPECT_EQ(injector.get<Journal>().text, "+");
}

}  // namespace
}  // namespace platform
