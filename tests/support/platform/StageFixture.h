#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/runtime/LinkOpener.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/SoundPlayer.h"
#include "support/platform/ManualScheduler.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace support {

class RecordingSoundPlayer final : public platform::SoundPlayer {
public:
    std::vector<std::string> played;

private:
    void start(std::string_view name) override { played.emplace_back(name); }
};

class RecordingLinkOpener final : public platform::LinkOpener {
public:
    std::vector<std::string> opened;

private:
    void launch(std::string_view url) override { opened.emplace_back(url); }
};

enum class Key { Enter, Backspace, Escape, Tab, Left, SelectAll, Copy, Paste };

/// An offscreen stage on the manual clock, worked as a user would: every touch and key goes through the window.
///
/// It knows nothing of the test framework, so that benchmarks can use it too. A test fixture derives from it or holds
/// one. Whatever cannot be done throws `std::runtime_error`, with the texts on the stage in the message.
class StageFixture {
public:
    static constexpr platform::PixelSize DESIGN_SIZE{640, 960};

    explicit StageFixture(platform::PixelSize size = DESIGN_SIZE);
    virtual ~StageFixture();

    /// Makes a view and puts it on the stage.
    template <class View, class... Arguments>
    std::shared_ptr<View> show(Arguments&&... arguments) {
        return stage.addNew<View>(std::forward<Arguments>(arguments)...);
    }

    // Time.

    void advance(platform::Milliseconds duration) { scheduler.advance(duration); }

    /// Lets fades and delays run out: moves the clock until nothing is scheduled, but by no more than `limit`, since a
    /// wheel or a turn clock never rests.
    void settle(platform::Milliseconds limit = std::chrono::seconds{3});

    // Finding. An object shows if it and its containers are visible and not fully transparent, even if scrolled out of
    // view or covered.

    /// What the text fields that show say, back to front, less the empty ones.
    [[nodiscard]] std::vector<std::string> visibleTexts() const;

    /// Whether a text field that shows says exactly `text`, or has `part` in it.
    [[nodiscard]] bool shows(std::string_view text) const;
    [[nodiscard]] bool showsPart(std::string_view part) const;

    /// The topmost object that shows and has this text or name; or null.
    [[nodiscard]] std::shared_ptr<platform::DisplayObject> find(std::string_view textOrName) const;

    /// Every `T` that shows, back to front: on the stage, or within one object.
    template <class T>
    [[nodiscard]] std::vector<std::shared_ptr<T>> findAll() const {
        return findAll<T>(stage);
    }

    template <class T>
    [[nodiscard]] static std::vector<std::shared_ptr<T>> findAll(const platform::DisplayObject& within) {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& object : shownObjects(within)) {
            if (auto typed = std::dynamic_pointer_cast<T>(object)) {
                found.push_back(std::move(typed));
            }
        }
        return found;
    }

    /// The topmost `T` that shows; or null.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> find() const {
        const auto all = findAll<T>();
        return all.empty() ? nullptr : all.back();
    }

    /// In stage coordinates.
    [[nodiscard]] platform::Point centreOf(const platform::DisplayObject& object) const;

    // Touching, in stage coordinates. These three take no time.

    /// What touches the screen: the mouse's button, or a finger on a touch screen.
    enum class Pointer { Mouse, Finger };
    Pointer pointer = Pointer::Mouse;

    void press(platform::Point point);
    void moveTo(platform::Point point);
    void release();

    /// Presses and releases, and then lets `TAP_TIME` pass, so that a button's delayed click has arrived. The touch
    /// goes to whatever lies on top at that point, which need not be the object named.
    static constexpr platform::Milliseconds TAP_TIME{100};
    void tap(platform::Point point);
    void tap(const platform::DisplayObject& object) { tap(centreOf(object)); }

    /// Throws if nothing has this text or name, or if it lies off the stage.
    void tap(std::string_view textOrName);

    void doubleTap(platform::Point point);

    /// Moves in even steps, one a frame, and releases while still moving.
    void drag(platform::Point from, platform::Point to, platform::Milliseconds duration = platform::Milliseconds{160});

    /// Positive notches scroll down.
    void turnWheel(platform::Point point, int notches);

    // The keyboard and the window.

    /// Types into the input that has the focus.
    void type(std::string_view text);
    void pressKey(Key key);

    void minimise();
    void restore();

    // The picture.

    /// Draws the frame that the stage has asked for, as the window would. False if it has asked for none.
    bool drawFrame();

    [[nodiscard]] platform::Bitmap screenshot();
    void saveScreenshot(const std::filesystem::path& pngFile);

    ManualScheduler scheduler;
    platform::Random random{1};
    RecordingSoundPlayer sounds;
    RecordingLinkOpener links;
    platform::Stage stage;

private:
    [[nodiscard]] static platform::Sprite::Children shownObjects(const platform::DisplayObject& within);

    platform::Point _pointerPosition;
};

}  // namespace support
