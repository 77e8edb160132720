#ifndef VORLIN_RIBBONSEARCHBAR_P_H
#define VORLIN_RIBBONSEARCHBAR_P_H

#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtCore/QVariantAnimation>

#include <VorlinBase/PopupMenu.h>

#include "search/RibbonSearchBar.h"

VORLIN_BEGIN_NAMESPACE

class RibbonSearchBar;

// The result list under the search box; typing goes on in the box while it is open.
class VORLIN_RIBBON_EXPORT RibbonSearchBarPopup : public PopupMenu
{
    Q_OBJECT
public:
    explicit RibbonSearchBarPopup(RibbonSearchBar *searchBar);

    QSize sizeHint() const override;

    RibbonSearchBar *searchBar;
    // While set, the popup keeps its current size, so that rebuilding its entries does not jump.
    bool holdSize = false;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;
};

class VORLIN_RIBBON_EXPORT RibbonSearchBarPrivate : public QObject
{
    Q_OBJECT
public:
    VORLIN_DECLARE_PUBLIC(RibbonSearchBar)
    RibbonSearchBarPrivate(RibbonSearchBar *searchBar, RibbonBar *ribbonBar);
    ~RibbonSearchBarPrivate() override;

    void buildIndex();
    void indexAction(QAction *action);
    QList<QAction *> search(const QString &text) const;
    void updateWidth(bool animate);
    bool isPopupShown() const { return popup && popup->isVisible(); }

public Q_SLOTS:
    void animationFinished();
    void animationValueChanged(const QVariant &value);

public:
    RibbonSearchBar *vln_q_ptr;
    QPointer<RibbonBar> ribbonBar;
    RibbonSearchBarPopup *popup = nullptr;
    bool compact = false;
    bool popupRequested = false;
    bool helpEnabled = true;
    QString helpText;
    int maxSearchItemCount = 40;
    QVariantAnimation *widthAnimation = nullptr;
    QList<QAction *> suggested;
    QAction *actionsSeparator = nullptr;
    QAction *helpSeparator = nullptr;
    QAction *suggestedSeparator = nullptr;
    QAction *helpAction = nullptr;
    QIcon icon;
    QMap<QString, QList<QPointer<QAction>>> index;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONSEARCHBAR_P_H
