/*
 * Tries the lock once, during construction.
 */
#include "TTrincoGravacao.h"

TTrincoGravacao::TTrincoGravacao(const QString& ACaminhoTrinco) : FTrinco(ACaminhoTrinco) {
    // error() describes the last tryLock, so it comes second.
    FPodeGravar = FTrinco.tryLock(EsperaMs) || FTrinco.error() != QLockFile::LockFailedError;
}
