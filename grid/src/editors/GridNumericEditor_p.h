#ifndef VORLIN_GRIDNUMERICEDITOR_P_H
#define VORLIN_GRIDNUMERICEDITOR_P_H

#include <QtWidgets/QDoubleSpinBox>

#include <limits>

#include "editors/GridEditorBase_p.h"
#include "editors/GridEditorRepository_p.h"
#include "editors/GridNumericEditor.h"

VORLIN_BEGIN_NAMESPACE

class GridNumericEditorRepositoryPrivate : public GridEditorRepositoryPrivate
{
public:
    double maximum = double(std::numeric_limits<float>::max());
    // Symmetric, so that negative numbers are not clamped to zero on editing.
    double minimum = -double(std::numeric_limits<float>::max());
    QString prefix;
    QString suffix;
    int decimals = 2;
    double singleStep = 1.0;
    bool wrapping = false;
};

class GridNumericEditorPrivate : public GridEditorBasePrivate
{
public:
    QPointer<QDoubleSpinBox> spinBox;
};

// A finite number of the limits' range: NaN gives the fallback, infinities the largest float.
double vln_editorFiniteLimit(double value, double fallback);
// The int a variant stands for, without undefined conversions of non-finite or huge doubles.
int vln_editorBoundedInt(const QVariant &value);
// An edited double in the meta type of the column's values (int, uint, 64-bit or double).
QVariant vln_editorNumberOfType(double value, int metaTypeId);

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDNUMERICEDITOR_P_H
