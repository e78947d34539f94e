#pragma once

// The warning of a lost position: after a push, the solver's cheap sound tests look at the
// level in play and name the crates whose places prove that it can no longer be solved.
// Only proofs: a position they call lost is lost; many lost positions go unnoticed.

#include <QList>
#include <QPoint>
#include <memory>

class TNivelJogo;
class TPosicaoPerdida;

class TAvisoPerda {
public:
    TAvisoPerda();
    ~TAvisoPerda();
    TAvisoPerda(const TAvisoPerda&) = delete;
    TAvisoPerda& operator=(const TAvisoPerda&) = delete;

    // Reads the walls and targets of the level, at any position of it: once per level loaded.
    void Preparar(const TNivelJogo& ANivel);

    // The crates (column, row) that prove the current position lost; empty when nothing
    // proves it, and before Preparar.
    QList<QPoint> Examinar(const TNivelJogo& ANivel);

private:
    std::unique_ptr<TPosicaoPerdida> FPosicao;
};
