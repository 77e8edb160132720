#ifndef VORLIN_RIBBONPAGESYSTEMRECENTFILELIST_H
#define VORLIN_RIBBONPAGESYSTEMRECENTFILELIST_H

#include <QtWidgets/QWidget>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class RibbonPageSystemRecentFileListPrivate;

// The application menu's page of recently used files, numbered 1 to 9.
class VORLIN_RIBBON_EXPORT RibbonPageSystemRecentFileList : public QWidget
{
    Q_OBJECT
public:
    explicit RibbonPageSystemRecentFileList(const QString &caption);
    ~RibbonPageSystemRecentFileList() override;

    int getSize() const;
    QAction *getCurrentAction() const;
    void setSize(int count);
    void paintItems(QPainter *painter);

    QSize sizeHint() const override;

public Q_SLOTS:
    void updateRecentFileActions(const QStringList &files);

Q_SIGNALS:
    void openRecentFile(const QString &file);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    RibbonPageSystemRecentFileListPrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(RibbonPageSystemRecentFileList)
    Q_DISABLE_COPY(RibbonPageSystemRecentFileList)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONPAGESYSTEMRECENTFILELIST_H
