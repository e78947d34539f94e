#pragma once

// Test programs that touch the stores run with settings and data folders of their own,
// made afresh in a temporary folder, so that the player's real progress and records are
// never read or written. The folders must be in place before the application object
// exists, because Qt reads them once.

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace PastasIsoladas {

inline QString& Raiz() {
    static QString Pasta;
    return Pasta;
}

inline QString Configuracao() {
    return Raiz() + QStringLiteral("/config");
}
inline QString Dados() {
    return Raiz() + QStringLiteral("/dados");
}

// Both stores must resolve below the temporary folder; otherwise nothing runs.
inline bool Confirmadas() {
    const QSettings Definicoes(QSettings::NativeFormat, QSettings::UserScope, "Quelvarino", "Kaxo");
    const QString PastaDados =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return Definicoes.fileName().startsWith(Configuracao() + u'/') && PastaDados == Dados();
}

// TAplicacao is the application object the tests need; APreparar, when given, sets it
// up once the folders are confirmed.
template <typename TTeste, typename TAplicacao = QCoreApplication>
int Executar(int argc, char** argv, void (*APreparar)(TAplicacao&) = nullptr) {
    QTemporaryDir Pasta;
    if (!Pasta.isValid())
        return 1;
    Raiz() = Pasta.path();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(Configuracao()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(Dados()));
    TAplicacao Aplicacao(argc, argv);
    if (!Confirmadas()) {
        std::fprintf(stderr, "The settings or data folder is not isolated; not running.\n");
        return 1;
    }
    if (APreparar != nullptr)
        APreparar(Aplicacao);
    TTeste Teste;
    return QTest::qExec(&Teste, argc, argv);
}

} // namespace PastasIsoladas

#define KAXO_MAIN_ISOLADO(TTeste)                                                                  \
    int main(int argc, char** argv) {                                                              \
        return PastasIsoladas::Executar<TTeste>(argc, argv);                                       \
    }
