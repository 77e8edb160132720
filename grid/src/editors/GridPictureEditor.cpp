#include "editors/GridPictureEditor.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtGui/QBitmap>
#include <QtGui/QFocusEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmapCache>
#include <QtWidgets/QTextEdit>

#include <VorlinBase/StyleOption.h>

#include "editors/GridEditorBase_p.h"
#include "editors/GridEditorRepository_p.h"
#include "editors/GridEditorSite.h"
#include "editors/GridTableEditor.h"
#include "editors/PictureComboBox.h"
#include "editors/PictureEditorWidget.h"
#include "editors/TextComboBox.h"
#include "style/drawing/StyleShapedText_p.h"
#include "graphics/GraphicsHelpers_p.h"
#include "views/GridBase.h"
#include "views/GridViewBase.h"
#include "views/GridThemeManager.h"

VORLIN_BEGIN_NAMESPACE

QVariant vln_qvariant_from_pixmap(int typeId, const QPixmap &pixmap)
{
    switch (typeId) {
    case QMetaType::QByteArray: {
        QByteArray bytes;
        if (!pixmap.isNull()) {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            pixmap.save(&buffer, "PNG");
        }
        return QVariant(bytes);
    }
    case QMetaType::QPixmap:
        return QVariant(pixmap);
    case QMetaType::QImage:
        return QVariant(pixmap.toImage());
    case QMetaType::QIcon:
        return QVariant(QIcon(pixmap));
    case QMetaType::QBitmap:
        return QVariant(QBitmap::fromPixmap(pixmap));
    default: {
        QVariant v(pixmap);
        if (typeId != QMetaType::UnknownType)
            v.convert(QMetaType(typeId));
        return v;
    }
    }
}

static QImage imageOf(const QVariant &value)
{
    if (!value.isValid())
        return QImage();
    switch (value.metaType().id()) {
    case QMetaType::QByteArray: {
        QImage image;
        image.loadFromData(value.toByteArray());
        return image;
    }
    case QMetaType::QImage:
        return value.value<QImage>();
    case QMetaType::QPixmap:
        return value.value<QPixmap>().toImage();
    case QMetaType::QBitmap:
        return value.value<QBitmap>().toImage();
    case QMetaType::QIcon: {
        const QIcon icon = value.value<QIcon>();
        const QList<QSize> sizes = icon.availableSizes();
        return sizes.isEmpty() ? QImage() : icon.pixmap(sizes.last()).toImage();
    }
    default:
        return QImage();
    }
}

static QByteArray transparentPng()
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

static void closeActiveEditor(GridEditorRepository *repository)
{
    if (repository && repository->view())
        repository->view()->closeEditor();
}

GridPictureEditorRepository::GridPictureEditorRepository()
{
    setAlignment(Qt::AlignCenter);
    changed();
    setDefaultDisplayValue(QVariant(transparentPng()));
    setDefaultEditValue(QVariant(transparentPng()));
}

GridPictureEditorRepository::~GridPictureEditorRepository() = default;
GridEditor *GridPictureEditorRepository::createEditor()
{
    return new GridPictureEditor;
}

int GridPictureEditorRepository::widthForHeight(int height, const QFont &font, const QVariant &value)
{
    const QImage image = imageOf(value);
    if (image.isNull() || image.height() == 0)
        return GridEditorRepository::widthForHeight(height, font, value);
    return int(double(height) / image.height() * image.width());
}

int GridPictureEditorRepository::heightForWidth(int width, const QFont &, const QVariant &value)
{
    const QImage image = imageOf(value);
    if (image.isNull() || image.width() == 0)
        return -1;
    return int(double(width) / image.width() * image.height());
}

QString GridPictureEditorRepository::convertToText(const QVariant &value)
{
    static const QString format = QStringLiteral("[Picture %1x%2]");
    const QImage image = imageOf(value);
    return format.arg(image.width()).arg(image.height());
}

