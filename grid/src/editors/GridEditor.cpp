/*
 * Holds the out-of-line parts of the editor interfaces and the activation test.
 */
#include "editors/GridEditor.h"
#include "editors/GridEditorSite.h"

VORLIN_BEGIN_NAMESPACE

GridEditorSite::~GridEditorSite() = default;

GridEditor::GridEditor(QObject *parent) : QObject(parent) { }
GridEditor::~GridEditor() = default;

bool vln_isEditorActivation(GridEditor::ActivationPolicy policy, int request)
{
    // Without this, zero would match every policy, as policy & 0 equals 0.
    if (request == 0)
        return false;
    return (int(policy) & request) == request;
}

VORLIN_END_NAMESPACE
