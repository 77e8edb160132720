#ifndef VORLIN_GRIDEDITORREPOSITORY_P_H
#define VORLIN_GRIDEDITORREPOSITORY_P_H

#include <QtCore/QPointer>
#include <QtGui/QValidator>

#include "controller/GridModelDataBinding.h"
#include "editors/GridEditorRepository.h"
#include "views/GridViewBase.h"

VORLIN_BEGIN_NAMESPACE

class GridEditorRepositoryPrivate
{
public:
    VORLIN_DECLARE_PUBLIC(GridEditorRepository)
    virtual ~GridEditorRepositoryPrivate() = default;
    GridEditorRepository *vln_q_ptr = nullptr;

    QVariant defaultDisplayValue;
    QVariant defaultEditValue;
    // The view and binding belong to others and may go first.
    QPointer<GridViewBase> view;
    QPointer<GridModelDataBinding> binding;
    QList<GridEditor *> editors;
    Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter;
    QIcon icon;
    Qt::Alignment iconAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool enabled = true;
    bool editable = true;
    bool transparentBackground = true;
    GridEditor::ActivationPolicy policy = GridEditor::ActivationPolicy(0x0138);
    bool autoSelect = false;
    bool hintVisible = true;
    bool validateOnEnter = true;
    bool validationEnabled = true;
    QPointer<QValidator> validator;
    QLocale locale;
    bool immediatePost = false;
};

// Whether the repository's own text of a QString value is that string: true only for the classes whose
// convertToText is the plain conversion (a subclass may override it), so readers of many cells can
// look at the string inside the variant instead of copying it.
VORLIN_GRID_EXPORT bool vln_repositoryShowsStringsAsIs(const GridEditorRepository *repository);

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDEDITORREPOSITORY_P_H
