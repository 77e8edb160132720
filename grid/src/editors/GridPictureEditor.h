#ifndef VORLIN_GRIDPICTUREEDITOR_H
#define VORLIN_GRIDPICTUREEDITOR_H

#include <VorlinGrid/GridEditorBase.h>
#include <VorlinGrid/GridMemoEditor.h>

VORLIN_BEGIN_NAMESPACE

class GridPictureEditorPrivate;
class GridPictureComboBoxEditorPrivate;
class GridBlobEditorPrivate;

// Picture cells: the value's picture, scaled to the cell or not; editing turns the cell into a
// picture editor.
class VORLIN_GRID_EXPORT GridPictureEditorRepository : public GridEditorRepository
{
    Q_OBJECT
public:
    GridPictureEditorRepository();
    ~GridPictureEditorRepository() override;

    GridEditor *createEditor() override;
    int widthForHeight(int height, const QFont &font, const QVariant &value) override;
    int heightForWidth(int width, const QFont &font, const QVariant &value) override;
    QString convertToText(const QVariant &value) override;

    bool isScaled() const;
    void setScaled(bool scaled);
    Qt::TransformationMode transformMode() const;
    void setTransformMode(Qt::TransformationMode mode);
    Qt::AspectRatioMode aspectRatioMode() const;
    void setAspectRatioMode(Qt::AspectRatioMode mode);
    QString imageEmptyText() const;
    void setImageEmptyText(const QString &text);
    static QVariant convertToVariant(int typeId, const QPixmap &pixmap);

public Q_SLOTS:
    void hidePictureEditor();

private:
    bool m_scaled = true;
    Qt::TransformationMode m_transform = Qt::FastTransformation;
    Qt::AspectRatioMode m_aspect = Qt::KeepAspectRatio;
    QString m_emptyText;
    Q_DISABLE_COPY(GridPictureEditorRepository)
};

// Picture cells that show only an icon and open the picture in a drop-down.
class VORLIN_GRID_EXPORT GridPictureComboBoxEditorRepository : public GridEditorRepository
{
    Q_OBJECT
public:
    GridPictureComboBoxEditorRepository();
    ~GridPictureComboBoxEditorRepository() override;

    GridEditor *createEditor() override;
    Qt::TransformationMode transformMode() const;
    void setTransformMode(Qt::TransformationMode mode);
    Qt::AspectRatioMode aspectRatioMode() const;
    void setAspectRatioMode(Qt::AspectRatioMode mode);

public Q_SLOTS:
    void hidePictureEditor();

private:
    Qt::TransformationMode m_transform = Qt::FastTransformation;
    Qt::AspectRatioMode m_aspect = Qt::KeepAspectRatio;
    Q_DISABLE_COPY(GridPictureComboBoxEditorRepository)
};

// Binary data: the cell shows only an icon; the drop-down edits the value as text. Byte arrays
// are posted back as byte arrays; bytes that are not text are shown read-only.
class VORLIN_GRID_EXPORT GridBlobEditorRepository : public GridMemoEditorRepository
{
    Q_OBJECT
public:
    GridBlobEditorRepository();
    ~GridBlobEditorRepository() override;
    GridEditor *createEditor() override;

private:
    Q_DISABLE_COPY(GridBlobEditorRepository)
};

class VORLIN_GRID_EXPORT GridPictureEditor : public GridEditorBase
{
    Q_OBJECT
public:
    GridPictureEditor();
    ~GridPictureEditor() override;

    QWidget *getCellWidget() override;
    void updateContext(const QVariant &value) override;
    void repositoryUpdated() override;
    void paintEvent(QPainter &painter, const GridEditorStyleOption &option) override;

protected:
    void createEditModeContext() override;
    void destroyEditModeContext() override;
    void setValueToWidget(const QVariant &value) override;

protected Q_SLOTS:
    void pictureChanged();

private:
    VORLIN_DECLARE_PRIVATE(GridPictureEditor)
    Q_DISABLE_COPY(GridPictureEditor)
};

class VORLIN_GRID_EXPORT GridPictureComboBoxEditor : public GridEditorBase
{
    Q_OBJECT
public:
    GridPictureComboBoxEditor();
    ~GridPictureComboBoxEditor() override;

    QWidget *getCellWidget() override;
    void updateContext(const QVariant &value) override;
    void repositoryUpdated() override;
    void paintEvent(QPainter &painter, const GridEditorStyleOption &option) override;

protected:
    void createEditModeContext() override;
    void destroyEditModeContext() override;
    void setValueToWidget(const QVariant &value) override;

protected Q_SLOTS:
    void pictureChanged();

private:
    VORLIN_DECLARE_PRIVATE(GridPictureComboBoxEditor)
    Q_DISABLE_COPY(GridPictureComboBoxEditor)
};

class VORLIN_GRID_EXPORT GridBlobEditor : public GridEditorBase
{
    Q_OBJECT
public:
    GridBlobEditor();
    ~GridBlobEditor() override;

    QWidget *getCellWidget() override;
    void updateContext(const QVariant &value) override;
    void repositoryUpdated() override;
    void paintEvent(QPainter &painter, const GridEditorStyleOption &option) override;
    void focusInEvent(QFocusEvent *event) override;

protected:
    void createEditModeContext() override;
    void destroyEditModeContext() override;
    void setValueToWidget(const QVariant &value) override;

protected Q_SLOTS:
    void textChanged();

private:
    VORLIN_DECLARE_PRIVATE(GridBlobEditor)
    Q_DISABLE_COPY(GridBlobEditor)
};

// A picture as a value of the given meta type: PNG bytes for QByteArray, the picture types as
// themselves, anything else through QVariant's conversion.
VORLIN_GRID_EXPORT QVariant vln_qvariant_from_pixmap(int typeId, const QPixmap &pixmap);

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDPICTUREEDITOR_H
