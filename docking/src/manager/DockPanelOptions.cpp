#include "manager/DockPanelOptions.h"

VORLIN_BEGIN_NAMESPACE

DockPanelOptions::DockPanelOptions() : QObject(nullptr) { }

// The manager is not the options' parent: the manager deletes them itself.
DockPanelOptions::DockPanelOptions(DockPanelManager *) : QObject(nullptr) { }

DockPanelOptions::~DockPanelOptions() = default;

VORLIN_END_NAMESPACE
