/*
 * Draws and edits a sketch in a scrollable window, and swaps its own Home page and coordinate
 * fields into the shared ribbon and status bar while it is attached. Mouse positions are converted
 * to millimetres and go to the running tool if there is one, otherwise to hit testing that selects
 * or highlights objects. A tool runs from setTool() to stopTool(), and its ribbon group is rebuilt
 * whenever the page is attached while it runs. Painting also records the transform and resolution
 * that the mouse conversion relies on. Loading and saving go through SketchFile, and both finish
 * in setDocumentPath(), which marks the document as unmodified.
 */
#include "SketchChild.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtGui/QCloseEvent>
#include <QtGui/QPainter>
#include <QtGui/QTransform>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QStatusBar>

#include <VorlinRibbon/RibbonBar.h>
#include <VorlinRibbon/RibbonControl.h>
#include <VorlinRibbon/RibbonGroup.h>
#include <VorlinRibbon/RibbonPage.h>
#include <VorlinRibbon/RibbonToolBarControl.h>

#include "GeometricTool.h"
#include "model/GeomObject.h"
#include "model/RepObject.h"
#include "model/SketchDocument.h"
#include "model/SketchFile.h"

VORLIN_USE_NAMESPACE

int SketchChild::untitledCounter = 1;
// Shared by all sketch windows: detaching stores the ribbon's page index here and the next attach
// restores it. The value -1 means nothing has been stored yet, and page 0 is used.
int SketchChild::savedPageIndex = -1;

class SketchChildPrivate
{
public:
    // Guarded because the ribbon may destroy the page; a null value also tells
    // detachUserInterface() that there is no page to take down.
    QPointer<RibbonPage> homePage;
    QPointer<QLineEdit> xEdit;
    QPointer<QLineEdit> yEdit;
    // Written by paintEvent() and inverted by toMillimetres(); it is the identity until the first
    // paint.
    QTransform viewTransform;
    double dpiX = 0;
    double dpiY = 0;
    SketchDocument *document = nullptr;
    SketchChild *owner = nullptr;
};

namespace {

// Largest distance, as returned by GeomObject::distance() for a point in millimetres, that still
// counts as touching an object. The limit itself is included.
constexpr double hitTolerance = 4.0;

// A precision of -1 falls back to six significant digits, so 12.3456789 is shown as 12.3457 and
// 25.4 stays 25.4.
QString shown(double v)
{
    return QStringLiteral("%1").arg(v, 0, 'g', -1);
}

} // namespace

SketchChild::SketchChild() : RibbonWorkspace(nullptr), d(new SketchChildPrivate)
{
    setWindowIcon(QIcon(QStringLiteral(":/res/sketchchild.png")));
    d->owner = this;
    d->document = new SketchDocument(this);
    d->dpiX = logicalDpiX();
    d->dpiY = logicalDpiY();
    // An accepted close destroys the window, so pointers to it must not be used after that unless
    // they are guarded.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_MouseTracking);
    // Without tracking on the viewport, move events would arrive only while a button is held, and
    // neither the coordinate fields nor the highlight would follow the pointer.
    viewport()->setMouseTracking(true);
    m_untitled = true;
    createActions();
    // Negative hot spot coordinates make Qt use the centre of the pixmap.
    setCursor(QCursor(QPixmap(QStringLiteral(":/res/findObjectCursor.png")), -1, -1));
}

SketchChild::~SketchChild()
{
    // The tool was built on the viewport and the document, so it goes while both still exist.
    delete m_currentTool;
    m_currentTool = nullptr;
    delete d;
}

SketchDocument *SketchChild::document() const
{
    return d->document;
}

