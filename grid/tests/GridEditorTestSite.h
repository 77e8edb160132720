#ifndef GRIDEDITORTESTSITE_H
#define GRIDEDITORTESTSITE_H

#include <QtCore/QPointer>
#include <QtGui/QCursor>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

#include <VorlinBase/StyleOption.h>
#include <VorlinGrid/GridEditor.h>
#include <VorlinGrid/GridEditorRepository.h>
#include <VorlinGrid/GridEditorSite.h>
#include <VorlinGrid/GridModelDataBinding.h>

// A small host for one editor, standing in for a grid cell: it records what the editor asks of
// it, embeds the editor's widget over its whole area and paints the editor otherwise.
class TestEditorSite : public QWidget, public Vorlin::GridEditorSite
{
public:
    explicit TestEditorSite(QWidget *parent = nullptr) : QWidget(parent) { resize(160, 24); }
    ~TestEditorSite() override { delete editor.data(); }

    // Creates the editor from the repository as a cell does.
    Vorlin::GridEditor *attach(Vorlin::GridEditorRepository *repository)
    {
        repo = repository;
        editor = repository->createEditor();
        editor->initEditor(repository, this);
        editor->setEditMode(false);
        return editor;
    }
    void load(const QVariant &value)
    {
        editor->updateContext(value);
        embed();
    }
    void setEditing(bool on)
    {
        editor->setEditMode(on);
        // The host reloads the cell value after switching, as a grid cell's refresh does.
        editor->updateContext(editor->getContextValue());
        embed();
    }
    void embed()
    {
        if (QWidget *w = editor ? editor->getCellWidget() : nullptr) {
            if (w->parentWidget() != this)
                w->setParent(this);
            w->setGeometry(rect());
            w->show();
        }
    }

    void update(bool all) override { updates << all; }
    Vorlin::GridModelDataBinding *dataBinding() const override { return binding; }
    QModelIndex modelIndex() const override { return index; }
    QWidget *parentWidget() const override { return const_cast<TestEditorSite *>(this); }
    QRect geometry() const override { return rect(); }
    bool isEnabled() const override { return enabled; }
    bool isSelected() const override { return selected; }
    void initStyleOption(Vorlin::GridEditorStyleOption *option) const override
    {
        option->initFrom(this);
        option->rect = rect();
        // Painted as in an active window, with the matching colour group.
        option->state |= QStyle::State_Active;
        option->palette.setCurrentColorGroup(QPalette::Active);
        if (enabled)
            option->state |= QStyle::State_Enabled;
        else
            option->state &= ~QStyle::State_Enabled;
        if (selected)
            option->state |= QStyle::State_Selected;
        option->font = font();
        option->decorationAlignment = repo ? repo->alignment() : Qt::Alignment(Qt::AlignCenter);
        option->index = index;
        option->highlightText = findText;
        option->highlightCaseSensitivity = findCase;
    }
    void showToolTip(const QString &text) override { toolTips << text; }
    void setCursor(const QCursor &cursor) override { cursors << cursor.shape(); }
    void linkActivated(const QString &anchor) override { links << anchor; }

    QPointer<Vorlin::GridEditor> editor;
    QPointer<Vorlin::GridEditorRepository> repo;
    QPointer<Vorlin::GridModelDataBinding> binding;
    QPersistentModelIndex index;
    bool enabled = true;
    bool selected = false;
    QString findText;
    Qt::CaseSensitivity findCase = Qt::CaseInsensitive;
    QList<bool> updates;
    QStringList toolTips;
    QList<Qt::CursorShape> cursors;
    QStringList links;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().brush(QPalette::Active, selected ? QPalette::Highlight : QPalette::Base));
        // While an edit widget covers the cell, the widget shows the value.
        if (!editor || !editor->isVisible() || (editor->isEditMode() && editor->getCellWidget()))
            return;
        Vorlin::GridEditorStyleOption option;
        initStyleOption(&option);
        editor->paintEvent(p, option);
    }
};

#endif // GRIDEDITORTESTSITE_H
