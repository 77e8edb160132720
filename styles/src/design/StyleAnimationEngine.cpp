#include "StyleAnimationEngine_p.h"

VORLIN_BEGIN_NAMESPACE
namespace dc {

IStyleAnimationEngine::~IStyleAnimationEngine() = default;

StyleAnimationEngine::StyleAnimationEngine(StyleObjectTree *tree) : QObject(nullptr), m_tree(tree) { }

StyleAnimationEngine::~StyleAnimationEngine() = default;

void StyleAnimationEngine::animateStateChange(StyleShape *) { }

void StyleAnimationEngine::stopAnimation(StyleShape *) { }

} // namespace dc
VORLIN_END_NAMESPACE
