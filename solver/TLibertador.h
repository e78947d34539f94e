// Gives the searches' tables back to the system on a thread of its own. A search
// that ran for half a minute holds hundreds of megabytes in hundreds of thousands
// of pages and blocks, and freeing them took 100 to 260 ms: a call that has its
// answer hands them over here and returns at once.
//
// Until they are freed the tables still count: TOrcamentoMemoria counts what is
// pending here against every bound that is not itself a share of another, and
// waits for it to be freed when that is what stands in the way, so a following
// call never holds more than its bound together with what is still being freed.
// What is pending at the end of the program is freed before it exits.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>

class TLibertador {
public:
    // ABytes more are about to be handed over: counted as pending from now on.
    static void Contar(std::size_t ABytes);
    // AObjecto is destroyed on the releasing thread (here and now when no thread can
    // be had); the ABytes counted for it stop being pending then.
    template <class T> static void Entregar(std::unique_ptr<T> AObjecto, std::size_t ABytes) {
        EntregarEmbrulho(std::make_unique<TEmbrulho<T>>(std::move(AObjecto)), ABytes);
    }
    static std::size_t Pendentes();
    // Returns once everything counted so far has been freed.
    static void Esperar();

    struct TEntrega {
        virtual ~TEntrega() = default;
    };

private:
    template <class T> struct TEmbrulho : TEntrega {
        explicit TEmbrulho(std::unique_ptr<T> AObjecto) : Objecto(std::move(AObjecto)) {}
        std::unique_ptr<T> Objecto;
    };
    static void EntregarEmbrulho(std::unique_ptr<TEntrega> AEntrega, std::size_t ABytes);
};

// A search handed over whole once its answer is taken: what its own bound counted
// becomes pending before the bound it shares lets go of it, so that the bytes are
// counted somewhere at every moment.
template <class TMotor> void LibertarDepois(std::unique_ptr<TMotor> AMotor) {
    const std::size_t Bytes = AMotor->SoltarOrcamento();
    TLibertador::Entregar(std::move(AMotor), Bytes);
}

// One search made, run to its answer and its pushes taken; its tables are then handed
// over (LibertarDepois), so the caller has the answer before they are freed.
template <class TMotor, class TEmpurroes, class... TArgs>
auto ProcurarELibertar(TEmpurroes& AEmpurroes, TArgs&&... AArgs) {
    auto Motor = std::make_unique<TMotor>(std::forward<TArgs>(AArgs)...);
    auto Resultado = Motor->Procurar();
    AEmpurroes = Motor->Empurroes();
    LibertarDepois(std::move(Motor));
    return Resultado;
}
