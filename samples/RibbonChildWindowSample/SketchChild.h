/*
 * Declares the sketch window, which is both a scrollable ribbon workspace and a ChildInterface, so
 * a host can attach it, save it and ask for its name without knowing its type. Ribbon and status
 * bar are passed in on attach and again on detach; the window keeps no pointer to either bar. A
 * document starts through newDocument() or loadDocument(), which set the path and connect the
 * modified mark. The action slots start, commit or stop the single current tool.
 */
#ifndef SKETCHCHILD_H
#define SKETCHCHILD_H

#include <QtCore/QPointF>
#include <QtCore/QPointer>

#include <VorlinRibbon/RibbonGroup.h>
#include <VorlinRibbon/RibbonWorkspace.h>

#include "ChildInterface.h"

class QAction;
class GeometricTool;
class SketchChildPrivate;
class SketchDocument;


// A sketch document window: lines, circles and rectangles drawn in millimetres over a grid.
class SketchChild : public VORLIN_PREPEND_NAMESPACE(RibbonWorkspace), public ChildInterface
{
    Q_OBJECT
    Q_INTERFACES(ChildInterface)
public:
    SketchChild();
    ~SketchChild() override;

    // Fixed number by which sketches can be told from other kinds of children.
    int childType() const override { return 2; }
    void attachUserInterface(VORLIN_PREPEND_NAMESPACE(RibbonBar) *ribbonBar, QStatusBar *statusBar) override;
    void detachUserInterface(VORLIN_PREPEND_NAMESPACE(RibbonBar) *ribbonBar, QStatusBar *statusBar) override;
    bool save() override;
    bool saveAs() override;
    QString displayName() const override;
    QString documentPath() const override { return m_documentPath; }
    // Always false, even when objects are selected in the document.
    bool hasSelection() const override { return false; }

    void newDocument();
    bool loadDocument(const QString &fileName);
    bool writeDocument(const QString &fileName);
    bool isUntitled() const { return m_untitled; }
    SketchDocument *document() const;
    // Null when no tool runs. The window deletes the tool in stopTool(), so the pointer must not
    // be kept.
    GeometricTool *currentTool() const { return m_currentTool; }

    static int untitledCounter;
    static int savedPageIndex;

public Q_SLOTS:
    void selectionAction();
    void lineAction();
    void rectangleAction();
    void circleAction();
    void ellipseAction();
    void stateChanged(int kind);
    void createObject();
    void cyclicalTool();
    void showGrid(int state);
    void stepGrid(double step);
    void documentWasModified();

protected:
    QSize viewportSizeHint() const override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createActions();
    void createHomePage(VORLIN_PREPEND_NAMESPACE(RibbonBar) *ribbonBar);
    void createGeometryGroup(VORLIN_PREPEND_NAMESPACE(RibbonGroup) *group);
    void createGridGroup();
    void createEditGroup();
    void clearEditGroup();
    void createStatusWidgets(QStatusBar *statusBar);
    void removeStatusWidgets(QStatusBar *statusBar);
    void updateActions();
    void setTool(GeometricTool *tool);
    void stopTool();
    void setDocumentPath(const QString &fileName);
    bool confirmClose();
    QPointF toMillimetres(const QPointF &position) const;

    // A suggested name such as sketch1.skt while m_untitled is true, afterwards the canonical path
    // of the file.
    QString m_documentPath;
    bool m_untitled = true;
    // Both groups live on the ribbon page and may vanish with it, hence the guarded pointers.
    QPointer<VORLIN_PREPEND_NAMESPACE(RibbonGroup)> m_gridGroup;
    QPointer<VORLIN_PREPEND_NAMESPACE(RibbonGroup)> m_editGroup;
    // The actions are created once in the constructor and owned by this window through Qt's parent
    // relation.
    QAction *m_selectionAct = nullptr;
    QAction *m_lineAct = nullptr;
    QAction *m_rectangleAct = nullptr;
    QAction *m_circleAct = nullptr;
    QAction *m_ellipseAct = nullptr;
    QAction *m_createObjectAct = nullptr;
    QAction *m_stopToolAct = nullptr;
    QAction *m_cyclicalAct = nullptr;
    // Owned here; setTool() and stopTool() are the places that change it while the window is in
    // use.
    GeometricTool *m_currentTool = nullptr;
    // Owned, and deleted in the destructor after the tool.
    SketchChildPrivate *d;

    friend class tst_RibbonChildWindowSample;
};

#endif // SKETCHCHILD_H
