#ifndef VORLIN_GRIDLAYOUTXML_P_H
#define VORLIN_GRIDLAYOUTXML_P_H

#include <QtCore/QHash>
#include <QtCore/QString>

#include <vector>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class GridFilterAttributes;
class GridModelController;
class GridModelDataBinding;
class IXmlStreamReader;

// The binding named by the current element's columnId, columnName, groupColumn or column.
GridModelDataBinding *vln_gridResolveDataBinding(GridModelController *controller, IXmlStreamReader *reader);
// The same of attributes already taken from the reader.
GridModelDataBinding *vln_gridResolveDataBinding(
        GridModelController *controller, const GridFilterAttributes &attributes);

// While one is alive, bindings named in a layout document are found through an index of the
// column names made once, not by asking the model for every name on every lookup. Each hit is
// checked against the model's name again, so a renamed column falls back to the full walk.
class GridBindingNameScope
{
public:
    explicit GridBindingNameScope(GridModelController *controller);
    ~GridBindingNameScope();
    static GridModelDataBinding *find(GridModelController *controller, const QString &name);
    // The model's name of a binding, from the same index while one is alive for its controller.
    static QString columnName(GridModelController *controller, GridModelDataBinding *binding);
    // The model column of the first binding of that name in the index, -1 when none has it;
    // false when no index is open for the controller. The name is not checked again.
    static bool firstColumnNamed(GridModelController *controller, const QString &name, int *column);

private:
    void build();
    int firstColumnOf(const QString &name) const;
    GridModelController *m_controller;
    GridBindingNameScope *m_outer;
    // The first column of each name, by the name's hash, open addressing over m_names: made in
    // one allocation, where a hash of strings grows its storage many times over a wide grid.
    std::vector<int> m_columns;
    QStringList m_names;
    bool m_built = false;
    Q_DISABLE_COPY(GridBindingNameScope)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDLAYOUTXML_P_H
