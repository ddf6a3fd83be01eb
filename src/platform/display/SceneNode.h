#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/DrawList.h"

#include <QSGNode>
#include <QSGTexture>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class QQuickWindow;

namespace platform {

/// The display tree's image in Qt's scene graph: one short branch for each object that shows. Branches are kept from
/// frame to frame and touched only where they differ, so that the renderer repaints no more than has changed.
class SceneNode final : public QSGTransformNode {
public:
    explicit SceneNode(QQuickWindow& window) : _window(window) {}

    void update(const std::vector<DrawItem>& items, const Rectangle& view);

private:
    struct Branch {
        std::vector<Patch> patches;
        Rectangle extent;

        /// The branch's top, and two of the nodes that this owns.
        std::unique_ptr<QSGNode> top;
        QSGOpacityNode* opacity = nullptr;
        QSGTransformNode* transform = nullptr;

        Matrix matrix;
        Point scale;
        std::optional<Rectangle> clip;
        std::uint64_t frame = 0;
    };

    [[nodiscard]] QSGNode* updateBranch(const DrawItem& item, const Rectangle& view);
    void grow(Branch& branch);
    [[nodiscard]] std::unique_ptr<QSGNode> nodeFor(const Patch& patch, Point scale);
    void arrange(const std::vector<QSGNode*>& tops);

    QQuickWindow& _window;
    std::uint64_t _frame = 0;
    std::unordered_map<std::shared_ptr<const Bitmap>, std::unique_ptr<QSGTexture>> _textures;

    /// By `DisplayObject::lookId`.
    std::unordered_map<std::uint64_t, Branch> _branches;
};

}  // namespace platform
