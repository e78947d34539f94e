#pragma once

// One push of a solution: the square the crate leaves and the direction it goes.
struct TEmpurrao {
    int FDe = 0;
    int FDirecao = 0;
};
