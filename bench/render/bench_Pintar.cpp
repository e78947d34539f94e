// Cost of one full repaint of the largest board of the collection (24 x 19) into the window's
// usual area, with the tile set reused and with the set rebuilt before the paint.

#include "TDesenhoKaxo.h"
#include "TNivelJogo.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

constexpr int Largura = 928;
constexpr int Altura = 647;

// A walled board with crates, targets and inner walls scattered over it, so that every kind of
// tile is copied.
QStringList Tabuleiro(int AColunas, int ALinhas) {
    QStringList Linhas;
    for (int Y = 0; Y < ALinhas; ++Y) {
        QString Linha;
        for (int X = 0; X < AColunas; ++X) {
            const bool Borda = X == 0 || Y == 0 || X == AColunas - 1 || Y == ALinhas - 1;
            const char Casas[] = " $. *# ";
            Linha += QLatin1Char(Borda ? '#' : Casas[(X * 7 + Y * 3) % 7]);
        }
        Linhas << Linha;
    }
    Linhas[1][1] = QLatin1Char('@');
    return Linhas;
}

QImage::Format FormatoDoAlvo(const benchmark::State& AEstado) {
    return AEstado.range(0) == 0 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
}

void PintarSemRefazer(benchmark::State& AEstado) {
    const qreal Razao = qreal(AEstado.range(1));
    TNivelJogo Nivel;
    Nivel.Carregar(Tabuleiro(24, 19));
    QImage Alvo(int(Largura * Razao), int(Altura * Razao), FormatoDoAlvo(AEstado));
    Alvo.setDevicePixelRatio(Razao);
    QPainter Pintor(&Alvo);
    TDesenhoKaxo Desenho;
    Desenho.Pintar(Pintor, Largura, Altura, &Nivel);
    for (auto _ : AEstado) {
        Desenho.Pintar(Pintor, Largura, Altura, &Nivel);
        benchmark::ClobberMemory();
    }
}

// Between timed paints a board of another height is painted untimed into the same area, so that
// every timed paint finds a tile set of another side and rebuilds all seven tiles first.
void PintarComRefazer(benchmark::State& AEstado) {
    TNivelJogo Nivel;
    Nivel.Carregar(Tabuleiro(24, 19));
    TNivelJogo Outro;
    Outro.Carregar(Tabuleiro(24, 18));
    QImage Alvo(Largura, Altura, FormatoDoAlvo(AEstado));
    QPainter Pintor(&Alvo);
    TDesenhoKaxo Desenho;
    for (auto _ : AEstado) {
        AEstado.PauseTiming();
        Desenho.Pintar(Pintor, Largura, Altura, &Outro);
        AEstado.ResumeTiming();
        Desenho.Pintar(Pintor, Largura, Altura, &Nivel);
        benchmark::ClobberMemory();
    }
}

} // namespace

// Arguments: target format (0 = RGB32, 1 = premultiplied ARGB32, as a window surface often is),
// and for the paint without rebuild the device pixel ratio.
BENCHMARK(PintarSemRefazer)
    ->ArgNames({"argb", "razao"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 2})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(PintarComRefazer)->ArgName("argb")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
