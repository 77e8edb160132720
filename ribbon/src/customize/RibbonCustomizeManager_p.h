/*
 * Holds the private state behind the customize manager: its ribbon bar, its engine and a modified
 * flag.
 */
#ifndef VORLIN_RIBBONCUSTOMIZEMANAGER_P_H
#define VORLIN_RIBBONCUSTOMIZEMANAGER_P_H

#include "customize/RibbonCustomizeEngine_p.h"
#include "customize/RibbonCustomizeManager.h"

VORLIN_BEGIN_NAMESPACE

class RibbonCustomizeManagerPrivate : public QObject
{
public:
    explicit RibbonCustomizeManagerPrivate(RibbonCustomizeManager *manager) : vln_q_ptr(manager) { }
    void init(RibbonBar *ribbonBar);
    void markModified();
    // m_engine starts out null and is used here directly, so it must be set before the first call.
    void ensure() const { m_engine->ensureWorkingState(); }

    RibbonCustomizeManager *vln_q_ptr;
    RibbonBar *m_ribbonBar = nullptr;
    RibbonBarCustomizeEngine *m_engine = nullptr;
    bool m_modified = false;
    VORLIN_DECLARE_PUBLIC(RibbonCustomizeManager)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONCUSTOMIZEMANAGER_P_H
