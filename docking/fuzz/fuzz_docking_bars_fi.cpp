// Hostile tool-bar layout documents, seeded in Fast Infoset.

#define DOCKING_BARS_SEED_FAST_INFOSET 1
#include "fuzz_docking_bars.cpp"
