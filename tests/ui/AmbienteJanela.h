#pragma once

// What every test of the main window needs: settings and records folders of its own (so the
// player's real progress is never touched), the game's look, a presenter that stands in for
// the player at the message boxes, and quick ways to reach the window's controls.

#include "EstiloCeu.h"
#include "PastasIsoladas.h"
#include "TApresentadorMensagens.h"
#include "TColeccaoNiveis.h"
#include "TComboBoxNivel.h"
#include "TFormMain.h"
#include "TNivelJogo.h"
#include "TProgresso.h"
#include "TRecordes.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace AmbienteJanela {

inline QString FicheiroRecordes() {
    return PastasIsoladas::Dados() + QStringLiteral("/Quelvarino/Kaxo/recordes.txt");
}

template <typename TTeste> int Executar(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    return PastasIsoladas::Executar<TTeste, QApplication>(
        argc, argv, [](QApplication& AAplicacao) { AplicarEstiloCeu(AAplicacao); });
}

// One message box as the window asked for it.
struct TMensagem {
    QString Texto;
    QString Legenda;
    QMessageBox::Icon Icone;
    QMessageBox::StandardButtons Botoes;
};

// Stands in for the player: records every box and answers with the next queued button, or OK.
// The log outlives the window, which owns the presenter.
struct TRegisto {
    QList<TMensagem> Mensagens;
    QList<QMessageBox::StandardButton> Respostas;
    std::function<void(const TMensagem&)> AoMostrar;
};

class TApresentadorTeste : public TApresentadorMensagens {
public:
    explicit TApresentadorTeste(std::shared_ptr<TRegisto> ARegisto)
        : FRegisto(std::move(ARegisto)) {}

    QMessageBox::StandardButton Mostrar(const QString& ATexto, const QString& ALegenda,
                                        QMessageBox::Icon AIcone,
                                        QMessageBox::StandardButtons ABotoes) override {
        const TMensagem Mensagem{ATexto, ALegenda, AIcone, ABotoes};
        FRegisto->Mensagens.append(Mensagem);
        if (FRegisto->AoMostrar) {
            FRegisto->AoMostrar(Mensagem);
        }
        return FRegisto->Respostas.isEmpty() ? QMessageBox::Ok : FRegisto->Respostas.takeFirst();
    }

private:
    std::shared_ptr<TRegisto> FRegisto;
};

inline const TColeccaoNiveis& Coleccao() {
    static const TColeccaoNiveis Resultado = [] {
        TColeccaoNiveis C;
        C.CarregarDeRecursos(QStringLiteral("NIVEIS"), QStringLiteral("SOLUCOES"));
        return C;
    }();
    return Resultado;
}

// Writes the stores as a previous run would have left them. A save applies only the
// store's own changes to what is stored, so each starts by clearing it.
inline void PrepararLojas(const QList<std::int32_t>& AResolvidos = {},
                          std::int32_t ADemora = TProgresso::DemoraPadrao) {
    TProgresso Progresso(Coleccao().Quantidade());
    Progresso.Limpar();
    for (std::int32_t Numero : AResolvidos) {
        Progresso.Marcar(Numero);
    }
    Progresso.DefinirDemora(ADemora);
    Progresso.Gravar();
    TRecordes Recordes(Coleccao().Quantidade());
    Recordes.Limpar();
    Recordes.Gravar();
}

inline TProgresso ProgressoGravado() {
    TProgresso Progresso(Coleccao().Quantidade());
    Progresso.Carregar();
    return Progresso;
}

inline TRecordes RecordesGravados() {
    TRecordes Recordes(Coleccao().Quantidade());
    Recordes.Carregar();
    return Recordes;
}

template <typename T> T* Controlo(QWidget* AJanela, const char* ANome) {
    T* Resultado = AJanela->findChild<T*>(QLatin1String(ANome));
    if (Resultado == nullptr) {
        qFatal("No control named %s", ANome);
    }
    return Resultado;
}

inline QString Texto(QWidget* AJanela, const char* ANome) {
    return Controlo<QLineEdit>(AJanela, ANome)->text();
}

// The pushes that a run of history letters makes on a level, counted on a level of our own.
inline std::int32_t EmpurroesDe(std::int32_t ANumero, const QString& ALetras) {
    TNivelJogo Nivel;
    Nivel.Carregar(Coleccao().Linhas(ANumero));
    for (QChar Letra : ALetras) {
        Nivel.AplicarLetra(Letra);
    }
    return Nivel.Empurroes();
}

