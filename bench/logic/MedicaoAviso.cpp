/*
 * Replays each level's solution letter by letter and runs the lost-position test after every
 * letter that pushes a box, collecting one processor time and one wall time per push for Resumir.
 */
#include "MedicaoAviso.h"

#include "Estatistica.h"
#include "Relogios.h"
#include "TAvisoPerda.h"
#include "TNivelJogo.h"

bool MedirAviso(const char* ANome, const QList<TNivelMedido>& ANiveis) {
    std::vector<double> Micros;
    std::vector<double> MicrosParede;
    bool Certo = true;
    for (const TNivelMedido& Medido : ANiveis) {
        TNivelJogo Nivel;
        Nivel.Carregar(Medido.Linhas);
        TAvisoPerda Aviso;
        // Prepared once per level, before the first letter is played and outside the timed part.
        Aviso.Preparar(Nivel);
        for (const QChar Letra : Medido.Solucao) {
            const std::int32_t Empurroes = Nivel.Empurroes();
            Nivel.AplicarLetra(Letra);
            // An unchanged push count means the letter was only a walk, and there is nothing to
            // time.
            if (Nivel.Empurroes() == Empurroes)
                continue;
            const double Parede = SegundosParede();
            const double Fio = SegundosDoFio();
            const bool Perdida = !Aviso.Examinar(Nivel).isEmpty();
            Micros.push_back((SegundosDoFio() - Fio) * 1e6);
            MicrosParede.push_back((SegundosParede() - Parede) * 1e6);
            if (Perdida) {
                std::printf("false warning: %s\n", qPrintable(Nivel.Historico()));
                // The run goes on after a false warning, so all of them are printed and the times
                // stay complete.
                Certo = false;
            }
        }
    }
    Resumir(ANome, Micros, "us de processador por empurrao");
    Resumir("  (relogio de parede)", MicrosParede, "us");
    return Certo;
}