bool GridPictureEditorRepository::isScaled() const
{
    return m_scaled;
}
void GridPictureEditorRepository::setScaled(bool scaled)
{
    m_scaled = scaled;
    changed();
}
Qt::TransformationMode GridPictureEditorRepository::transformMode() const
{
    return m_transform;
}
void GridPictureEditorRepository::setTransformMode(Qt::TransformationMode mode)
{
    m_transform = mode;
    changed();
}
Qt::AspectRatioMode GridPictureEditorRepository::aspectRatioMode() const
{
    return m_aspect;
}
void GridPictureEditorRepository::setAspectRatioMode(Qt::AspectRatioMode mode)
{
    m_aspect = mode;
    changed();
}
QString GridPictureEditorRepository::imageEmptyText() const
{
    return m_emptyText;
}
void GridPictureEditorRepository::setImageEmptyText(const QString &text)
{
    m_emptyText = text;
    changed();
}
QVariant GridPictureEditorRepository::convertToVariant(int typeId, const QPixmap &pixmap)
{
    return vln_qvariant_from_pixmap(typeId, pixmap);
}
void GridPictureEditorRepository::hidePictureEditor()
{
    closeActiveEditor(this);
}

GridPictureComboBoxEditorRepository::GridPictureComboBoxEditorRepository()
{
    setAlignment(Qt::AlignCenter);
    setIcon(vln_editorResourceIcon(QStringLiteral(":res/Grid/combobox_image_icon.png")));
    setDefaultDisplayValue(QVariant(QByteArray()));
    setDefaultEditValue(QVariant(QByteArray()));
}
GridPictureComboBoxEditorRepository::~GridPictureComboBoxEditorRepository() = default;
GridEditor *GridPictureComboBoxEditorRepository::createEditor()
{
    return new GridPictureComboBoxEditor;
}
Qt::TransformationMode GridPictureComboBoxEditorRepository::transformMode() const
{
    return m_transform;
}
void GridPictureComboBoxEditorRepository::setTransformMode(Qt::TransformationMode mode)
{
    m_transform = mode;
    changed();
}
Qt::AspectRatioMode GridPictureComboBoxEditorRepository::aspectRatioMode() const
{
    return m_aspect;
}
void GridPictureComboBoxEditorRepository::setAspectRatioMode(Qt::AspectRatioMode mode)
{
    m_aspect = mode;
    changed();
}
void GridPictureComboBoxEditorRepository::hidePictureEditor()
{
    closeActiveEditor(this);
}

GridBlobEditorRepository::GridBlobEditorRepository()
{
    setIcon(vln_editorResourceIcon(QStringLiteral(":res/Grid/combobox_text_icon.png")));
    setDefaultDisplayValue(QVariant(QByteArray()));
    setDefaultEditValue(QVariant(QByteArray()));
}
GridBlobEditorRepository::~GridBlobEditorRepository() = default;
GridEditor *GridBlobEditorRepository::createEditor()
{
    return new GridBlobEditor;
}

// The meta type edits are posted in: the binding's default edit value's type.
static int editTargetType(const GridEditorBase *editor)
{
    GridEditorRepository *r = editor->editorRepository();
    const QVariant def = r ? r->defaultValue(Qt::EditRole) : QVariant();
    return def.isValid() ? def.metaType().id() : int(QMetaType::UnknownType);
}

class GridPictureEditorPrivate : public GridEditorBasePrivate
{
public:
    QPointer<PictureEditorWidget> widget;
    QPixmap picture;
};

GridPictureEditor::GridPictureEditor() : GridEditorBase(*new GridPictureEditorPrivate) { }
GridPictureEditor::~GridPictureEditor()
{
    delete vln_d_func()->widget.data();
}
QWidget *GridPictureEditor::getCellWidget()
{
    return vln_d_func()->widget.data();
}

void GridPictureEditor::updateContext(const QVariant &value)
{
    VORLIN_D(GridPictureEditor);
    GridEditorUpdateScope scope(this);
    if (isEditMode())
        setValueToWidget(value);
    else
        d->picture = vln_variant_to_pixmap(value);
    GridEditorBase::updateContext(value);
}