// The actions are children of this window and not of the ribbon, so they outlive each Home page
// and are added again on the next attach.
void SketchChild::createActions()
{
    // The slot is passed as a SLOT() string, which Qt resolves only at run time: a misspelt name
    // compiles and leaves the action dead. A null tip leaves the status tip unset.
    const auto make = [this](const char *text, const char *icon, const char *tip, bool checkable, const char *slot) {
        auto *action = new QAction(QIcon(QLatin1String(icon)), tr(text), this);
        if (tip)
            action->setStatusTip(tr(tip));
        action->setCheckable(checkable);
        connect(action, SIGNAL(triggered()), this, slot);
        return action;
    };
    m_createObjectAct = make("Create object", ":/res/createobject.png", nullptr, false, SLOT(createObject()));
    m_stopToolAct = make("Stop Tool", ":/res/stoptool.png", nullptr, false, SLOT(selectionAction()));
    m_cyclicalAct = make("Cyclical tool", ":/res/repeat.png", nullptr, true, SLOT(cyclicalTool()));
    m_selectionAct = make("Selection Tool", ":/res/selection.png", "Choose object selection tool", false,
                          SLOT(selectionAction()));
    m_lineAct = make("Line Tool", ":/res/line.png", "Choose line drawing tool", true, SLOT(lineAction()));
    m_rectangleAct = make("Rectangle Tool", ":/res/rectangle.png", "Choose rectangle drawing tool", true,
                          SLOT(rectangleAction()));
    m_circleAct = make("Circle Tool", ":/res/circle.png", "Choose circle drawing tool", true, SLOT(circleAction()));
    m_ellipseAct = make("Ellipse Tool", ":/res/ellipse.png", "Choose ellipse drawing tool", true,
                        SLOT(ellipseAction()));
    m_ellipseAct->setEnabled(false);
}

// Adds the Home page and status fields, then selects the remembered page. A minimized ribbon keeps
// its current page. Without a ribbon nothing is created, not even the status fields.
void SketchChild::attachUserInterface(RibbonBar *ribbonBar, QStatusBar *statusBar)
{
    if (!ribbonBar)
        return;
    createHomePage(ribbonBar);
    createStatusWidgets(statusBar);
    if (!ribbonBar->isMinimized())
        ribbonBar->setCurrentPageIndex(savedPageIndex == -1 ? 0 : savedPageIndex);
    updateActions();
}

// Undoes attachUserInterface() but leaves the tool running, so that createEditGroup() can give it
// fresh controls on the next attach. The status fields are removed even when there is no ribbon.
void SketchChild::detachUserInterface(RibbonBar *ribbonBar, QStatusBar *statusBar)
{
    // Read before the page is removed, since removal shifts the indexes.
    if (ribbonBar)
        savedPageIndex = ribbonBar->currentPageIndex();
    if (d->homePage) {
        // The tool drops its controls and the group is emptied while the page still exists;
        // afterwards there would be no group to work on.
        if (m_currentTool) {
            m_currentTool->removeControls();
            clearEditGroup();
        }
        if (ribbonBar)
            ribbonBar->removePage(d->homePage);
        d->homePage = nullptr;
        m_gridGroup = nullptr;
        m_editGroup = nullptr;
    }
    removeStatusWidgets(statusBar);
}

void SketchChild::createHomePage(RibbonBar *ribbonBar)
{
    d->homePage = ribbonBar->insertPage(0, tr("&Home"));
    if (!d->homePage)
        return;
    // The order matters: createEditGroup() inserts at index 1, which puts Edit between Geometry
    // and Grid.
    createGeometryGroup(d->homePage->addGroup(tr("Geometry")));
    createGridGroup();
    createEditGroup();
}

void SketchChild::createGeometryGroup(RibbonGroup *group)
{
    if (!group)
        return;
    group->setContentAlignment(Qt::AlignVCenter);
    auto *toolBar = new RibbonToolBarControl(group);
    toolBar->addAction(m_selectionAct);
    toolBar->addSeparator();
    toolBar->addAction(m_lineAct);
    toolBar->addAction(m_rectangleAct);
    toolBar->addAction(m_circleAct);
    toolBar->addAction(m_ellipseAct);
    group->addControl(toolBar);
}

void SketchChild::createGridGroup()
{
    m_gridGroup = d->homePage->addGroup(tr("Grid"));
    if (!m_gridGroup)
        return;
    auto *showGridBox = new QCheckBox(tr("Show grid"));
    // Connected before the box is ticked, so ticking it runs showGrid() and the document's grid
    // becomes visible on every attach.
    connect(showGridBox, SIGNAL(stateChanged(int)), this, SLOT(showGrid(int)));
    showGridBox->setCheckState(Qt::Checked);
    m_gridGroup->addWidget(showGridBox);

    auto *stepBox = new QDoubleSpinBox;
    stepBox->setMinimumWidth(100);
    stepBox->setSuffix(tr("mm"));
    stepBox->setSingleStep(2.5);
    // The range is set before connecting. A new spin box holds 0, which the range lifts to 1; were
    // the slot already connected, that change would overwrite the document's step before
    // gridStep() is read below.
    stepBox->setRange(1, 100);
    connect(stepBox, SIGNAL(valueChanged(double)), this, SLOT(stepGrid(double)));
    // The box limits this to 1..100 and rounds it to its default two decimals, and a resulting
    // change is written back to the document through stepGrid().
    stepBox->setValue(d->document->gridStep());
    m_gridGroup->addWidget(QIcon(), tr("Step:"), stepBox);
}

