#ifndef VORLIN_FASTINFOSET_H
#define VORLIN_FASTINFOSET_H

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

namespace FastInfoset {

// The built-in encoding algorithms, numbered as their table index minus one.
enum EncodingAlgorithmId : int {
    NoAlgorithm = -1,
    HexadecimalAlgorithm = 0,
    Base64Algorithm = 1,
    ShortAlgorithm = 2,
    IntAlgorithm = 3,
    LongAlgorithm = 4,
    BooleanAlgorithm = 5,
    FloatAlgorithm = 6,
    DoubleAlgorithm = 7,
    UuidAlgorithm = 8,
    CDataAlgorithm = 9
};

} // namespace FastInfoset

VORLIN_FASTINFOSET_EXPORT const char *getFastInfosetVersion();

VORLIN_END_NAMESPACE

#endif // VORLIN_FASTINFOSET_H
