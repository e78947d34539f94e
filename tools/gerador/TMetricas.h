#pragma once

// The figures by which a level and its solution are compared with other collections.
// A box line is a run of pushes of one crate in one direction; a box change is a push of
// another crate than the push before it.

#include "TEmpurrao.h"
#include "TGrelha.h"

#include <string>
#include <vector>

struct TMetricas {
    int FLargura = 0;
    int FAltura = 0;
    int FCaixotes = 0;
    int FMovimentos = 0;
    int FEmpurroes = 0;
    int FLinhasCaixote = 0;
    int FTrocasCaixote = 0;

    double EmpurroesPorCaixote() const {
        return FCaixotes > 0 ? static_cast<double>(FEmpurroes) / FCaixotes : 0.0;
    }

    // Box lines and box changes of a list of pushes made in order.
    void ContarLinhasETrocas(const TGrelha& AGrelha, const std::vector<TEmpurrao>& AEmpurroes);
};
