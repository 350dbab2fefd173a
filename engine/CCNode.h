#pragma once

#include "CCAffineTransform.h"
#include "CCGeometry.h"
#include "CCObject.h"
#include "ccGLStateCache.h"

namespace cocos2d {

class CCAction;
class CCActionManager;
class CCArray;
class CCGLProgram;
class CCScheduler;

enum { kCCNodeTagInvalid = -1 };

// A node of the scene graph. Positions are in the parent's space (origin at the
// parent's lower left); rotation is in degrees, clockwise positive; a plain
// node's anchor is its origin. Children are drawn by z, equal z in order of
// arrival; children with z below 0 are drawn before the node itself.
class CCNode : public CCObject {
  public:
    CCNode();
    ~CCNode() override;

    CREATE_FUNC(CCNode)
    virtual bool init();

    // Children. A child added to a running node is entered at once.
    virtual void addChild(CCNode* child);
    virtual void addChild(CCNode* child, int zOrder);
    virtual void addChild(CCNode* child, int zOrder, int tag);
    virtual void removeChild(CCNode* child, bool cleanup = true);
    // Cleanup stops the child's actions and schedules before it is released.
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParentAndCleanup(bool cleanup);
    virtual void reorderChild(CCNode* child, int zOrder);
    // Sorts by z, then arrival; the draw does this when needed.
    virtual void sortAllChildren();
    CCNode* getChildByTag(int tag);
    // Never null.
    CCArray* getChildren();
    unsigned int getChildrenCount() const;
    CCNode* getParent() const { return m_pParent; }
    virtual void setParent(CCNode* parent) { m_pParent = parent; }

    virtual void setTag(int tag) { m_nTag = tag; }
    virtual int getTag() const { return m_nTag; }
    virtual void setZOrder(int zOrder);
    virtual int getZOrder() const { return m_nZOrder; }
    void setOrderOfArrival(unsigned int order) { m_uOrderOfArrival = order; }
    unsigned int getOrderOfArrival() const { return m_uOrderOfArrival; }

    // Geometry.
    virtual void setPosition(const CCPoint& position);
    void setPosition(float x, float y) { setPosition(CCPoint(x, y)); }
    virtual const CCPoint& getPosition() const { return m_obPosition; }
    void setPositionX(float x) { setPosition(CCPoint(x, m_obPosition.y)); }
    void setPositionY(float y) { setPosition(CCPoint(m_obPosition.x, y)); }
    float getPositionX() const { return m_obPosition.x; }
    float getPositionY() const { return m_obPosition.y; }
    // Fractions of the content size (0, 0 lower left).
    virtual void setAnchorPoint(const CCPoint& anchor);
    virtual const CCPoint& getAnchorPoint() const { return m_obAnchorPoint; }
    // When set, the position places the node's origin whatever its anchor.
    virtual void ignoreAnchorPointForPosition(bool ignore);
    virtual void setContentSize(const CCSize& size);
    virtual const CCSize& getContentSize() const { return m_obContentSize; }
    virtual void setScale(float scale);
    // The x scale.
    virtual float getScale() const { return m_fScaleX; }
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    virtual float getScaleX() const { return m_fScaleX; }
    virtual float getScaleY() const { return m_fScaleY; }
    virtual void setRotation(float degrees);
    virtual float getRotation() const { return m_fRotation; }
    virtual void setVisible(bool visible) { m_bVisible = visible; }
    virtual bool isVisible() const { return m_bVisible; }

    // The content rectangle in the parent's space, scale and rotation included
    // (the box around the rotated rectangle).
    CCRect boundingBox();
    virtual CCAffineTransform nodeToParentTransform();
    CCAffineTransform nodeToWorldTransform();
    CCAffineTransform worldToNodeTransform();
    CCPoint convertToNodeSpace(const CCPoint& worldPoint);
    CCPoint convertToWorldSpace(const CCPoint& nodePoint);

    // Life in the running scene.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and schedules of this node and all its children.
    virtual void cleanup();
    bool isRunning() const { return m_bRunning; }

    // Drawing: visit() applies the transform, draws children below 0, the
    // node, then the rest; hidden nodes and their children are skipped.
    virtual void draw();
    virtual void visit();
    // Multiplies the model-view matrix by this node's transform.
    void transform();
    CCGLProgram* getShaderProgram() const { return m_pShaderProgram; }
    // Retains the program.
    void setShaderProgram(CCGLProgram* program);
    ccGLServerState getGLServerState() const { return m_eGLServerState; }

    // Actions: they run from the next frame while the node is running; a
    // runAction on a running node always runs, even after a pause of the node.
    CCAction* runAction(CCAction* action);
    void stopAllActions();
    unsigned int numberOfRunningActions();

    // Schedules: update(dt) once per frame while the director runs.
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleAllSelectors();
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

  protected:
    void insertChild(CCNode* child, int z);
    void detachChild(CCNode* child, bool cleanup);
    void markTransformDirty() { m_bTransformDirty = true; }

    CCPoint m_obPosition;
    CCPoint m_obAnchorPoint;
    CCPoint m_obAnchorPointInPoints;
    CCSize m_obContentSize;
    float m_fScaleX;
    float m_fScaleY;
    float m_fRotation;
    bool m_bVisible;
    bool m_bIgnoreAnchorPointForPosition;
    bool m_bRunning;
    bool m_bReorderChildDirty;
    bool m_bTransformDirty;
    CCAffineTransform m_sTransform;

    int m_nTag;
    int m_nZOrder;
    unsigned int m_uOrderOfArrival;
    CCArray* m_pChildren;
    CCNode* m_pParent;

    CCGLProgram* m_pShaderProgram;
    ccGLServerState m_eGLServerState;
    CCScheduler* m_pScheduler;
    CCActionManager* m_pActionManager;
};

}  // namespace cocos2d
