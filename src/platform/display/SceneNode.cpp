/*
 * Mirrors a list of draw items as nodes in Qt's scene graph and reuses them from frame to frame.
 * An update refreshes or builds one branch for each item, drops the branches and textures that are
 * no longer needed, and then puts the branch tops into drawing order. A branch runs from an
 * optional clip through opacity and transform to one image node for each patch. Branches are found
 * by look id, so patches are read once for each id and a new look arrives as a new branch.
 */
#include "platform/display/SceneNode.h"

#include "platform/display/QtGraphics.h"

#include <QQuickWindow>
#include <QSGImageNode>

#include <cmath>
#include <utility>

namespace platform {

namespace {

// The parent deletes the child from here on, so the returned pointer is good for as long as the
// parent lives.
template <class Node>
Node* append(QSGNode& parent, std::unique_ptr<Node> child) {
    Node* node = child.release();
    parent.appendChildNode(node);
    return node;
}

std::unique_ptr<QSGNode> topNode(const std::optional<Rectangle>& clip) {
    if (!clip) {
        return std::make_unique<QSGTransformNode>();
    }
    auto node = std::make_unique<QSGClipNode>();
    node->setIsRectangular(true);
    node->setClipRect(toQt(*clip));
    return node;
}

/// How much the matrix magnifies along the object's own x and y.
Point scaleOf(const Matrix& matrix) {
    // Lengths of the mapped axes, so turning does not count: a = 0, b = 2, c = -3, d = 0 gives a
    // scale of 2 by 3.
    return {std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d)};
}

/// A GPU blends the rim of a stretched texture with whatever lies beside it in the sheet, unless sampling keeps to the
/// centres of the outermost pixels. The software renderer does that by itself.
Rectangle sampledRegion(const Patch& patch, Point scale) {
    constexpr double NOTICEABLE_STRETCH = 1.01;
    // Just short of half a pixel, so that something is left of a region that is one pixel wide.
    constexpr double INSET = 0.499;
    const Rectangle& region = patch.texture.region();
    // Each axis is judged alone. A region 100 pixels wide that is drawn 150 wide exceeds 101, so
    // it is sampled from 0.499 on over a width of 99.002; drawn at its own size or smaller it is
    // sampled whole.
    const auto inset = [](double source, double target) { return target > source * NOTICEABLE_STRETCH ? INSET : 0; };
    const double x = inset(region.width, patch.area.width * scale.x);
    const double y = inset(region.height, patch.area.height * scale.y);
    return {region.x + x, region.y + y, region.width - 2 * x, region.height - 2 * y};
}

}  // namespace

void SceneNode::update(const std::vector<DrawItem>& items, const Rectangle& view) {
    ++_frame;
    std::vector<QSGNode*> tops;
    tops.reserve(items.size());
    for (const DrawItem& item : items) {
        tops.push_back(updateBranch(item, view));
    }
    // Deleting a branch's top also takes it out of this node's children, so `arrange` meets live
    // nodes. Branches go before textures because their image nodes point at the textures without
    // owning them.
    std::erase_if(_branches, [this](const auto& entry) { return entry.second.frame != _frame; });
    // The key itself holds the sheet once, so a count of one means that nobody else does.
    std::erase_if(_textures, [](const auto& entry) { return entry.first.use_count() == 1; });
    arrange(tops);
}

QSGNode* SceneNode::updateBranch(const DrawItem& item, const Rectangle& view) {
    const auto [entry, isNew] = _branches.try_emplace(item.object->lookId());
    Branch& branch = entry->second;
    branch.frame = _frame;
    if (isNew) {
        branch.patches = item.object->patches();
        // `nodeFor` needs a sheet for every patch that it gets.
        std::erase_if(branch.patches, [](const Patch& patch) { return !patch.texture; });
        for (const Patch& patch : branch.patches) {
            branch.extent = branch.extent.united(patch.area);
        }
    }

    // Clipping is costly on any renderer, so only what the clip really cuts gets one.
    const bool isCut = item.clip != view && !item.clip.contains(item.matrix.map(branch.extent));
    // With a clip of 0, 0, 100, 100 in a larger view, an extent mapped to 10, 10, 50, 50 goes
    // without a clip node, while one mapped to 80, 10, 50, 50 gets one.
    const auto clip = isCut ? std::optional(item.clip) : std::nullopt;
    const Point scale = scaleOf(item.matrix);
    // The clip decides the type of the top node and the scale decides what the images sample, so a
    // change in either builds the nodes anew. Other movement needs just the new matrix.
    if (isNew || clip != branch.clip || scale != branch.scale) {
        branch.clip = clip;
        branch.scale = scale;
        grow(branch);
    }
    if (branch.matrix != item.matrix) {
        branch.matrix = item.matrix;
        branch.transform->setMatrix(toQt(item.matrix));
    }
    branch.opacity->setOpacity(item.alpha);
    return branch.top.get();
}

void SceneNode::grow(Branch& branch) {
    // This deletes the nodes of an earlier build, and `opacity` and `transform` dangle until they
    // are set below. The new top has no parent until `arrange` places it.
    branch.top = topNode(branch.clip);
    branch.opacity = append(*branch.top, std::make_unique<QSGOpacityNode>());
    branch.transform = append(*branch.opacity, std::make_unique<QSGTransformNode>());
    // Forgets the matrix of the former transform node, so that `updateBranch` compares with a
    // fresh one and sets the matrix again.
    branch.matrix = {};
    for (const Patch& patch : branch.patches) {
        append(*branch.transform, nodeFor(patch, branch.scale));
    }
}

std::unique_ptr<QSGNode> SceneNode::nodeFor(const Patch& patch, Point scale) {
    auto& texture = _textures[patch.texture.sheet()];
    if (texture == nullptr) {
        texture.reset(_window.createTextureFromImage(QtBitmap::image(*patch.texture.sheet())));
    }
    std::unique_ptr<QSGImageNode> node(_window.createImageNode());
    node->setTexture(texture.get());
    const bool isSoftware = _window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    node->setSourceRect(toQt(isSoftware ? patch.texture.region() : sampledRegion(patch, scale)));
    node->setRect(toQt(patch.area));
    node->setFiltering(QSGTexture::Linear);
    return node;
}

// Walks the wanted order and the present children side by side and moves only what is out of step.
// Children A, B, C wanted as B, A, C: B is put before A, then A and C are found in place.
void SceneNode::arrange(const std::vector<QSGNode*>& tops) {
    QSGNode* next = firstChild();
    for (QSGNode* top : tops) {
        if (top == next) {
            next = next->nextSibling();
            continue;
        }
        if (top->parent() != nullptr) {
            removeChildNode(top);
        }
        if (next != nullptr) {
            insertChildNodeBefore(top, next);
        } else {
            appendChildNode(top);
        }
    }
}

}  // namespace platform
