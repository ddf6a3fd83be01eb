#pragma once

#include "platform/display/Geometry.h"

#include <QQuickWindow>

#include <memory>
#include <string_view>

class QQmlEngine;

/// For the platform's own source files and test fixtures only: no public header includes this one.
namespace platform {

class Stage;
class TouchRouter;

/// A Qt item that lies above the stage and has the keyboard.
class StageOverlay {
public:
    /// A frame is about to be drawn, and what the overlay belongs to may have moved.
    virtual void follow() = 0;

    /// The user has turned to something else.
    virtual void dismiss() = 0;

protected:
    ~StageOverlay() = default;
};

/// The stage's window: draws its tree, and passes the pointer, the back key and minimising on to it.
class StageWindow final : public QQuickWindow {
public:
    StageWindow(Stage& stage, TouchRouter& touches, PixelSize size, std::string_view title);
    ~StageWindow() override;

    /// Stage pixels to a logical pixel. It stays as it was when the window opened.
    [[nodiscard]] double pixelRatio() const { return _pixelRatio; }

    void requestFrame();
    [[nodiscard]] bool isFrameRequested() const { return _isFrameRequested; }

    /// There is one overlay at most: showing another dismisses it.
    void showOverlay(StageOverlay& overlay);
    void removeOverlay(const StageOverlay& overlay);

    /// Made on first use.
    [[nodiscard]] QQmlEngine& qmlEngine();

private:
    class Canvas;

    void keyPressEvent(QKeyEvent* event) override;
    void noteWindowState(Qt::WindowState state);

    /// False if there was none.
    bool dismissOverlay();

    Stage& _stage;
    TouchRouter& _touches;
    double _pixelRatio;
    bool _isFrameRequested = false;
    bool _isMinimised = false;
    StageOverlay* _overlay = nullptr;
    std::unique_ptr<QQmlEngine> _qmlEngine;
    std::unique_ptr<Canvas> _canvas;
};

}  // namespace platform
