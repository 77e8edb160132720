#ifndef VORLIN_DOCKBARMANAGER_P_H
#define VORLIN_DOCKBARMANAGER_P_H

#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QStringList>

#include "toolbars/DockBarManager.h"

VORLIN_BEGIN_NAMESPACE

class DockMainWindowLayout;
class DockBarManager;

// A tool-bar layout as read from a document, checked whole before anything live changes.
struct VORLIN_DOCKING_EXPORT DockBarLayoutDocument
{
    struct Record
    {
        QString id;
        bool visible = false;
        QPoint pos;
        int side = 0;
        int orientation = 0;
        QRect dockRect;
        QRect floatRect;
    };
    QString version;
    QList<Record> records;
    // Per side 1 .. 4 the site's entries in order; "0" is a line break.
    QStringList sites[4];

    bool read(IXmlStreamReader *reader, int barCount, QString *error);
};

class VORLIN_DOCKING_EXPORT DockBarSitePrivate : public QObject
{
    Q_OBJECT
public:
    VORLIN_DECLARE_PUBLIC(DockBarSite)
    static DockBarSitePrivate *get(DockBarSite *site) { return site ? site->vln_d_func() : nullptr; }

    QSize lineLayout(int length);
    int wrappedLineLayout(QList<QWidget *> bars, QPoint &position, int length);
    // The thickness of the line, or -1 with the bar that does not fit in failed.
    int fitLine(const QList<QWidget *> &bars, const QPoint &position, int length, QWidget **failed);
    int chooseLine(int c, QWidget *bar);
    void insertBar(DockBarBase *bar, const QRect *globalRect);
    bool takeBar(QWidget *bar, int skip);
    void placeIn(const QRect &rect);
    int barThickness() const;
    void invalidateMainLayout();

    DockBarSite *vln_q_ptr = nullptr;
    QPointer<DockBarManager> m_manager;
    int m_side = 3;
    Qt::Orientation m_orientation = Qt::Horizontal;
    // Null entries separate lines; the list starts and ends with one.
    QList<QWidget *> m_bars;
    QPointer<DockMainWindowLayout> m_mainLayout;
};

class VORLIN_DOCKING_EXPORT DockBarManagerPrivate : public QObject
{
    Q_OBJECT
public:
    VORLIN_DECLARE_PUBLIC(DockBarManager)
    static DockBarManagerPrivate *get(DockBarManager *m) { return m ? m->vln_d_func() : nullptr; }
    static DockBarManagerPrivate *get(QObject *m) { return get(qobject_cast<DockBarManager *>(m)); }

    DockBarSite *siteForArea(int side) const;
    DockBarSite *siteAt(const QPoint &global, DockBarSite *current) const;
    bool dockBarToSite(DockBarBase *bar, const QRect &global, DockBarSite *site);
    void removeBar(DockBarBase *bar, bool deleteBar);
    void vlnCheckUniqueName();
    DockBarBase *findBarById(const QString &id) const;
    int barThickness() const;
    void relayout();
    // Reads and checks a whole document without changing anything but nameless bars' ids.
    bool readLayout(IXmlStreamReader *reader, DockBarLayoutDocument *doc);
    void applyLayout(const DockBarLayoutDocument &doc);

    DockBarManager *vln_q_ptr = nullptr;
    QPointer<QWidget> m_managed;
    QList<DockBarBase *> m_bars;
    QMap<int, QPointer<DockBarSite>> m_sites;
    // Generated ids count per manager, so they do not depend on how many managers came before.
    int m_nameCounter = 0;
    int m_thicknessCache = -1;
    bool m_loading = false;
    QString m_errorString;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_DOCKBARMANAGER_P_H
