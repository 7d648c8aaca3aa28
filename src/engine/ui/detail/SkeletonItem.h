/*
 * Holds what QML sets, beside a record of the last drawing that tells whether a new one is due.
 * Names go through `artChanged`, which updates the skeleton; the other properties go through
 * `lookChanged`, which just redraws.
 */
#pragma once

#include "engine/runtime/Owner.h"
#include "engine/skeleton/Skeleton.h"

#include <QColor>
#include <QQuickItem>

/// Draws a skeleton, and steps it with the game while it is visible.
class SkeletonItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString art MEMBER art NOTIFY artChanged)
    Q_PROPERTY(QString skin MEMBER skin NOTIFY artChanged)
    Q_PROPERTY(QString animation MEMBER animation NOTIFY artChanged)
    Q_PROPERTY(float artScale MEMBER artScale NOTIFY lookChanged)
    Q_PROPERTY(QColor tint MEMBER tint NOTIFY lookChanged)
    Q_PROPERTY(bool grey MEMBER grey NOTIFY lookChanged)

public:
    SkeletonItem();

    // Open to callers; `Step` notices a change by the skeleton's revision, without a signal.
    Skeleton skeleton;

signals:
    void artChanged();
    void lookChanged();

private:
    void ShowNamedArt();
    void Step();
    Affine Placement() const;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

    Owner listening;
    // `shownArt` is the name whose data the skeleton has now, which may lag behind `art`.
    QString art, shownArt, skin = "default", animation = "idle";
    // Zero fits the art to the item.
    float artScale = 0;
    QColor tint = Qt::white;
    bool grey = false;
    unsigned drawnRevision = 0;
    float drawnDensity = 0;
    bool redrawAsked = false, drawnSharp = true;
};