// Builds the group for the running tool and does nothing when there is no tool or no page. It is
// called both when a tool starts and when the page is created with a tool already running.
void SketchChild::createEditGroup()
{
    if (!m_currentTool || !d->homePage)
        return;
    if (m_editGroup)
        d->homePage->removeGroup(m_editGroup);
    m_editGroup = d->homePage->insertGroup(1, tr("Edit"));
    if (!m_editGroup)
        return;
    // The tool must know its group before createControls() is called below.
    m_currentTool->setGroup(m_editGroup);
    using GS = RibbonControlSizeDefinition;
    for (QAction *action : {m_createObjectAct, m_stopToolAct, m_cyclicalAct}) {
        m_editGroup->addAction(action, Qt::ToolButtonTextUnderIcon);
        // All three size variants get the same small icon without a label, so the buttons look
        // alike however far the ribbon shrinks the group.
        if (RibbonControl *control = m_editGroup->controlByAction(action)) {
            for (GS::GroupSize size : {GS::GroupLarge, GS::GroupMedium, GS::GroupSmall}) {
                control->sizeDefinition(size)->setImageSize(GS::ImageSmall);
                control->sizeDefinition(size)->setLabelVisible(false);
            }
        }
    }
    m_editGroup->addSeparator();
    m_currentTool->createControls();
}

// Hides and empties the group but keeps the group itself; createEditGroup() removes it before
// inserting a new one. The actions behind the buttons belong to the window and survive.
void SketchChild::clearEditGroup()
{
    if (!m_editGroup)
        return;
    m_editGroup->setVisible(false);
    // Clearing a group only lets go of its controls; they are ours to delete, or every tool
    // cycle would leave its buttons behind.
    QList<QPointer<RibbonControl>> controls;
    // Collected before clear(), after which the group can no longer list them. The guarded
    // pointers turn null if a control dies earlier, and deleting null does nothing.
    for (int i = 0; i < m_editGroup->controlCount(); ++i)
        controls.append(m_editGroup->controlByIndex(i));
    m_editGroup->clear();
    for (const QPointer<RibbonControl> &control : std::as_const(controls))
        delete control.data();
}

void SketchChild::createStatusWidgets(QStatusBar *statusBar)
{
    // Existing fields are kept, so a second attach does not add another pair.
    if ((d->xEdit && d->yEdit) || !statusBar)
        return;
    d->xEdit = new QLineEdit(statusBar);
    d->xEdit->setMaximumWidth(60);
    d->yEdit = new QLineEdit(statusBar);
    d->yEdit->setMaximumWidth(60);
    statusBar->addPermanentWidget(d->xEdit, 0);
    statusBar->addPermanentWidget(d->yEdit, 0);
}

// QStatusBar::removeWidget() only hides a widget, so the fields are deleted explicitly. The
// guarded pointers are null afterwards, which lets createStatusWidgets() build new ones.
void SketchChild::removeStatusWidgets(QStatusBar *statusBar)
{
    if (!d->xEdit || !d->yEdit) {
        // One of them went with the status bar; drop what is left.
        delete d->xEdit.data();
        delete d->yEdit.data();
        return;
    }
    if (statusBar) {
        statusBar->removeWidget(d->xEdit);
        statusBar->removeWidget(d->yEdit);
    }
    delete d->xEdit.data();
    delete d->yEdit.data();
}

