#ifndef VORLIN_DCSTYLERESOURCE_P_H
#define VORLIN_DCSTYLERESOURCE_P_H

#include <QtCore/QHash>
#include <QtCore/QMargins>
#include <QtCore/QObject>
#include <QtCore/QRectF>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QPalette>

#include "../design/DesignGlobal_p.h"

class QWidget;

VORLIN_BEGIN_NAMESPACE

namespace dc {
class StyleObject;
class StyleShape;
class StyleComponent;
} // namespace dc
class StyleObjectTreeEx;

// Parses "Palette / Role / Group" (spaces optional); false for any other name.
DC_EXPORT bool paletteColorName(const QString &name, QPalette::ColorRole &role, QPalette::ColorGroup &group);

// The design of a design-driven style: its tree, component lookups and the
// measurements of component instances, all in design units.
class DC_EXPORT DCStyleResource : public QObject
{
    Q_OBJECT
public:
    explicit DCStyleResource(QObject *parent = nullptr);
    ~DCStyleResource() override;

    StyleObjectTreeEx *tree() const { return m_tree; }

    bool loadDesign(const QString &fileName);
    // The reader's error text of the last failed load.
    const QString &errorString() const { return m_errorString; }
    bool setThemeName(const QString &name);
    QString themeName() const;
    QPalette palette() const;
    QFont applicationFont() const;

    dc::StyleComponent *findComponent(const QStringList &names);
    dc::StyleComponent *createInstance(QObject *widget, const QStringList &names);
    void destroyObject(dc::StyleObject *object);
    bool componentFont(const QString &componentName, QFont &font);

    dc::StyleShape *findPart(dc::StyleObject *instance, const QString &name, bool recursive = true) const;
    QRectF partRect(dc::StyleObject *instance, const QString &name) const;
    QRectF partsRect(dc::StyleObject *instance, const QStringList &names) const;
    QRectF partRectDeep(dc::StyleObject *instance, const QString &name) const;
    void setPartRect(dc::StyleObject *instance, const QString &name, const QRectF &rect);
    QRectF checkIndicatorRect(dc::StyleObject *instance) const;
    QRectF textRect(dc::StyleObject *instance) const;
    QRectF contentFrameRect(dc::StyleObject *instance) const;
    QMarginsF contentMargins(dc::StyleObject *instance) const;
    QRectF textAndCheckRect(dc::StyleObject *instance) const;

    QSizeF componentSize(dc::StyleObject *instance) const;
    QSizeF sizeFromContents(dc::StyleObject *instance, const QSizeF &contents) const;
    // The size in design units of text in a font of pixelsPerUnit pixels to the unit.
    QSizeF textSize(dc::StyleObject *instance, const QFont &font, const QString &text, bool wordWrap,
            qreal pixelsPerUnit = 1.0) const;
    // The font the design draws its "[:text]" part in (design units); a default font without one.
    QFont textPartFont(dc::StyleObject *instance) const;
    double frameWidth(dc::StyleObject *instance) const;
    QColor partColor(dc::StyleObject *instance, const QString &name) const;

    static QRectF missingPartRect() { return QRectF(0, 0, -1, -1); }

Q_SIGNALS:
    void repaintWidget(QWidget *widget, const QPointF &translate, const QRectF &rect);

private:
    dc::StyleObject *map(dc::StyleObject *object) const;
    QRectF rectInInstance(dc::StyleObject *instance, const dc::StyleShape *part, bool bounding) const;

    StyleObjectTreeEx *m_tree = nullptr;
    QHash<QString, dc::StyleComponent *> m_componentCache;
    QString m_errorString;
};

VORLIN_END_NAMESPACE

#endif
