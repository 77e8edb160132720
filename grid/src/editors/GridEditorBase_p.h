#ifndef VORLIN_GRIDEDITORBASE_P_H
#define VORLIN_GRIDEDITORBASE_P_H

#include "editors/GridCellText_p.h"
#include <QtCore/QPointer>

#include "editors/GridEditorBase.h"
#include "editors/GridEditorRepository.h"

VORLIN_BEGIN_NAMESPACE

class GridEditorSite;

class GridEditorBasePrivate
{
public:
    VORLIN_DECLARE_PUBLIC(GridEditorBase)
    virtual ~GridEditorBasePrivate() = default;
    GridEditorBase *vln_q_ptr = nullptr;

    // The column may replace its repository while cells still hold editors of the old one.
    QPointer<GridEditorRepository> repository;
    // The site owns the editor and outlives it.
    GridEditorSite *site = nullptr;
    bool editMode = false;
    bool textElided = false;
    GridElidedTextMemo elided;
    QVariant contextValue;
    QVariant editingValue;
    bool validated = false;
    bool contextModified = false;
    bool visible = true;
    int updateDepth = 0;
};

// Scoped bracket around writes of the editor into its own widget.
class GridEditorUpdateScope
{
public:
    explicit GridEditorUpdateScope(GridEditorBase *editor) : m_editor(editor) { m_editor->beginUpdateContext(); }
    ~GridEditorUpdateScope() { m_editor->endUpdateContext(); }

private:
    GridEditorBase *m_editor;
    Q_DISABLE_COPY(GridEditorUpdateScope)
};

// Sets WA_UpdatesDisabled on a widget for the scope, as the editors do around their writes.
class GridWidgetUpdatesOff
{
public:
    explicit GridWidgetUpdatesOff(QWidget *widget);
    ~GridWidgetUpdatesOff();

private:
    QPointer<QWidget> m_widget;
    bool m_was = false;
    Q_DISABLE_COPY(GridWidgetUpdatesOff)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDEDITORBASE_P_H