void SketchChild::updateActions()
{
    const int type = m_currentTool ? m_currentTool->type() : 0;
    m_selectionAct->setEnabled(m_currentTool != nullptr);
    // At most one of these matches the tool's type number, and with no tool the type is 0, which
    // clears them all. Setting the marks here also corrects the toggle that a click made on a
    // checkable action.
    m_lineAct->setChecked(type == 1);
    m_rectangleAct->setChecked(type == 2);
    m_circleAct->setChecked(type == 3);
    m_ellipseAct->setChecked(type == 4);
    m_createObjectAct->setEnabled(!m_cyclicalAct->isChecked());
    m_cyclicalAct->setChecked(GeometricTool::cyclicalMode);
}

// Takes ownership of the tool. Asking for the type that is already running switches it off: a
// second click on Line stops the line tool and deletes the new one unused. Any other tool replaces
// the current one, and null just stops it.
void SketchChild::setTool(GeometricTool *tool)
{
    if (m_currentTool && tool && m_currentTool->type() == tool->type()) {
        stopTool();
        delete tool;
    } else {
        stopTool();
        m_currentTool = tool;
        if (m_currentTool) {
            createEditGroup();
            // Connected before start(), so a state reported during start already reaches this
            // window.
            connect(m_currentTool, SIGNAL(stateChanged(int)), this, SLOT(stateChanged(int)));
            // A tool that refuses to start is taken down completely, including the Edit group just
            // made for it.
            if (!m_currentTool->start())
                stopTool();
        }
    }
    // Drops the selection on every tool change, including switching a tool off.
    d->document->select(nullptr, false);
    viewport()->repaint();
    updateActions();
}

// Can be called with no tool, in which case it only repaints and refreshes the actions.
void SketchChild::stopTool()
{
    if (m_currentTool) {
        // The tool removes its own controls first and the group is then emptied; stop() and the
        // deletion come last because the earlier steps still need the tool.
        m_currentTool->removeControls();
        clearEditGroup();
        m_currentTool->stop();
        disconnect(m_currentTool, SIGNAL(stateChanged(int)), this, SLOT(stateChanged(int)));
        delete m_currentTool;
        m_currentTool = nullptr;
    }
    viewport()->repaint();
    updateActions();
}

void SketchChild::selectionAction()
{
    stopTool();
}

void SketchChild::lineAction()
{
    setTool(new LineTool(viewport(), d->document, nullptr));
}

void SketchChild::rectangleAction()
{
    setTool(new RectangleTool(viewport(), d->document, nullptr));
}

void SketchChild::circleAction()
{
    setTool(new CircleTool(viewport(), d->document, nullptr));
}

void SketchChild::ellipseAction()
{
    updateActions();
}

// The Create button is available only in state 1, and not in cyclical mode.
void SketchChild::stateChanged(int kind)
{
    m_createObjectAct->setEnabled(kind == 1 && !GeometricTool::cyclicalMode);
}

// A commit that returns false leaves the tool running with its input, so the user can go on.
void SketchChild::createObject()
{
    if (m_currentTool && m_currentTool->commit())
        stopTool();
}

void SketchChild::cyclicalTool()
{
    // The click has already flipped the action's check mark, so without a tool it is set back to
    // the stored mode.
    if (!m_currentTool) {
        m_cyclicalAct->setChecked(GeometricTool::cyclicalMode);
        return;
    }
    // The flag is static, so the change applies to the tools of every sketch window.
    GeometricTool::cyclicalMode = !GeometricTool::cyclicalMode;
    m_cyclicalAct->setChecked(GeometricTool::cyclicalMode);
    m_currentTool->commit();
    updateActions();
}

void SketchChild::showGrid(int state)
{
    d->document->setGridVisible(state == Qt::Checked);
    viewport()->repaint();
}

void SketchChild::stepGrid(double step)
{
    d->document->setGridStep(step);
    viewport()->repaint();
}

void SketchChild::documentWasModified()
{
    setWindowModified(d->document->isModified());
}

// An untitled sketch has only a suggested name, so saving it asks for a real one.
bool SketchChild::save()
{
    return m_untitled ? saveAs() : writeDocument(m_documentPath);
}

bool SketchChild::saveAs()
{
    const QString fileName = QFileDialog::getSaveFileName(this, tr("Save As"), m_documentPath);
    if (fileName.isEmpty())
        return false;
    return writeDocument(fileName);
}

QString SketchChild::displayName() const
{
    return QFileInfo(m_documentPath).fileName();
}

