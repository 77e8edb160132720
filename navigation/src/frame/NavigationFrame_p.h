/*
 * Holds the state behind the page container: the list of visited pages, an index that marks the
 * current one, and the animations with their snapshot widget. Pages, animations and snapshot are
 * held through QPointer, so each reads as null once its object is destroyed.
 */
#ifndef VORLIN_NAVIGATIONFRAME_P_H
#define VORLIN_NAVIGATIONFRAME_P_H

#include <QtCore/QPointer>
#include <QtCore/QVariantAnimation>

#include "common/NavigationOpacityWidget_p.h"
#include "frame/NavigationFrame.h"

VORLIN_BEGIN_NAMESPACE

struct NavigationHistoryEntry
{
    // The page's identity, taken while it was alive: a destroyed page is matched by address only.
    const QObject *key = nullptr;
    // Turns null by itself when the page is destroyed; from then on only key tells which page the
    // entry stood for.
    QPointer<QWidget> page;
    QString title;
    QIcon icon;
    TransitionMode transition = NoTransition;
};

class VORLIN_PATHWEAVE_EXPORT NavigationFramePrivate : public QObject
{
    Q_OBJECT
public:
    VORLIN_DECLARE_PUBLIC(NavigationFrame)
    explicit NavigationFramePrivate() = default;
    ~NavigationFramePrivate() override;
    static NavigationFramePrivate *get(const NavigationFrame *frame) { return frame->vln_d_ptr; }
    void init();

    // Takes a key and not a widget, so that a page already destroyed can still be named.
    void removePageInternal(const QObject *key, bool destroyed);
    void removeFromHistory(int index);
    void addToHistory(QWidget *page, const QString &title, const QIcon &icon, TransitionMode mode);
    void startAnimation(TransitionMode mode);
    QRect slideStart(TransitionMode mode, const QRect &pageRect) const;
    bool hasEntryOf(const QObject *key) const;
    QWidget *currentPage() const;
    const NavigationHistoryEntry *current() const;

public Q_SLOTS:
    void moveFinished();
    void opacityFinished() { }
    void moveValueChanged(const QVariant &value);
    void opacityValueChanged(const QVariant &value);

public:
    NavigationFrame *vln_q_ptr = nullptr;
    QList<NavigationHistoryEntry> history;
    // The value -1 means that no entry is current, which fits the empty history at the start.
    int currentIndex = -1;
    int historySize = 5;
    QPointer<QVariantAnimation> moveAnimation;
    QPointer<QVariantAnimation> opacityAnimation;
    QPointer<NavigationOpacityWidget> snapshot;
    bool backward = false;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_NAVIGATIONFRAME_P_H
