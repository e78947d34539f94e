// The cut analysis of the free squares agrees with plain flood fills: for every
// free square filled in turn, the regions left and the piece of each neighbour. The
// analysis of one region alone answers as the whole board's does.

#include "TArticulacoes.h"

#include <QTest>
#include <algorithm>
#include <random>

// Checks TArticulacoes against a slower answer that is easy to trust by reading. Each trial fills
// some free squares at random and calls Construir once, then fills every remaining free square in
// turn and compares the region count and the pieces around it with fresh flood fills. The flood
// fills share one array of marks, so each must bring a mark not used before.
Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {
// Lowest square of the free region of ADe, or -1 for a square that is not free.
TCasa MenorRegiao(const TTabuleiroSolver& ATabuleiro, const std::vector<std::uint8_t>& ACheia,
                  TCasa ADe, std::vector<int>& ARegiao, int AMarca) {
    if (ATabuleiro.Parede(ADe) || ACheia[ADe])
        return -1;
    std::vector<TCasa> Fila{ADe};
    ARegiao[ADe] = AMarca;
    TCasa Menor = ADe;
    // The queue grows while it is read, hence the index: push_back may move the storage and would
    // invalidate an iterator.
    for (std::size_t I = 0; I < Fila.size(); ++I) {
        Menor = std::min(Menor, Fila[I]);
        for (int D = 0; D < 4; ++D) {
            const TCasa V = Fila[I] + ATabuleiro.Deslocamento(D);
            // A square counts as visited only if it carries this call's mark, so marks left by
            // earlier fills do no harm and the array need not be cleared.
            if (ARegiao[V] == AMarca || ATabuleiro.Parede(V) || ACheia[V])
                continue;
            ARegiao[V] = AMarca;
            Fila.push_back(V);
        }
    }
    return Menor;
}

int ContarRegioes(const TTabuleiroSolver& ATabuleiro, const std::vector<std::uint8_t>& ACheia) {
    std::vector<int> Regiao(ATabuleiro.NumCasas(), 0);
    int N = 0;
    for (TCasa C = 0; C < ATabuleiro.NumCasas(); ++C)
        if (!ATabuleiro.Parede(C) && !ACheia[C] && Regiao[C] == 0)
            MenorRegiao(ATabuleiro, ACheia, C, Regiao, ++N);
    return N;
}

std::vector<TCasa> CasasLivres(const TTabuleiroSolver& ATabuleiro) {
    std::vector<TCasa> Livres;
    for (TCasa C = 0; C < ATabuleiro.NumCasas(); ++C)
        if (!ATabuleiro.Parede(C))
            Livres.push_back(C);
    return Livres;
}

// AOcupadas of the free squares filled, drawn afresh on every call.
std::vector<std::uint8_t> Encher(const TTabuleiroSolver& ATabuleiro, std::vector<TCasa>& ALivres,
                                 int AOcupadas, std::mt19937& AGerador) {
    std::vector<std::uint8_t> Cheia(ATabuleiro.NumCasas(), 0);
    std::shuffle(ALivres.begin(), ALivres.end(), AGerador);
    for (int I = 0; I < AOcupadas; ++I)
        Cheia[ALivres[I]] = 1;
    return Cheia;
}
} // namespace

class TTesteArticulacoes : public QObject {
    Q_OBJECT

private slots:
    void ConcordaComInundacao_data();
    void ConcordaComInundacao();
    void RegiaoIgualAoTabuleiro_data() { ConcordaComInundacao_data(); }
    void RegiaoIgualAoTabuleiro();
};

void TTesteArticulacoes::ConcordaComInundacao_data() {
    QTest::addColumn<std::vector<std::string>>("Linhas");
    QTest::addColumn<int>("Ocupadas"); // squares filled at random besides the walls
    QTest::newRow("corredor") << std::vector<std::string>{"#########", "#@     .#", "#########"}
                              << 0;
    QTest::newRow("anel com cauda")
        << std::vector<std::string>{"#########", "#@    # #", "# ### # #",
                                    "#     ..#", "###### ##", "#########"}
        << 0;
    QTest::newRow("sala com pilares")
        << std::vector<std::string>{"##########", "#@ #  #  #", "#   ##   #",
                                    "# #    # #", "#   ## . #", "##########"}
        << 6;
    QTest::newRow("sala aberta") << std::vector<std::string>{"#########", "#@      #", "#       #",
                                                             "#       #", "#      .#", "#########"}
                                 << 12;
}