// Numbers rise across all sketch windows and are not reused: sketch1.skt, then sketch2.skt. The
// name is a suggestion for saveAs(), not an existing file.
void SketchChild::newDocument()
{
    m_untitled = true;
    m_documentPath = tr("sketch%1.skt").arg(untitledCounter++);
    // Qt shows its modified mark in place of "[*]"; without it setWindowModified() would not show
    // in the title.
    setWindowTitle(m_documentPath + QStringLiteral("[*]"));
    connect(d->document, SIGNAL(contentsChanged()), this, SLOT(documentWasModified()), Qt::UniqueConnection);
}

// Returns true only once the file is in place. Success is judged by whether the reason is empty,
// so each failing step must supply a text. On failure the path, title and modified flag stay as
// they were.
bool SketchChild::writeDocument(const QString &fileName)
{
    // Written aside and moved over the target only when complete: a failed save keeps the old file.
    QSaveFile file(fileName);
    QString reason;
    if (!file.open(QIODevice::WriteOnly)) {
        reason = file.errorString();
    } else {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The file name decides which of the two formats is written.
        const bool written = SketchFile::save(d->document, &file, SketchFile::isFastInfosetName(fileName), &reason);
        QApplication::restoreOverrideCursor();
        if (!written)
            file.cancelWriting();
        else if (!file.commit())
            reason = file.errorString();
    }
    if (!reason.isEmpty()) {
        QMessageBox::warning(this, tr("MDI"), tr("Cannot write file %1:\n%2.").arg(fileName, reason));
        return false;
    }
    setDocumentPath(fileName);
    return true;
}

// Objects enter the document only after the read succeeded, so a file that cannot be read leaves
// it unchanged. They are added to what is already there, and nothing is cleared first.
bool SketchChild::loadDocument(const QString &fileName)
{
    QFile file(fileName);
    QString reason;
    QList<GeomObject *> objects;
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
    } else {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        SketchFile::load(&file, &objects, &reason);
        QApplication::restoreOverrideCursor();
    }
    if (!reason.isEmpty()) {
        QMessageBox::warning(this, tr("MDI"), tr("Cannot read file %1:\n%2.").arg(fileName, reason));
        return false;
    }
    for (GeomObject *object : std::as_const(objects))
        d->document->addObject(object);
    // Called after the objects were added, so that the freshly loaded sketch ends up unmodified.
    setDocumentPath(fileName);
    connect(d->document, SIGNAL(contentsChanged()), this, SLOT(documentWasModified()), Qt::UniqueConnection);
    viewport()->update();
    return true;
}

// The file must already exist: canonicalFilePath() returns an empty string for a missing one. This
// is why both callers come here only after a completed write or read.
void SketchChild::setDocumentPath(const QString &fileName)
{
    m_documentPath = QFileInfo(fileName).canonicalFilePath();
    m_untitled = false;
    d->document->setModified(false);
    setWindowModified(false);
    setWindowTitle(displayName() + QStringLiteral("[*]"));
}

// Returns whether the window may close. With Save the answer is that of save(), so a cancelled
// file dialog or a failed write keeps the window open.
bool SketchChild::confirmClose()
{
    if (!d->document->isModified())
        return true;
    const QMessageBox::StandardButton answer = QMessageBox::warning(this, tr("MDI"),
            tr("'%1' has been modified.\nDo you want to save your changes?").arg(displayName()),
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    if (answer == QMessageBox::Save)
        return save();
    if (answer == QMessageBox::Cancel)
        return false;
    return true;
}

QSize SketchChild::viewportSizeHint() const
{
    return QSize(2000, 2000);
}

// The document's size follows the fixed hint of 2000 by 2000, not the visible area.
void SketchChild::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    const QSize hint = viewportSizeHint();
    d->document->setSize(hint.width(), hint.height());
}

// Adds the scroll offset, undoes the centring of the last paint and converts pixels to
// millimetres. With an 800 by 600 viewport, no scrolling and 96 dpi, a click at (496, 300) becomes
// (96, 0) after centring and then 96 * 25.4 / 96 = 25.4 mm, so the result is (25.4, 0). The y
// value grows downwards, as on screen.
QPointF SketchChild::toMillimetres(const QPointF &position) const
{
    const QPoint device = position.toPoint() + QPoint(int(horizontalOffset()), int(verticalOffset()));
    const QPointF model = d->viewTransform.inverted().map(QPointF(device));
    // Avoids dividing by zero where no resolution is known; the origin is returned instead.
    if (d->dpiX <= 0 || d->dpiY <= 0)
        return QPointF(0, 0);
    return QPointF(model.x() * 25.4 / d->dpiX, model.y() * 25.4 / d->dpiY);
}

