#include "editors/GridEditorRepository.h"

VORLIN_BEGIN_NAMESPACE

// Hooks of the factory into kinds that may not be built in; each does nothing for other kinds.
void vln_setNumericDecimals(GridEditorRepository *repository, int decimals)
{
    Q_UNUSED(repository);
    Q_UNUSED(decimals);
}

void vln_setCheckBoxTristate(GridEditorRepository *repository, bool tristate)
{
    Q_UNUSED(repository);
    Q_UNUSED(tristate);
}

VORLIN_END_NAMESPACE