void TTesteArticulacoes::ConcordaComInundacao() {
    QFETCH(std::vector<std::string>, Linhas);
    QFETCH(int, Ocupadas);
    TTabuleiroSolver Tabuleiro;
    Tabuleiro.Carregar(Linhas);
    TArticulacoes Articulacoes(Tabuleiro);
    std::mt19937 Gerador(7);
    std::vector<TCasa> Livres = CasasLivres(Tabuleiro);
    std::vector<int> Regiao(Tabuleiro.NumCasas(), 0);
    int Marca = 0;
    for (int Ensaio = 0; Ensaio < (Ocupadas > 0 ? 20 : 1); ++Ensaio) {
        std::vector<std::uint8_t> Cheia = Encher(Tabuleiro, Livres, Ocupadas, Gerador);
        Articulacoes.Construir(Cheia);
        QCOMPARE(Articulacoes.Regioes(), ContarRegioes(Tabuleiro, Cheia));
        for (const TCasa S : Livres) {
            if (Cheia[S])
                continue;
            Cheia[S] = 1;
            QCOMPARE(Articulacoes.RegioesSem(S), ContarRegioes(Tabuleiro, Cheia));
            for (int D = 0; D < 4; ++D) {
                const TCasa X = S + Tabuleiro.Deslocamento(D);
                const TCasa Esperada = MenorRegiao(Tabuleiro, Cheia, X, Regiao, ++Marca);
                if (Esperada >= 0)
                    QCOMPARE(Articulacoes.Peca(S, X), Esperada);
            }
            Cheia[S] = 0;
        }
    }
}

// The macros search only the region of the crate's square, told how many regions
// the board has with that square filled; built one after another on one instance,
// as the macros do, so that what one leaves behind cannot mislead the next.
void TTesteArticulacoes::RegiaoIgualAoTabuleiro() {
    QFETCH(std::vector<std::string>, Linhas);
    QFETCH(int, Ocupadas);
    TTabuleiroSolver Tabuleiro;
    Tabuleiro.Carregar(Linhas);
    TArticulacoes Todo(Tabuleiro);
    TArticulacoes Regiao(Tabuleiro);
    std::mt19937 Gerador(13);
    std::vector<TCasa> Livres = CasasLivres(Tabuleiro);
    std::vector<int> Marcas(Tabuleiro.NumCasas(), 0);
    int Marca = 0;
    for (int Ensaio = 0; Ensaio < (Ocupadas > 0 ? 20 : 1); ++Ensaio) {
        std::vector<std::uint8_t> Cheia = Encher(Tabuleiro, Livres, Ocupadas, Gerador);
        Todo.Construir(Cheia);
        for (const TCasa Raiz : Livres) {
            if (Cheia[Raiz])
                continue;
            Cheia[Raiz] = 1;
            const int SemRaiz = ContarRegioes(Tabuleiro, Cheia);
            Cheia[Raiz] = 0;
            Regiao.ConstruirRegiao(Cheia, Raiz, SemRaiz);
            QCOMPARE(Regiao.Regioes(), Todo.Regioes());
            MenorRegiao(Tabuleiro, Cheia, Raiz, Marcas, ++Marca);
            for (const TCasa S : Livres) {
                if (Marcas[S] != Marca)
                    continue;
                QCOMPARE(Regiao.RegioesSem(S), Todo.RegioesSem(S));
                for (int D = 0; D < 4; ++D) {
                    const TCasa X = S + Tabuleiro.Deslocamento(D);
                    if (!Tabuleiro.Parede(X) && !Cheia[X])
                        QCOMPARE(Regiao.Peca(S, X), Todo.Peca(S, X));
                }
            }
        }
    }
}

QTEST_GUILESS_MAIN(TTesteArticulacoes)
#include "tst_Articulacoes.moc"