void SketchChild::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    // The drawing's colours are those of ink on paper: the sheet stays white in dark themes too.
    painter.fillRect(viewport()->rect(), Qt::white);
    // Comes after the fill, which must cover the visible area whatever the scroll position.
    painter.translate(-horizontalOffset(), -verticalOffset());
    painter.save();
    const int w = viewport()->width();
    const int h = viewport()->height();
    d->dpiX = viewport()->logicalDpiX();
    d->dpiY = viewport()->logicalDpiY();
    // Puts the origin in the middle of the viewport. The division is between integers, so a width
    // of 801 gives 400.
    d->viewTransform = QTransform::fromTranslate(w / 2, h / 2);
    // Passing true combines this with the scroll translation above; replacing it would make the
    // drawing ignore scrolling.
    painter.setWorldTransform(d->viewTransform, true);
    for (GeomObject *object : d->document->objects()) {
        for (RepObject *rep : object->representations())
            rep->draw(&painter);
    }
    // The tool's unfinished object is not among the document's objects, so it is drawn separately
    // and last, on top of them.
    if (m_currentTool && m_currentTool->object()) {
        for (RepObject *rep : m_currentTool->object()->representations()) {
            rep->setState(0);
            rep->draw(&painter);
        }
    }
    painter.restore();
}

// With a tool running the press goes to it and selects nothing. Otherwise the first object in
// document order within the tolerance is taken, and a press on empty space clears the selection.
void SketchChild::mousePressEvent(QMouseEvent *event)
{
    QAbstractScrollArea::mousePressEvent(event);
    const QPointF m = toMillimetres(event->position());
    if (m_currentTool) {
        m_currentTool->mousePressed(m.x(), m.y());
        return;
    }
    GeomObject *hit = nullptr;
    for (GeomObject *object : d->document->objects()) {
        const double distance = object->distance(m);
        if (distance == GeomObject::notHit)
            continue;
        if (distance <= hitTolerance) {
            hit = object;
            break;
        }
    }
    // Control is passed on only together with a hit, so Control-clicking empty space acts like a
    // plain click there.
    d->document->select(hit, hit && (event->modifiers() & Qt::ControlModifier));
    viewport()->repaint();
}

void SketchChild::mouseMoveEvent(QMouseEvent *event)
{
    QAbstractScrollArea::mouseMoveEvent(event);
    const QPointF m = toMillimetres(event->position());
    if (d->xEdit && d->yEdit) {
        d->xEdit->setText(shown(m.x()));
        d->yEdit->setText(shown(m.y()));
    }
    if (m_currentTool) {
        m_currentTool->mouseMoved(m.x(), m.y());
    } else {
        bool found = false;
        for (GeomObject *object : d->document->objects()) {
            const double distance = object->distance(m);
            // The negated comparison also skips a distance that is not a number, since any
            // comparison with it is false.
            if (distance == GeomObject::notHit || !(distance <= hitTolerance))
                continue;
            d->document->setHighlighted(object);
            viewport()->repaint();
            found = true;
        }
        if (found)
            return;
    }
    // Reached with a tool running or with nothing under the pointer; repainting only when
    // something was highlighted keeps ordinary moves cheap.
    if (d->document->highlighted()) {
        d->document->setHighlighted(nullptr);
        viewport()->repaint();
    }
}

void SketchChild::mouseReleaseEvent(QMouseEvent *event)
{
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void SketchChild::mouseDoubleClickEvent(QMouseEvent *event)
{
    QAbstractScrollArea::mouseDoubleClickEvent(event);
}

void SketchChild::keyPressEvent(QKeyEvent *event)
{
    QAbstractScrollArea::keyPressEvent(event);
    if (focusWidget() == this && event->key() == Qt::Key_Escape)
        stopTool();
}

// Ignoring the event keeps the window, and with it the unsaved sketch, alive.
void SketchChild::closeEvent(QCloseEvent *event)
{
    if (confirmClose())
        event->accept();
    else
        event->ignore();
}
