#ifndef VORLIN_PICTUREEDITORWIDGET_H
#define VORLIN_PICTUREEDITORWIDGET_H

#include <QtGui/QPixmap>
#include <QtWidgets/QScrollArea>

#include <VorlinGlobal/VorlinGlobal.h>

QT_BEGIN_NAMESPACE
class QAction;
class QLabel;
class QMenu;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class PictureEditorWidgetPrivate;

// A scrollable picture with load, save, copy, paste, zoom and print commands.
class VORLIN_GRID_EXPORT PictureEditorWidget : public QScrollArea
{
    Q_OBJECT
public:
    explicit PictureEditorWidget(QWidget *parent = nullptr);
    ~PictureEditorWidget() override;

    void setPixmap(const QPixmap &pixmap);
    void setPixmapInternal(const QPixmap &pixmap, bool modified);
    QPixmap pixmap() const;
    bool isModified() const;
    void setModified(bool modified);
    // False when the file is not a readable picture; nothing changes then.
    bool loadImage(const QString &fileName);
    // False, with errorString() set, when there is no picture or the file could not be written.
    bool saveImage(const QString &fileName, const QString &format);
    QString errorString() const;
    void zoomImage(double factor);
    double scaleFactor() const;
    QAction *action(const QString &name) const;
    QMenu *contextMenu() const;

Q_SIGNALS:
    void pictureChanged();

public Q_SLOTS:
    void load();
    void save();
    void copy();
    void paste();
    void zoomIn();
    void zoomOut();
    void adjustSize();
    void actualSize();
    void print();

protected:
    virtual void create();
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void createActions();
    void setPopupAutoHiding(bool on);
    PictureEditorWidgetPrivate *vln_d_ptr;
    VORLIN_DECLARE_PRIVATE(PictureEditorWidget)
    Q_DISABLE_COPY(PictureEditorWidget)
};

// The file a save writes: the chosen name as it is, with the format's suffix added only when
// the name has none.
VORLIN_GRID_EXPORT QString vln_pictureSaveFileName(const QString &chosen, const QString &format);

VORLIN_END_NAMESPACE

#endif // VORLIN_PICTUREEDITORWIDGET_H
