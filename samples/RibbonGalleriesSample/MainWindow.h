#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QtCore/QPointer>

#include <VorlinRibbon/RibbonGallery.h>
#include <VorlinRibbon/RibbonGalleryGroup.h>
#include <VorlinRibbon/RibbonPage.h>

#include "DemoRibbonWindow.h"

class QAction;
class WidgetGalleryUndo;

VORLIN_USE_NAMESPACE

// Galleries in popups, inline in groups, with custom-drawn items, and one in a dialog.
class MainWindow : public DemoRibbonWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

protected Q_SLOTS:
    void dialogGallery();
    void aboutToHideUndo();
    void itemColorPressed(RibbonGalleryItem *item);
    void itemStyleFontPressed(RibbonGalleryItem *item);
    void itemTablePressed(RibbonGalleryItem *item);
    void itemUndoPressed(RibbonGalleryItem *item);

private:
    friend class tst_RibbonGalleriesSample;

    void createGalleryGroups();
    void createRibbon();
    void createStatusBar();
    void createPopupGalleriesGroup(RibbonPage *page);
    void createInlineGalleriesGroup(RibbonPage *page);
    void createShapesGroups(RibbonPage *page);
    void rebuildUndoList();
    // Shown after the press that asks for it has been handled: the popup that held the pressed item
    // closes meanwhile, and its items may be rebuilt.
    void showMessageLater(const QString &message);

    QAction *m_undoAction = nullptr;
    QPointer<RibbonGallery> m_colorGallery;
    QPointer<RibbonGallery> m_styleGallery;
    QPointer<RibbonGallery> m_popupStyleGallery;
    QPointer<RibbonGallery> m_tableGallery;
    QPointer<WidgetGalleryUndo> m_undoGallery;
    QPointer<RibbonGallery> m_arrowsGallery;
    QPointer<RibbonGallery> m_themesGallery;
    RibbonGalleryGroup *m_colorGroup = nullptr;
    RibbonGalleryGroup *m_styleGroup = nullptr;
    RibbonGalleryGroup *m_tableGroup = nullptr;
    RibbonGalleryGroup *m_undoGroup = nullptr;
    RibbonGalleryGroup *m_shapesGroup = nullptr;
    RibbonGalleryGroup *m_effectsGroup = nullptr;
    RibbonGalleryGroup *m_themesGroup = nullptr;
    bool m_undoRebuildQueued = false;
};

#endif // MAINWINDOW_H
