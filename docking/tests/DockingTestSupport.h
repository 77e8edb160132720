/*
 * Helpers for the docking tests that reach a manager's engine and turn its panel tree into a short
 * string, so that a test can compare a whole tree with one text. treeOf() starts at the manager's
 * root and shape() descends through the children by recursion, without changing the tree.
 */
#ifndef DOCKINGTESTSUPPORT_H
#define DOCKINGTESTSUPPORT_H

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

#include <VorlinDocking/DockDocumentPanel.h>
#include <VorlinDocking/DockLayoutPanel.h>
#include <VorlinDocking/DockMainWindow.h>
#include <VorlinDocking/DockPanelManager.h>
#include <VorlinDocking/DockTabbedLayoutPanel.h>
#include <VorlinDocking/DockWidgetPanel.h>

#include "manager/DockLayoutEngine_p.h"
#include "manager/DockPanelManager_p.h"
#include "panels/DockLayoutPanel_p.h"
#include <VorlinBase/DPIHelper.h>

VORLIN_USE_NAMESPACE

namespace DockingTest {

inline DockLayoutEngine *engineOf(DockPanelManager *m)
{
    return DockPanelManagerPrivate::get(m)->m_engine;
}

// The tree written as text: H[..] / V[..] splits, C the central node, D[..] the document layout,
// T(a,b) a tab group by its panels' captions, DT(..) a document tab group.
inline QString shape(DockPanelBase *node)
{
    // A null node gives "-", so a missing root fails a comparison with readable text instead of
    // crashing.
    if (!node)
        return QStringLiteral("-");
    if (qobject_cast<DockCentralPanel *>(node))
        return QStringLiteral("C");
    // Captions go in unescaped, so test captions should not contain commas or brackets. A
    // horizontal split of a tab group with panels a and b beside the central node reads
    // H[T(a,b),C].
    auto children = [](DockLayoutPanel *l, const QString &sep) {
        QStringList parts;
        for (DockPanelBase *c : l->panels()) {
            if (auto *w = qobject_cast<DockWidgetPanel *>(c))
                parts << w->caption();
            else
                parts << shape(c);
        }
        return parts.join(sep);
    };
    // The first cast that fits decides, so the document kinds are tried before the plain split and
    // the plain tab group.
    if (auto *doc = qobject_cast<DockDocumentLayoutPanel *>(node))
        return QStringLiteral("D[%1]").arg(children(doc, QStringLiteral(",")));
    if (auto *split = qobject_cast<DockSplitLayoutPanel *>(node))
        return QStringLiteral("%1[%2]").arg(split->isHorizontal() ? QLatin1Char('H') : QLatin1Char('V'))
                .arg(children(split, QStringLiteral(",")));
    if (auto *dt = qobject_cast<DockDocumentTabbedLayoutPanel *>(node))
        return QStringLiteral("DT(%1)").arg(children(dt, QStringLiteral(",")));
    if (auto *t = qobject_cast<DockTabbedLayoutPanel *>(node))
        return QStringLiteral("T(%1)").arg(children(t, QStringLiteral(",")));
    return QStringLiteral("?");
}

inline QString treeOf(DockPanelManager *m)
{
    return shape(m->layoutPanel());
}

} // namespace DockingTest

#endif
