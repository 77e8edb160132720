/*
 * Holds what conditions share, a guarded filter pointer and a type number; saving and loading fail
 * unless a subclass overrides them.
 */
#include "filter/GridFilterCondition.h"

#include "filter/GridFilter.h"

VORLIN_BEGIN_NAMESPACE

GridFilterCondition::GridFilterCondition(GridFilter *filter) : m_filter(filter) { }
// Pure in the class, yet each subclass destructor calls it, so this body is needed.
GridFilterCondition::~GridFilterCondition() = default;

void GridFilterCondition::setFilter(GridFilter *filter) { m_filter = filter; }
bool GridFilterCondition::saveToXML(IXmlStreamWriter *) { return false; }
bool GridFilterCondition::loadFromXML(IXmlStreamReader *) { return false; }
GridFilter *GridFilterCondition::filter() const { return m_filter.data(); }
int GridFilterCondition::typeId() const { return m_typeId; }
void GridFilterCondition::setTypeId(int id) { m_typeId = id; }

VORLIN_END_NAMESPACE
