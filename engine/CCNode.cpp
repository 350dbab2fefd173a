/*
 * Keeps the scene graph: each node has a lazily made child array, a cached local transform and
 * registrations with the director's scheduler and action manager. Adds and reorders stamp children
 * from a global arrival counter and mark the parent dirty, and visit does the sort. Entering and
 * leaving the running scene travel down the tree, resuming or pausing each node. Geometry setters
 * only mark the transform for rebuilding.
 */
#include "CCNode.h"

#include <algorithm>
#include <cmath>

#include "CCAction.h"
#include "CCActionManager.h"
#include "CCArray.h"
#include "CCDirector.h"
#include "CCGLProgram.h"
#include "CCScheduler.h"
#include "ccGLMatrix.h"

namespace cocos2d {

namespace {

// Shared by all nodes; each add or reorder takes the next value, which breaks ties in z.
unsigned int g_globalOrderOfArrival = 1;

CCNode* childAt(CCArray* children, unsigned int index) {
    return static_cast<CCNode*>(children->objectAtIndex(index));
}

}  // namespace

CCNode::CCNode()
    : m_fScaleX(1),
      m_fScaleY(1),
      m_fRotation(0),
      m_bVisible(true),
      m_bIgnoreAnchorPointForPosition(false),
      m_bRunning(false),
      m_bReorderChildDirty(false),
      m_bTransformDirty(true),
      m_sTransform(CCAffineTransformIdentity),
      m_nTag(kCCNodeTagInvalid),
      m_nZOrder(0),
      m_uOrderOfArrival(0),
      m_pChildren(nullptr),
      m_pParent(nullptr),
      m_pShaderProgram(nullptr),
      m_eGLServerState(CC_GL_ALL),
      m_pScheduler(CCDirector::sharedDirector()->getScheduler()),
      m_pActionManager(CCDirector::sharedDirector()->getActionManager()) {}

CCNode::~CCNode() {
    // Neither manager retains its targets, so they must forget this node now.
    m_pActionManager->removeAllActionsFromTarget(this);
    m_pScheduler->unscheduleAllForTarget(this);
    if (m_pChildren) {
        // Clears each child's link back to this node before this node is freed.
        for (unsigned int i = 0; i < m_pChildren->count(); ++i)
            childAt(m_pChildren, i)->setParent(nullptr);
        m_pChildren->release();
    }
    CC_SAFE_RELEASE(m_pShaderProgram);
}

bool CCNode::init() {
    return true;
}

void CCNode::addChild(CCNode* child) {
    // The child's own z and tag are kept; a null child reaches the three-argument form, which
    // ignores it.
    addChild(child, child ? child->m_nZOrder : 0);
}

void CCNode::addChild(CCNode* child, int zOrder) {
    addChild(child, zOrder, child ? child->m_nTag : kCCNodeTagInvalid);
}

void CCNode::addChild(CCNode* child, int zOrder, int tag) {
    // Refuses the node itself and any child that already has a parent, this one included.
    if (!child || child->m_pParent || child == this) return;
    insertChild(child, zOrder);
    child->m_nTag = tag;
    child->setParent(this);
    child->setOrderOfArrival(g_globalOrderOfArrival++);
    if (m_bRunning) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void CCNode::insertChild(CCNode* child, int z) {
    getChildren()->addObject(child);
    child->m_nZOrder = z;
    m_bReorderChildDirty = true;
}

void CCNode::removeChild(CCNode* child, bool cleanup) {
    // Ignores null and non-children, so removing the same child twice is a no-op.
    if (!child || !m_pChildren || !m_pChildren->containsObject(child)) return;
    detachChild(child, cleanup);
}

void CCNode::removeChildByTag(int tag, bool cleanup) {
    // Removes only the first child with that tag; if none is found the result is null, which
    // removeChild ignores.
    removeChild(getChildByTag(tag), cleanup);
}

void CCNode::removeAllChildrenWithCleanup(bool cleanup) {
    // Takes the last child first and re-reads the count each time, as each detach shrinks the
    // array.
    while (m_pChildren && m_pChildren->count() > 0) {
        detachChild(childAt(m_pChildren, m_pChildren->count() - 1), cleanup);
    }
}

void CCNode::removeFromParentAndCleanup(bool cleanup) {
    if (m_pParent) m_pParent->removeChild(this, cleanup);
}

void CCNode::detachChild(CCNode* child, bool cleanup) {
    // Kept alive until the end, as onExit and cleanup may drop other references.
    child->retain();
    // Exit callbacks run only while running, matching addChild, which enters a child only then.
    if (m_bRunning) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    child->setParent(nullptr);
    m_pChildren->removeObject(child);
    child->release();
}

void CCNode::reorderChild(CCNode* child, int zOrder) {
    if (!child) return;
    m_bReorderChildDirty = true;
    // A fresh stamp puts the child after its equals in z. Example: A (z 0, stamp 5) and B (z 0,
    // stamp 6); reorderChild(A, 0) stamps A with 7, so B now draws first.
    child->setOrderOfArrival(g_globalOrderOfArrival++);
    child->m_nZOrder = zOrder;
}

void CCNode::setZOrder(int zOrder) {
    // Goes through the parent so that the parent's children are marked for sorting.
    if (m_pParent) {
        m_pParent->reorderChild(this, zOrder);
    } else {
        m_nZOrder = zOrder;
    }
}

void CCNode::sortAllChildren() {
    if (!m_bReorderChildDirty || !m_pChildren) return;
    // Example: z 1, -1, 1 with stamps 3, 4, 2 sort to z -1 (4), then 1 (2), then 1 (3).
    std::stable_sort(m_pChildren->begin(), m_pChildren->end(), [](CCObject* a, CCObject* b) {
        CCNode* left = static_cast<CCNode*>(a);
        CCNode* right = static_cast<CCNode*>(b);
        if (left->getZOrder() != right->getZOrder()) return left->getZOrder() < right->getZOrder();
        return left->getOrderOfArrival() < right->getOrderOfArrival();
    });
    m_bReorderChildDirty = false;
}

CCNode* CCNode::getChildByTag(int tag) {
    if (!m_pChildren) return nullptr;
    for (unsigned int i = 0; i < m_pChildren->count(); ++i) {
        CCNode* child = childAt(m_pChildren, i);
        if (child->m_nTag == tag) return child;
    }
    return nullptr;
}

CCArray* CCNode::getChildren() {
    // Made on the first call, so even reading the children allocates the array.
    if (!m_pChildren) {
        m_pChildren = new CCArray();
        m_pChildren->initWithCapacity(4);
    }
    return m_pChildren;
}

unsigned int CCNode::getChildrenCount() const {
    return m_pChildren ? m_pChildren->count() : 0;
}

void CCNode::setPosition(const CCPoint& position) {
    m_obPosition = position;
    markTransformDirty();
}

void CCNode::setAnchorPoint(const CCPoint& anchor) {
    m_obAnchorPoint = anchor;
    // Stored in points from the current size: 100x50 with anchor (0.5, 0.5) gives (50, 25).
    m_obAnchorPointInPoints =
        CCPoint(m_obContentSize.width * anchor.x, m_obContentSize.height * anchor.y);
    markTransformDirty();
}

void CCNode::ignoreAnchorPointForPosition(bool ignore) {
    m_bIgnoreAnchorPointForPosition = ignore;
    markTransformDirty();
}

void CCNode::setContentSize(const CCSize& size) {
    m_obContentSize = size;
    // Re-applying the fraction moves the anchor in points with the new size.
    setAnchorPoint(m_obAnchorPoint);
}

void CCNode::setScale(float scale) {
    m_fScaleX = m_fScaleY = scale;
    markTransformDirty();
}

void CCNode::setScaleX(float scaleX) {
    m_fScaleX = scaleX;
    markTransformDirty();
}

void CCNode::setScaleY(float scaleY) {
    m_fScaleY = scaleY;
    markTransformDirty();
}

void CCNode::setRotation(float degrees) {
    m_fRotation = degrees;
    markTransformDirty();
}

CCRect CCNode::boundingBox() {
    CCRect local(0, 0, m_obContentSize.width, m_obContentSize.height);
    // Example: a 100x50 node at (200, 100) with anchor (0.5, 0.5), rotated 90, gives about (175,
    // 50, 50, 100), since its width and height swap.
    return CCRectApplyAffineTransform(local, nodeToParentTransform());
}

CCAffineTransform CCNode::nodeToParentTransform() {
    // Every setter of position, anchor, size, scale or rotation sets the flag, so a clean cache is
    // current.
    if (!m_bTransformDirty) return m_sTransform;
    float x = m_obPosition.x;
    float y = m_obPosition.y;
    if (m_bIgnoreAnchorPointForPosition) {
        // Shifts by the unscaled anchor so that, without scale or rotation, the position places
        // the origin.
        x += m_obAnchorPointInPoints.x;
        y += m_obAnchorPointInPoints.y;
    }
    // Clockwise positive: a negative angle in GL's counter-clockwise sense.
    float radians = -m_fRotation * static_cast<float>(M_PI) / 180.0f;
    float c = std::cos(radians);
    float s = std::sin(radians);
    float ax = m_obAnchorPointInPoints.x * m_fScaleX;
    float ay = m_obAnchorPointInPoints.y * m_fScaleY;
    // Maps a local point p to rotate(scale(p - anchor)) + (x, y), so the anchor lands on the
    // position. Example: 100x50, anchor (0.5, 0.5), at (200, 100), no scale or rotation: tx = 200
    // - 50 = 150 and ty = 100 - 25 = 75.
    m_sTransform = CCAffineTransformMake(c * m_fScaleX, s * m_fScaleX, -s * m_fScaleY,
                                         c * m_fScaleY, x - c * ax + s * ay, y - s * ax - c * ay);
    m_bTransformDirty = false;
    return m_sTransform;
}

CCAffineTransform CCNode::nodeToWorldTransform() {
    CCAffineTransform t = nodeToParentTransform();
    for (CCNode* p = m_pParent; p; p = p->getParent()) {
        // Applies this node's transform first, then each ancestor's outward, the root included.
        t = CCAffineTransformConcat(t, p->nodeToParentTransform());
    }
    return t;
}

CCAffineTransform CCNode::worldToNodeTransform() {
    return CCAffineTransformInvert(nodeToWorldTransform());
}

CCPoint CCNode::convertToNodeSpace(const CCPoint& worldPoint) {
    return CCPointApplyAffineTransform(worldPoint, worldToNodeTransform());
}

CCPoint CCNode::convertToWorldSpace(const CCPoint& nodePoint) {
    return CCPointApplyAffineTransform(nodePoint, nodeToWorldTransform());
}

void CCNode::onEnter() {
    // By index: a child's onEnter may add further children, which enter too.
    for (unsigned int i = 0; m_pChildren && i < m_pChildren->count(); ++i) {
        childAt(m_pChildren, i)->onEnter();
    }
    resumeSchedulerAndActions();
    m_bRunning = true;
}

void CCNode::onEnterTransitionDidFinish() {
    for (unsigned int i = 0; m_pChildren && i < m_pChildren->count(); ++i) {
        childAt(m_pChildren, i)->onEnterTransitionDidFinish();
    }
}

void CCNode::onExitTransitionDidStart() {
    for (unsigned int i = 0; m_pChildren && i < m_pChildren->count(); ++i) {
        childAt(m_pChildren, i)->onExitTransitionDidStart();
    }
}

void CCNode::onExit() {
    pauseSchedulerAndActions();
    m_bRunning = false;
    for (unsigned int i = 0; m_pChildren && i < m_pChildren->count(); ++i) {
        childAt(m_pChildren, i)->onExit();
    }
}

void CCNode::cleanup() {
    // Drops actions and schedules rather than pausing them, so a later onEnter has nothing to
    // resume.
    stopAllActions();
    unscheduleAllSelectors();
    for (unsigned int i = 0; m_pChildren && i < m_pChildren->count(); ++i) {
        childAt(m_pChildren, i)->cleanup();
    }
}

void CCNode::draw() {}

void CCNode::visit() {
    if (!m_bVisible) return;
    ccGLMatrixMode(CC_GL_MODELVIEW);
    // Pushed so this transform reaches only this subtree; the pop at the end restores the parent's
    // matrix.
    ccGLPushMatrix();
    transform();
    unsigned int i = 0;
    if (m_pChildren && m_pChildren->count() > 0) {
        sortAllChildren();
        for (; i < m_pChildren->count(); ++i) {
            CCNode* child = childAt(m_pChildren, i);
            // Children are sorted, so the first child at z 0 or above ends this pass and i carries
            // on after draw. Example: z -1, 0, 2 draw as -1, this node, 0, 2.
            if (child->m_nZOrder >= 0) break;
            child->visit();
        }
    }
    draw();
    for (; m_pChildren && i < m_pChildren->count(); ++i) childAt(m_pChildren, i)->visit();
    ccGLPopMatrix();
}

void CCNode::transform() {
    CCMat4 matrix;
    CGAffineToGL(nodeToParentTransform(), matrix.m);
    ccGLMultMatrix(matrix);
}

void CCNode::setShaderProgram(CCGLProgram* program) {
    // Retains before releasing, so setting the current program again keeps it alive.
    CC_SAFE_RETAIN(program);
    CC_SAFE_RELEASE(m_pShaderProgram);
    m_pShaderProgram = program;
}

CCAction* CCNode::runAction(CCAction* action) {
    if (!action) return nullptr;
    // Added paused on a node that is not running; onEnter resumes it.
    m_pActionManager->addAction(action, this, !m_bRunning);
    return action;
}

void CCNode::stopAllActions() {
    m_pActionManager->removeAllActionsFromTarget(this);
}

unsigned int CCNode::numberOfRunningActions() {
    return m_pActionManager->numberOfRunningActionsInTarget(this);
}

void CCNode::scheduleUpdate() {
    scheduleUpdateWithPriority(0);
}

void CCNode::scheduleUpdateWithPriority(int priority) {
    // Paused until onEnter on a node that is not running, as actions are.
    m_pScheduler->scheduleUpdateForTarget(this, priority, !m_bRunning);
}

void CCNode::unscheduleAllSelectors() {
    m_pScheduler->unscheduleAllForTarget(this);
}

void CCNode::pauseSchedulerAndActions() {
    m_pScheduler->pauseTarget(this);
    m_pActionManager->pauseTarget(this);
}

void CCNode::resumeSchedulerAndActions() {
    m_pScheduler->resumeTarget(this);
    m_pActionManager->resumeTarget(this);
}

}  // namespace cocos2d
