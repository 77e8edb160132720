/*
 * Holds the state behind an icon set and the icon engine built from it. The private class owns the
 * design tree and the settings that are copied into new engines; an engine owns its renderer and
 * works on without the set.
 */
#ifndef VORLIN_DCSTYLEICONS_P_H
#define VORLIN_DCSTYLEICONS_P_H

#include <QtGui/QIconEngine>

#include "DCStyleIcons.h"
#include "../design/StyleObjectRenderer_p.h"

VORLIN_BEGIN_NAMESPACE

namespace dc {
class StyleObjectTree;
}

class DCStyleIconsPrivate
{
public:
    VORLIN_DECLARE_PUBLIC(DCStyleIcons)
    explicit DCStyleIconsPrivate(DCStyleIcons *owner);
    // Defined in the .cpp file, where StyleObjectTree is a complete type, as deleting it requires.
    ~DCStyleIconsPrivate();
    void load(const QString &fileName);

    DCStyleIcons *vln_q_ptr;
    // Owned; null when the document could not be loaded.
    dc::StyleObjectTree *tree = nullptr;
    Qt::AspectRatioMode aspectRatioMode = Qt::KeepAspectRatio;
    bool resizable = true;
};

VORLIN_END_NAMESPACE

// The engine of one design icon; it owns a renderer with its own copy of the component.
class DC_EXPORT DCStyleIconEngine : public QIconEngine
{
public:
    DCStyleIconEngine(
            VORLIN_PREPEND_NAMESPACE(dc::StyleObjectRenderer) * renderer, Qt::AspectRatioMode mode, bool resizable);
    ~DCStyleIconEngine() override;

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString iconName() override { return QIconEngine::iconName(); }

    void selectState(QIcon::Mode mode, QIcon::State state);
    VORLIN_PREPEND_NAMESPACE(dc::StyleObjectRenderer) * renderer() const { return m_renderer; }
    // For an engine that is not resizable this is the factor chosen by the latest paint().
    double renderScale() const { return m_renderer->scale; }

private:
    VORLIN_PREPEND_NAMESPACE(dc::StyleObjectRenderer) * m_renderer;
    Qt::AspectRatioMode m_aspectRatioMode;
    bool m_resizable;
};

#endif