inline Qt::Key TeclaDaLetra(QChar ALetra) {
    switch (ALetra.toUpper().unicode()) {
    case 'U':
        return Qt::Key_Up;
    case 'D':
        return Qt::Key_Down;
    case 'L':
        return Qt::Key_Left;
    default:
        return Qt::Key_Right;
    }
}

// The main window with the recording presenter, shown and active, and the keys, fields and
// timers that the window's tests reach for. Each test file adds what only it needs.
struct TJanelaAberta {
    std::shared_ptr<TRegisto> Registo = std::make_shared<TRegisto>();
    std::unique_ptr<TFormMain> Janela;

    TJanelaAberta() {
        Janela =
            std::make_unique<TFormMain>(nullptr, std::make_unique<TApresentadorTeste>(Registo));
        Janela->show();
        Janela->activateWindow();
        if (!QTest::qWaitForWindowActive(Janela.get())) {
            qFatal("The main window never became active");
        }
    }

    void Tecla(Qt::Key ATecla, Qt::KeyboardModifiers AModificadores = Qt::NoModifier) {
        QTest::keyClick(Janela->windowHandle(), ATecla, AModificadores);
    }
    void Jogar(const QString& ALetras) {
        for (QChar Letra : ALetras) {
            Tecla(TeclaDaLetra(Letra));
        }
    }
    QString Campo(const char* ANome) { return Texto(Janela.get(), ANome); }
    int Movimentos() { return Campo("EditMovimentos").toInt(); }
    QTimer* Timer(const char* ANome) { return Controlo<QTimer>(Janela.get(), ANome); }
    QString LegendaSolver() { return Controlo<QPushButton>(Janela.get(), "BitBtnSolver")->text(); }
};

// Runs the event loop until the condition holds or the time is up, and says which. Unlike
// QTRY_*, whose waits sleep between rounds, it lets a fast timer tick at its own pace.
inline bool EsperarAte(const std::function<bool()>& ACondicao, int AMilissegundos) {
    QEventLoop Laco;
    QTimer Verificar;
    QObject::connect(&Verificar, &QTimer::timeout, &Laco, [&] {
        if (ACondicao()) {
            Laco.quit();
        }
    });
    Verificar.start(2);
    QTimer::singleShot(AMilissegundos, &Laco, &QEventLoop::quit);
    Laco.exec();
    return ACondicao();
}

// The 10 x 10 square of one pure colour in an image, as its rectangle; empty when the image
// holds no such square or the colour covers more than one.
inline QRect QuadradoDaCor(const QImage& AImagem, const QColor& ACor) {
    const QImage Imagem = AImagem.convertToFormat(QImage::Format_RGB32);
    const QRgb Cor = ACor.rgb();
    QRect Caixa;
    int Pixeis = 0;
    for (int Y = 0; Y < Imagem.height(); ++Y) {
        for (int X = 0; X < Imagem.width(); ++X) {
            if (Imagem.pixel(X, Y) == Cor) {
                Caixa |= QRect(X, Y, 1, 1);
                ++Pixeis;
            }
        }
    }
    return Pixeis == 100 && Caixa.size() == QSize(10, 10) ? Caixa : QRect();
}

// Item AIndice of the level list as its drop-down draws it. The level list makes its drop-down
// when it first opens; here it is made as if opened.
inline QImage ItemDaLista(QComboBox* ALista, int AIndice, bool ASeleccionado) {
    if (auto* ListaNiveis = dynamic_cast<TComboBoxNivel*>(ALista)) {
        ListaNiveis->PrepararLista();
    }
    QStyleOptionViewItem Opcao;
    Opcao.initFrom(ALista->view());
    Opcao.font = ALista->font();
    Opcao.rect = QRect(0, 0, 90, 16);
    Opcao.state = QStyle::State_Enabled;
    if (ASeleccionado) {
        Opcao.state |= QStyle::State_Selected;
    }
    QImage Imagem(Opcao.rect.size(), QImage::Format_RGB32);
    Imagem.fill(Qt::black);
    QPainter Pintor(&Imagem);
    ALista->itemDelegate()->paint(&Pintor, Opcao, ALista->model()->index(AIndice, 0));
    return Imagem;
}

} // namespace AmbienteJanela
