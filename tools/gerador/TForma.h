#pragma once

// The shape of a level that its turns and mirror images share: of the eight ways to turn
// and mirror its rows (cut down to the squares inside the walls), the least text.
// Two levels with the same form are the same level.

#include <string>
#include <vector>

class TForma {
public:
    static std::string Canonica(const std::vector<std::string>& ALinhas);
};
