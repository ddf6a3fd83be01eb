/*
 * Connects a Qt Quick window with the stage. One item fills the window: it turns pointer and wheel
 * events into stage coordinates for the touch router, and paints the display tree through a
 * `SceneNode`. Frames are drawn on request, and requests made before the next paint merge into
 * one. The window itself handles the back key, minimising and the single overlay, which is
 * dismissed by a press or by the back key.
 */
#include "platform/display/StageWindow.h"

#include "platform/display/QtGraphics.h"
#include "platform/display/SceneNode.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchRouter.h"
#include "platform/runtime/QtText.h"

#include <QQmlEngine>
#include <QQuickItem>

#include <utility>

namespace platform {

/// The one item that fills the window.
class StageWindow::Canvas final : public QQuickItem {
public:
    explicit Canvas(StageWindow& window) : _window(window) {
        // Without this flag Qt never calls `updatePaintNode`.
        setFlag(ItemHasContents);
        setAcceptedMouseButtons(Qt::LeftButton);
        setSize(window.size());
        setParentItem(window.contentItem());
    }

private:
    /// In logical pixels.
    static constexpr double WHEEL_NOTCH = 72;

    // Qt polishes items before it synchronises the scene graph, so the overlay has moved by the
    // time the tree is read.
    void updatePolish() override {
        if (_window._overlay != nullptr) {
            _window._overlay->follow();
        }
    }

    // `oldNode` is null the first time and whenever the scene graph has been thrown away; the
    // branches are then built from nothing. Qt holds the GUI thread during this call, so the stage
    // can be read here.
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* /*data*/) override {
        auto* scene = static_cast<SceneNode*>(oldNode);
        if (scene == nullptr) {
            // The scene graph takes it over.
            scene = std::make_unique<SceneNode>(_window).release();
            // The tree is in device pixels and the item in logical ones: at a ratio of 2, 800
            // stage pixels take up 400.
            scene->setMatrix(toQt(Matrix::scaling(1 / _window._pixelRatio, 1 / _window._pixelRatio)));
        }
        const Stage& stage = _window._stage;
        scene->update(listWhatShows(stage, {}, stage.area()), stage.area());
        // From here on a change asks for another frame; earlier ones are in the list just drawn.
        _window._isFrameRequested = false;
        return scene;
    }

    void mousePressEvent(QMouseEvent* event) override {
        _window.dismissOverlay();
        _window._touches.begin(onStage(event->position()));
    }

    void mouseMoveEvent(QMouseEvent* event) override { _window._touches.move(onStage(event->position())); }
    void mouseReleaseEvent(QMouseEvent* event) override { _window._touches.end(onStage(event->position())); }
    void mouseUngrabEvent() override { _window._touches.cancel(); }

    /// Its second press has already arrived as a press.
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }

    void wheelEvent(QWheelEvent* event) override {
        // Pixel deltas are taken as they come. Otherwise a notch of 120 becomes 72 logical pixels,
        // which is 108 on the stage at a ratio of 1.5. The sign is turned round for the router.
        const QPointF turned = event->pixelDelta().isNull()
                                   ? QPointF(event->angleDelta()) * WHEEL_NOTCH / QWheelEvent::DefaultDeltasPerStep
                                   : QPointF(event->pixelDelta());
        _window._touches.turnWheel(onStage(event->position()), onStage(-turned));
    }

    [[nodiscard]] Point onStage(QPointF point) const { return Point{point.x(), point.y()} * _window._pixelRatio; }

    StageWindow& _window;
};

StageWindow::StageWindow(Stage& stage, TouchRouter& touches, PixelSize size, std::string_view title)
    : _stage(stage), _touches(touches), _pixelRatio(devicePixelRatio()) {
    const QSize fixedSize(size.width, size.height);
    resize(fixedSize);
    setMinimumSize(fixedSize);
    setMaximumSize(fixedSize);
    setTitle(toQt(title));
    setColor(Qt::black);
    // The canvas copies the window's size, so the resize has to come first.
    _canvas = std::make_unique<Canvas>(*this);
    // The canvas is the connection's context and the first member to be destroyed, so no state
    // change reaches the window once its members are going.
    connect(this, &QWindow::windowStateChanged, _canvas.get(), [this](auto state) { noteWindowState(state); });
}

StageWindow::~StageWindow() = default;

void StageWindow::requestFrame() {
    // The flag stays set until the paint, so many changes in a row cost one polish and one update.
    if (!std::exchange(_isFrameRequested, true)) {
        _canvas->polish();
        _canvas->update();
    }
}

void StageWindow::showOverlay(StageOverlay& overlay) {
    dismissOverlay();
    _overlay = &overlay;
}

void StageWindow::removeOverlay(const StageOverlay& overlay) {
    // An overlay that has already been replaced may still sign off, and must not take its
    // successor with it.
    if (_overlay == &overlay) {
        _overlay = nullptr;
    }
}

QQmlEngine& StageWindow::qmlEngine() {
    if (_qmlEngine == nullptr) {
        _qmlEngine = std::make_unique<QQmlEngine>();
    }
    return *_qmlEngine;
}

void StageWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape && event->key() != Qt::Key_Back) {
        QQuickWindow::keyPressEvent(event);
    } else if (!event->isAutoRepeat() && !dismissOverlay()) {
        _stage.dispatchEvent(Event(Stage::BACK_KEY));
    }
}

void StageWindow::noteWindowState(Qt::WindowState state) {
    const bool isMinimised = state == Qt::WindowMinimized;
    // Only crossing into or out of the minimised state counts; going from normal to maximised
    // tells the stage nothing.
    if (std::exchange(_isMinimised, isMinimised) != isMinimised) {
        _touches.cancel();
        _stage.dispatchEvent(Event(isMinimised ? Stage::DEACTIVATE : Stage::ACTIVATE));
    }
}

bool StageWindow::dismissOverlay() {
    // Cleared before the call, so an overlay that calls `removeOverlay` while being dismissed
    // finds nothing left to remove.
    StageOverlay* overlay = std::exchange(_overlay, nullptr);
    if (overlay != nullptr) {
        overlay->dismiss();
    }
    return overlay != nullptr;
}

}  // namespace platform
