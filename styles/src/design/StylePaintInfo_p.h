/*
 * Holds the cached drawing data of design objects as a small class family: the base keeps two
 * rectangles and a mask of valid parts, and its subclasses add paths, pen, brush, shadow, text or
 * a state animation. Callers go through update() with the parts they need and then read the fields
 * or call paint(). The artboard and text variants build on the appearance variant, so they share
 * its paths, pen and brush.
 */
#ifndef VORLIN_STYLEPAINTINFO_P_H
#define VORLIN_STYLEPAINTINFO_P_H

#include <QtGui/QBrush>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPainterPath>
#include <QtGui/QPen>
#include <QtGui/QRegion>

#include "DesignGlobal_p.h"

class QPainter;
class QTextDocument;

VORLIN_BEGIN_NAMESPACE
namespace dc {

// Bits of one mask, so values are combined: 3 asks for geometry together with brush and pen.
enum PaintInfoPart { PaintGeometry = 1, PaintBrushAndPen = 2, PaintPaths = 4 };

struct StateAnimation;

// What drawing an object needs, cached per object and rebuilt part by part.
class DC_EXPORT StyleObjectPaintInfo
{
public:
    StyleObjectPaintInfo();
    virtual ~StyleObjectPaintInfo();
    virtual void paint(QPainter *painter, const QRegion &exposed);
    virtual void update(StyleObject *object, int parts);

    void invalidate(bool all);

    QRectF boundingRect;
    QRectF frameRect;
    // PaintInfoPart bits already calculated; 0 means nothing is valid yet.
    int validParts = 0;

    // Takes the number an object returns from type().
    static StyleObjectPaintInfo *create(int type);
};

class DC_EXPORT StyleAppearancePaintInfo : public StyleObjectPaintInfo
{
public:
    void paint(QPainter *painter, const QRegion &exposed) override;
    void update(StyleObject *object, int parts) override;

    QPainterPath fillPath;
    QPainterPath strokePath;
    QPen pen;
    QBrush brush;
    QRectF shadowRect;
    QImage shadowImage;

protected:
    void dropShadow();
    void updateAppearance(StyleObject *object, int parts, bool outlineGeometry);
};

class DC_EXPORT StyleComponentPaintInfo : public StyleObjectPaintInfo
{
public:
    ~StyleComponentPaintInfo() override;
    void update(StyleObject *object, int parts) override;

    StateAnimation *animation = nullptr;
    int paintedState = -1;
};

class DC_EXPORT StyleArtboardPaintInfo : public StyleAppearancePaintInfo
{
public:
    void update(StyleObject *object, int parts) override;
};

class DC_EXPORT StyleTextPaintInfo : public StyleAppearancePaintInfo
{
public:
    StyleTextPaintInfo();
    ~StyleTextPaintInfo() override;
    void paint(QPainter *painter, const QRegion &exposed) override;
    void update(StyleObject *object, int parts) override;
    void clearDocument();
    // The string in frameRect with this font and the colour of the brush.
    void drawText(QPainter *painter, const QString &text, bool wrap);

    QString plainText;
    QTextDocument *document;
    QFont font;
    int textFlags = 0;
    bool clip = false;
};

} // namespace dc
VORLIN_END_NAMESPACE

#endif
