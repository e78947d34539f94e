#include "TVerificadorJogo.h"

#include "TNivelJogo.h"

namespace {
// The game reads its texts byte for byte, a byte above 127 as the Latin-1 character
// of the same code: the lines are handed over the same way, so that every square
// stays where the solver saw it.
bool Carregar(TNivelJogo& ANivel, const std::vector<std::string>& ALinhas,
              const std::string& ALetras) {
    QStringList Linhas;
    for (const std::string& Linha : ALinhas)
        Linhas << QString::fromLatin1(Linha);
    ANivel.Carregar(Linhas);
    for (const char Letra : ALetras) {
        if (!ANivel.AplicarLetra(QChar::fromLatin1(Letra)))
            return false;
    }
    return true;
}

char Caracter(const TNivelJogo& ANivel, int X, int Y) {
    const bool Caixote = ANivel.TemCaixote(X, Y);
    const bool Jogador = ANivel.JogadorX() == X && ANivel.JogadorY() == Y;
    switch (ANivel.Celula(X, Y)) {
    case cParede:
        return '#';
    case cDestino:
        return Caixote ? '*' : (Jogador ? '+' : '.');
    case cChao:
        break;
    }
    return Caixote ? '$' : (Jogador ? '@' : ' ');
}
} // namespace

bool TVerificadorJogo::Aceita(const std::vector<std::string>& ALinhas,
                              const std::string& ASolucao) {
    TNivelJogo Nivel;
    if (!Carregar(Nivel, ALinhas, ASolucao))
        return false;
    return Nivel.Resolvido() && Nivel.Historico() == QString::fromLatin1(ASolucao);
}

bool TVerificadorJogo::PosicaoApos(const std::vector<std::string>& ALinhas,
                                   const std::string& AInicio, std::vector<std::string>& APosicao,
                                   std::string& AHistorico) {
    TNivelJogo Nivel;
    if (!Carregar(Nivel, ALinhas, AInicio))
        return false;
    AHistorico = Nivel.Historico().toLatin1().toStdString();
    APosicao.clear();
    for (int Y = 0; Y < Nivel.Altura(); ++Y) {
        std::string Linha;
        for (int X = 0; X < Nivel.Largura(); ++X)
            Linha += Caracter(Nivel, X, Y);
        APosicao.push_back(Linha);
    }
    return true;
}
