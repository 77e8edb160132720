/*
 * Shows a picture in a scroll area and offers file, clipboard, zoom and print commands on it. The
 * label holds the picture at full resolution and zooming only resizes the label, so save, copy and
 * print work on the original pixels. Loading and pasting go through setPixmapInternal, which marks
 * the picture modified and emits pictureChanged, whereas setPixmap replaces it silently. Commands
 * that open a dialog tell a surrounding popup before and after, and check that the widget still
 * exists once the dialog returns.
 */
#include "editors/PictureEditorWidget.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QMimeData>
#include <QtCore/QPointer>
#include <QtGui/QClipboard>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QImageWriter>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>

#include "editors/EditorPopup.h"
#include "views/GridBase.h"

VORLIN_BEGIN_NAMESPACE

class PictureEditorWidgetPrivate
{
public:
    QLabel *label = nullptr;
    QMenu *menu = nullptr;
    // Keyed by the untranslated names given in createActions; zoomImage relies on the "zoomIn" and
    // "zoomOut" entries being there.
    QHash<QString, QAction *> actions;
    double scaleFactor = 1.0;
    bool modified = false;
    QString errorString;
};

// Examples with the format "PNG": "photo" becomes "photo.png", while "photo.jpg" is returned
// unchanged. An empty name, as from a cancelled dialog, stays empty.
QString vln_pictureSaveFileName(const QString &chosen, const QString &format)
{
    if (chosen.isEmpty())
        return chosen;
    const QFileInfo info(chosen);
    if (!info.suffix().isEmpty() || format.isEmpty())
        return chosen;
    return chosen + QLatin1Char('.') + format.toLower();
}

PictureEditorWidget::PictureEditorWidget(QWidget *parent)
    : QScrollArea(parent), vln_d_ptr(new PictureEditorWidgetPrivate)
{
    // A virtual call in a constructor runs this class's version, so an override of create() in a
    // subclass is not reached from here.
    create();
}

PictureEditorWidget::~PictureEditorWidget()
{
    // Frees only the private record; the label and the menu are child widgets and are deleted by
    // Qt with their parent.
    delete vln_d_ptr;
}

void PictureEditorWidget::create()
{
    VORLIN_D(PictureEditorWidget);
    setAlignment(Qt::AlignCenter);
    setBackgroundRole(QPalette::Light);
    d->label = new QLabel(this);
    // Makes the picture stretch to the label's size, which is what lets zoomImage work by resizing
    // the label alone.
    d->label->setScaledContents(true);
    d->label->adjustSize();
    setWidget(d->label);
    createActions();
}

void PictureEditorWidget::createActions()
{
    VORLIN_D(PictureEditorWidget);
    d->menu = new QMenu(this);
    auto add = [&](const QString &key, const char *text, QKeySequence::StandardKey shortcut,
                       void (PictureEditorWidget::*slot)(), bool onWidget) {
        QAction *a = d->menu->addAction(GridBase::tr_compatible(text));
        if (shortcut != QKeySequence::UnknownKey)
            a->setShortcut(QKeySequence(shortcut));
        connect(a, &QAction::triggered, this, slot);
        // Adding the action to the widget as well lets its shortcut work without the menu being
        // open. Print is left out and is reached through the menu.
        if (onWidget)
            addAction(a);
        d->actions.insert(key, a);
    };
    add(QStringLiteral("load"), "Load", QKeySequence::Open, &PictureEditorWidget::load, true);
    add(QStringLiteral("save"), "Save", QKeySequence::Save, &PictureEditorWidget::save, true);
    d->menu->addSeparator();
    add(QStringLiteral("copy"), "Copy", QKeySequence::Copy, &PictureEditorWidget::copy, true);
    add(QStringLiteral("paste"), "Paste", QKeySequence::Paste, &PictureEditorWidget::paste, true);
    add(QStringLiteral("zoomIn"), "Zoom In", QKeySequence::ZoomIn, &PictureEditorWidget::zoomIn, true);
    add(QStringLiteral("zoomOut"), "Zoom Out", QKeySequence::ZoomOut, &PictureEditorWidget::zoomOut, true);
    d->menu->addSeparator();
    add(QStringLiteral("adjustSize"), "A&djust Size", QKeySequence::UnknownKey, &PictureEditorWidget::adjustSize, true);
    add(QStringLiteral("actualSize"), "&Actual Size", QKeySequence::UnknownKey, &PictureEditorWidget::actualSize, true);
    d->menu->addSeparator();
    add(QStringLiteral("print"), "&Print", QKeySequence::UnknownKey, &PictureEditorWidget::print, false);
}