void GridPictureEditor::repositoryUpdated()
{
    VORLIN_D(GridPictureEditor);
    GridEditorRepository *r = editorRepository();
    if (!d->widget || !r)
        return;
    GridEditorUpdateScope scope(this);
    d->widget->setAttribute(Qt::WA_NoSystemBackground, r->transparentBackground());
}

namespace {
// The last scaled pictures drawn: cells of a column show a few pictures at one size, and the cache
// key's text cost more than the drawing. Each is the pixmap the cache gave, so a printer still
// holds one copy of it.
struct ScaledPicture
{
    qint64 picture = 0;
    QSize size;
    int aspect = 0;
    int transform = 0;
    QPixmap shown;
};

QList<ScaledPicture> &scaledPictures()
{
    static QList<ScaledPicture> kept;
    static const bool emptied = [] {
        qAddPostRoutine([] { kept.clear(); });
        return true;
    }();
    Q_UNUSED(emptied);
    return kept;
}
} // namespace

bool vln_gridScaledPicturesKept = true;

void GridPictureEditor::paintEvent(QPainter &painter, const GridEditorStyleOption &option)
{
    VORLIN_D(GridPictureEditor);
    auto *r = qobject_cast<GridPictureEditorRepository *>(editorRepository());
    if (!r)
        return;
    const QRect area = site() ? site()->geometry() : option.rect;
    if (!d->picture.isNull() && d->picture.width() > 0 && d->picture.height() > 0) {
        QPixmap shown = d->picture;
        if (r->isScaled() && !area.isEmpty()) {
            const qint64 id = d->picture.cacheKey();
            const int aspect = int(r->aspectRatioMode());
            const int transform = int(r->transformMode());
            QList<ScaledPicture> &kept = scaledPictures();
            bool found = false;
            for (const ScaledPicture &k : vln_gridScaledPicturesKept ? kept : QList<ScaledPicture>()) {
                if (k.picture == id && k.size == area.size() && k.aspect == aspect && k.transform == transform) {
                    shown = k.shown;
                    found = true;
                    break;
                }
            }
            if (!found) {
                // Kept scaled, as the picture itself is: a printer then holds one copy of it, not one a cell.
                const QString key = QStringLiteral("vln-scaled-%1-%2x%3-%4-%5")
                                            .arg(id)
                                            .arg(area.width())
                                            .arg(area.height())
                                            .arg(aspect)
                                            .arg(transform);
                if (!QPixmapCache::find(key, &shown)) {
                    shown = d->picture.scaled(area.size(), r->aspectRatioMode(), r->transformMode());
                    QPixmapCache::insert(key, shown);
                }
                if (vln_gridScaledPicturesKept) {
                    if (kept.size() >= 8)
                        kept.removeFirst();
                    kept.append(ScaledPicture{id, area.size(), aspect, transform, shown});
                }
            }
        }
        const Qt::LayoutDirection direction = r->grid() ? r->grid()->layoutDirection() : option.direction;
        const QRect target = QStyle::alignedRect(direction, r->alignment(), shown.size(), area);
        // Under a clip owed on paper a picture it holds is laid as it is; one it would cut sets it.
        if (vln_clipOwed(&painter)) {
            if (!vln_owedClipHolds(&painter, QRectF(target))) {
                vln_payOwedClip(&painter, true);
            } else {
                vln_flushGatheredNear(&painter, QRectF(target));
                if (shown.devicePixelRatio() == 1.0 && vln_paperPictureUnmoved(&painter, QPointF(target.topLeft()), shown))
                    return;
            }
        }
        painter.drawPixmap(target, shown);
        return;
    }
    vln_payOwedClip(&painter, true);
    QPalette palette = option.palette;
    palette.setCurrentColorGroup(option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive);
    painter.save();
    painter.setPen(palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    painter.setFont(option.font);
    painter.drawText(option.rect, int(r->alignment()), r->imageEmptyText());
    painter.restore();
}

void GridPictureEditor::createEditModeContext()
{
    VORLIN_D(GridPictureEditor);
    d->widget = new PictureEditorWidget(site() ? site()->parentWidget() : nullptr);
    connect(d->widget.data(), &PictureEditorWidget::pictureChanged, this, &GridPictureEditor::pictureChanged);
    repositoryUpdated();
}

void GridPictureEditor::destroyEditModeContext()
{
    VORLIN_D(GridPictureEditor);
    delete d->widget.data();
    d->widget = nullptr;
}

void GridPictureEditor::setValueToWidget(const QVariant &value)
{
    VORLIN_D(GridPictureEditor);
    if (!d->widget)
        return;
    GridEditorUpdateScope scope(this);
    GridWidgetUpdatesOff off(d->widget.data());
    d->widget->setPixmap(vln_variant_to_pixmap(value));
}

void GridPictureEditor::pictureChanged()
{
    VORLIN_D(GridPictureEditor);
    if (!d->widget || isContextUpdating())
        return;
    editingValueUpdated(vln_qvariant_from_pixmap(editTargetType(this), d->widget->pixmap()), true);
}

static void paintRepositoryIcon(GridEditorRepository *r, QPainter &painter, const GridEditorStyleOption &option)
{
    if (!r)
        return;
    r->icon().paint(&painter, option.rect, Qt::AlignCenter,
            option.state & QStyle::State_Enabled ? QIcon::Normal : QIcon::Disabled, QIcon::Off);
}

class GridPictureComboBoxEditorPrivate : public GridEditorBasePrivate
{
public:
    QPointer<PictureComboBox> comboBox;
};

GridPictureComboBoxEditor::GridPictureComboBoxEditor() : GridEditorBase(*new GridPictureComboBoxEditorPrivate) { }
GridPictureComboBoxEditor::~GridPictureComboBoxEditor()
{
    delete vln_d_func()->comboBox.data();
}
QWidget *GridPictureComboBoxEditor::getCellWidget()
{
    return vln_d_func()->comboBox.data();
}

void GridPictureComboBoxEditor::updateContext(const QVariant &value)
{
    GridEditorUpdateScope scope(this);
    if (isEditMode())
        setValueToWidget(value);
    GridEditorBase::updateContext(value);
}

void GridPictureComboBoxEditor::repositoryUpdated()
{
    VORLIN_D(GridPictureComboBoxEditor);
    GridEditorRepository *r = editorRepository();
    if (!d->comboBox || !r)
        return;
    GridEditorUpdateScope scope(this);
    d->comboBox->setIcon(r->icon());
    d->comboBox->setAttribute(Qt::WA_NoSystemBackground, r->transparentBackground());
}

void GridPictureComboBoxEditor::paintEvent(QPainter &painter, const GridEditorStyleOption &option)
{
    paintRepositoryIcon(editorRepository(), painter, option);
}

void GridPictureComboBoxEditor::createEditModeContext()
{
    VORLIN_D(GridPictureComboBoxEditor);
    d->comboBox = new VORLIN_PREPEND_NAMESPACE(PictureComboBox)(site() ? site()->parentWidget() : nullptr);
    d->comboBox->setPopupButtons(3);
    connect(d->comboBox.data(), &CustomComboBox::dataChanged, this, &GridPictureComboBoxEditor::pictureChanged);
    repositoryUpdated();
}

void GridPictureComboBoxEditor::destroyEditModeContext()
{
    VORLIN_D(GridPictureComboBoxEditor);
    delete d->comboBox.data();
    d->comboBox = nullptr;
}

void GridPictureComboBoxEditor::setValueToWidget(const QVariant &value)
{
    VORLIN_D(GridPictureComboBoxEditor);
    if (!d->comboBox)
        return;
    GridEditorUpdateScope scope(this);
    GridWidgetUpdatesOff off(d->comboBox.data());
    d->comboBox->setPixmap(vln_variant_to_pixmap(value));
}

void GridPictureComboBoxEditor::pictureChanged()
{
    VORLIN_D(GridPictureComboBoxEditor);
    if (!d->comboBox || isContextUpdating())
        return;
    editingValueUpdated(vln_qvariant_from_pixmap(editTargetType(this), d->comboBox->pixmap()), true);
}

class GridBlobEditorPrivate : public GridEditorBasePrivate
{
public:
    QPointer<TextComboBox> comboBox;
    // The loaded value was a byte array: edits go back as bytes.
    bool bytes = false;
};

GridBlobEditor::GridBlobEditor() : GridEditorBase(*new GridBlobEditorPrivate) { }
GridBlobEditor::~GridBlobEditor()
{
    delete vln_d_func()->comboBox.data();
}
QWidget *GridBlobEditor::getCellWidget()
{
    return vln_d_func()->comboBox.data();
}

void GridBlobEditor::updateContext(const QVariant &value)
{
    GridEditorUpdateScope scope(this);
    if (isEditMode())
        setValueToWidget(value);
    GridEditorBase::updateContext(value);
}

void GridBlobEditor::repositoryUpdated()
{
    VORLIN_D(GridBlobEditor);
    auto *r = qobject_cast<GridBlobEditorRepository *>(editorRepository());
    TextComboBox *box = d->comboBox.data();
    if (!box || !r)
        return;
    GridEditorUpdateScope scope(this);
    GridEditorStyleOption option;
    if (site())
        site()->initStyleOption(&option);
    box->setIcon(r->icon());
    box->setAttribute(Qt::WA_NoSystemBackground, r->transparentBackground());
    if (QTextEdit *edit = box->textEdit()) {
        if (edit->alignment() != option.decorationAlignment)
            edit->setAlignment(option.decorationAlignment);
    }
    if (box->isHTML() != r->isHTML())
        box->setHTML(r->isHTML());
    r->setProperties(box->textEdit());
}

void GridBlobEditor::paintEvent(QPainter &painter, const GridEditorStyleOption &option)
{
    paintRepositoryIcon(editorRepository(), painter, option);
}

void GridBlobEditor::focusInEvent(QFocusEvent *event)
{
    VORLIN_D(GridBlobEditor);
    GridEditorRepository *r = editorRepository();
    if (!event || event->reason() == Qt::ActiveWindowFocusReason || !d->comboBox || !r || !r->autoSelect())
        return;
    if (QTextEdit *edit = d->comboBox->textEdit())
        edit->selectAll();
}

void GridBlobEditor::createEditModeContext()
{
    VORLIN_D(GridBlobEditor);
    d->comboBox = new TextComboBox(site() ? site()->parentWidget() : nullptr);
    d->comboBox->setPopupButtons(3);
    connect(d->comboBox.data(), &CustomComboBox::dataChanged, this, &GridBlobEditor::textChanged);
    repositoryUpdated();
}

void GridBlobEditor::destroyEditModeContext()
{
    VORLIN_D(GridBlobEditor);
    delete d->comboBox.data();
    d->comboBox = nullptr;
}

void GridBlobEditor::setValueToWidget(const QVariant &value)
{
    VORLIN_D(GridBlobEditor);
    TextComboBox *box = d->comboBox.data();
    GridEditorRepository *r = editorRepository();
    if (!box)
        return;
    GridEditorUpdateScope scope(this);
    GridWidgetUpdatesOff off(box);
    d->bytes = value.metaType().id() == QMetaType::QByteArray
            || (!value.isValid() && editTargetType(this) == QMetaType::QByteArray);
    box->setText(r ? r->valueToText(value) : value.toString());
    // Bytes that are not text cannot come back unchanged through a text editor.
    const bool text = !d->bytes || QString::fromUtf8(value.toByteArray()).toUtf8() == value.toByteArray();
    if (QTextEdit *edit = box->textEdit())
        edit->setReadOnly(!text);
}

void GridBlobEditor::textChanged()
{
    VORLIN_D(GridBlobEditor);
    if (!d->comboBox || isContextUpdating())
        return;
    if (QTextEdit *edit = d->comboBox->textEdit(); edit && edit->isReadOnly())
        return;
    const QString text = d->comboBox->text();
    editingValueUpdated(d->bytes ? QVariant(text.toUtf8()) : QVariant(text), true);
}

VORLIN_END_NAMESPACE
