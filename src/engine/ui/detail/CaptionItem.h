#pragma once

#include "engine/ui/detail/RasterItem.h"

/// Short text with a thick round outline, which Qt's own text cannot draw. It breaks only at "\n", and shrinks to fit.
class CaptionItem : public RasterItem {
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER text NOTIFY textChanged)
    Q_PROPERTY(QString family MEMBER family NOTIFY textChanged)
    Q_PROPERTY(int size MEMBER fontSize NOTIFY textChanged)
    Q_PROPERTY(QColor color MEMBER color NOTIFY lookChanged)
    Q_PROPERTY(QColor outline MEMBER outline NOTIFY lookChanged)
    Q_PROPERTY(int horizontalAlignment MEMBER alignment NOTIFY lookChanged)

public:
    CaptionItem();

signals:
    void textChanged();

private:
    void Measure();
    QFont Font() const;
    qreal OutlineWidth() const { return 2 + fontSize / 14.0; }
    qreal LineHeight() const { return fontSize * 1.15; }
    QRectF PaintedArea() const override;
    QImage Paint(QSize pixels) const override;
    std::optional<Look> Identity() const override;
    bool PaintsAlone() const override { return true; }

    QString text;
    QString family;
    int fontSize = 32;
    QColor color = Qt::white;
    QColor outline = Qt::black;
    int alignment = Qt::AlignHCenter;
    QSizeF natural;
};