QAction *PictureEditorWidget::action(const QString &name) const
{
    return vln_d_func()->actions.value(name);
}
QMenu *PictureEditorWidget::contextMenu() const
{
    return vln_d_func()->menu;
}

void PictureEditorWidget::contextMenuEvent(QContextMenuEvent *event)
{
    VORLIN_D(PictureEditorWidget);
    d->menu->move(event->globalPos());
    d->menu->show();
}

// For pictures set by the program: clears the modified flag and emits nothing, so an owner does
// not mistake it for an edit.
void PictureEditorWidget::setPixmap(const QPixmap &pixmap)
{
    VORLIN_D(PictureEditorWidget);
    d->label->setPixmap(pixmap);
    d->label->adjustSize();
    d->modified = false;
}

// For changes made by the user. The flag is set before the signal goes out, so a slot that asks
// isModified() already gets true.
void PictureEditorWidget::setPixmapInternal(const QPixmap &pixmap, bool modified)
{
    VORLIN_D(PictureEditorWidget);
    d->label->setPixmap(pixmap);
    d->label->adjustSize();
    d->modified = modified;
    if (modified)
        Q_EMIT pictureChanged();
}

QPixmap PictureEditorWidget::pixmap() const
{
    return vln_d_func()->label->pixmap();
}
bool PictureEditorWidget::isModified() const
{
    return vln_d_func()->modified;
}
void PictureEditorWidget::setModified(bool modified)
{
    vln_d_func()->modified = modified;
}
double PictureEditorWidget::scaleFactor() const
{
    return vln_d_func()->scaleFactor;
}
QString PictureEditorWidget::errorString() const
{
    return vln_d_func()->errorString;
}

bool PictureEditorWidget::loadImage(const QString &fileName)
{
    const QPixmap pixmap(fileName);
    if (pixmap.isNull())
        return false;
    setPixmapInternal(pixmap, true);
    return true;
}

bool PictureEditorWidget::saveImage(const QString &fileName, const QString &format)
{
    VORLIN_D(PictureEditorWidget);
    const QPixmap picture = pixmap();
    if (picture.isNull()) {
        d->errorString = GridBase::tr_compatible("There is no picture to save.");
        return false;
    }
    const QByteArray fmt = format.toLatin1();
    // With no format given, the null pointer makes Qt choose the format from the file name's
    // suffix. The bytes are kept in fmt because constData() points into them.
    if (!picture.save(fileName, fmt.isEmpty() ? nullptr : fmt.constData(), -1)) {
        d->errorString
                = GridBase::tr_compatible("Cannot write the picture to %1.").arg(QDir::toNativeSeparators(fileName));
        qWarning("PictureEditorWidget::saveImage: cannot write %s", qPrintable(fileName));
        return false;
    }
    d->errorString.clear();
    return true;
}

void PictureEditorWidget::setPopupAutoHiding(bool on)
{
    // Has an effect only while the popup is the direct parent; in any other place the widget works
    // without it.
    if (auto *popup = qobject_cast<PictureEditorPopup *>(parentWidget()))
        popup->setAutoHiding(on);
}

void PictureEditorWidget::load()
{
    // The dialog runs its own event loop, in which this widget can be destroyed. The guarded
    // pointer turns null then, and no member may be touched afterwards.
    QPointer<PictureEditorWidget> self(this);
    setPopupAutoHiding(true);
    const QString name
            = QFileDialog::getOpenFileName(parentWidget(), GridBase::tr_compatible("Open File"), QDir::currentPath());
    if (!self)
        return;
    if (!name.isEmpty())
        loadImage(name);
    setPopupAutoHiding(false);
}

void PictureEditorWidget::save()
{
    QPointer<PictureEditorWidget> self(this);
    setPopupAutoHiding(true);
    QStringList filters;
    for (const QByteArray &format : QImageWriter::supportedImageFormats())
        filters << QString::fromLatin1(format).toUpper();
    // PNG is preselected if it can be written, otherwise the first format, or an empty string if
    // there is none. The filter texts are the format names themselves, so the selected one also
    // serves as the format to save in.
    QString selected = filters.contains(QLatin1String("PNG")) ? QStringLiteral("PNG") : filters.value(0);
    // The dialog asks before overwriting; the name is kept as chosen.
    const QString chosen = QFileDialog::getSaveFileName(this, GridBase::tr_compatible("Save As"),
            QDir::currentPath() + QStringLiteral("/image"), filters.join(QStringLiteral(";;")), &selected);
    if (!self)
        return;
    if (!chosen.isEmpty()) {
        const QString fileName = vln_pictureSaveFileName(chosen, selected);
        if (!saveImage(fileName, selected))
            QMessageBox::warning(this, GridBase::tr_compatible("Save As"), errorString());
    }
    // Checked again because the warning box above runs an event loop too.
    if (self)
        setPopupAutoHiding(false);
}

void PictureEditorWidget::print()
{
    QPointer<PictureEditorWidget> self(this);
    setPopupAutoHiding(true);
    const QPixmap picture = pixmap();
    if (!picture.isNull()) {
        QPrinter printer(QPrinter::ScreenResolution);
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() == QDialog::Accepted && self) {
            QPainter painter(&printer);
            QRect viewport = painter.viewport();
            QSize size = picture.size();
            // Fits the picture to the page without distortion: 200 x 100 on a page of 800 x 1000
            // becomes 800 x 400.
            size.scale(viewport.size(), Qt::KeepAspectRatio);
            painter.setViewport(viewport.x(), viewport.y(), size.width(), size.height());
            // The window uses picture coordinates, so drawing at 0, 0 in original size fills the
            // scaled viewport exactly.
            painter.setWindow(picture.rect());
            painter.drawPixmap(0, 0, picture);
        }
    }
    if (self)
        setPopupAutoHiding(false);
}

void PictureEditorWidget::copy()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QPixmap picture = pixmap();
    if (clipboard && !picture.isNull())
        clipboard->setPixmap(picture, QClipboard::Clipboard);
}

void PictureEditorWidget::paste()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    const QMimeData *mime = clipboard->mimeData();
    if (!mime || !mime->hasImage())
        return;
    const QPixmap picture = clipboard->pixmap();
    if (picture.isNull())
        return;
    setPixmapInternal(picture, true);
}

// The factor is relative to the original size, not to the current zoom: 200 x 100 at 1.25 gives
// 250 x 125. Without a picture, or with a factor that is zero, negative or not finite, nothing
// changes.
void PictureEditorWidget::zoomImage(double factor)
{
    VORLIN_D(PictureEditorWidget);
    const QPixmap picture = pixmap();
    if (picture.isNull() || !std::isfinite(factor) || factor <= 0)
        return;
    d->scaleFactor = factor;
    d->label->resize(qRound(picture.width() * factor), qRound(picture.height() * factor));
    // The limits disable the actions and do not clamp the factor. From 1.0, four steps in give
    // about 2.44 and the fifth about 3.05, which disables zooming in; five steps out give about
    // 0.328, which disables zooming out.
    d->actions.value(QStringLiteral("zoomIn"))->setEnabled(d->scaleFactor < 3.0);
    d->actions.value(QStringLiteral("zoomOut"))->setEnabled(d->scaleFactor > 0.333);
}

void PictureEditorWidget::zoomIn()
{
    zoomImage(1.25 * vln_d_func()->scaleFactor);
}
void PictureEditorWidget::zoomOut()
{
    zoomImage(0.8 * vln_d_func()->scaleFactor);
}
void PictureEditorWidget::actualSize()
{
    zoomImage(1.0);
}

// Zooms so that the whole picture fits the area inside the frame, enlarging small pictures as
// well.
void PictureEditorWidget::adjustSize()
{
    const QPixmap picture = pixmap();
    if (picture.isNull() || picture.width() == 0 || picture.height() == 0)
        return;
    const QRect contents = contentsRect();
    // The smaller ratio wins, so neither side overflows: a 580 x 170 picture in a 290 x 170 area
    // gives min(0.5, 1.0) = 0.5. The casts prevent integer division, which would turn 0.5 into 0.
    zoomImage(qMin(double(contents.width()) / picture.width(), double(contents.height()) / picture.height()));
}

VORLIN_END_NAMESPACE
