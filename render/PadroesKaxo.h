#pragma once

// The three 20 x 20 pixel patterns of the pattern tiles. Each letter picks a palette entry
// by its distance from "a"; no letter is transparent. All three share the outer ring of "a"
// and the ring of "b" inside it, so that neighbouring tiles draw a grid.

#include <array>
#include <string_view>

using TPadrao = std::array<std::string_view, 20>;

// Floor and target: three concentric squares of lines on the ground, inside the shared frame.
inline constexpr TPadrao PadraoChao = {
    "aaaaaaaaaaaaaaaaaaaa", "abbbbbbbbbbbbbbbbbba", "abaaaaaaaaaaaaaaaaba", "abaaaaaaaaaaaaaaaaba",
    "abaabbbbbbbbbbbbaaba", "abaabaaaaaaaaaabaaba", "abaabaaaaaaaaaabaaba", "abaabaabbbbbbaabaaba",
    "abaabaabaaaabaabaaba", "abaabaabaaaabaabaaba", "abaabaabaaaabaabaaba", "abaabaabaaaabaabaaba",
    "abaabaabbbbbbaabaaba", "abaabaaaaaaaaaabaaba", "abaabaaaaaaaaaabaaba", "abaabbbbbbbbbbbbaaba",
    "abaaaaaaaaaaaaaaaaba", "abaaaaaaaaaaaaaaaaba", "abbbbbbbbbbbbbbbbbba", "aaaaaaaaaaaaaaaaaaaa",
};

// Crate: a framed box with a diagonal cross.
inline constexpr TPadrao PadraoCaixote = {
    "aaaaaaaaaaaaaaaaaaaa", "abbbbbbbbbbbbbbbbbba", "abccccccccccccccccba", "abcddddddddddddddcba",
    "abcddceeecceeecddcba", "abcdcdceeeeeecdcdcba", "abcdecdceeeecdcedcba", "abcdeecdceecdceedcba",
    "abcdeeecdccdceeedcba", "abcdceeecddceeecdcba", "abcdceeecddceeecdcba", "abcdeeecdccdceeedcba",
    "abcdeecdceecdceedcba", "abcdecdceeeecdcedcba", "abcdcdceeeeeecdcdcba", "abcddceeecceeecddcba",
    "abcddddddddddddddcba", "abccccccccccccccccba", "abbbbbbbbbbbbbbbbbba", "aaaaaaaaaaaaaaaaaaaa",
};

// Keeper: head with hair and eyes, shirt with hands at the sides, trousers and shoes,
// standing on a cut-down copy of the floor rings.
inline constexpr TPadrao PadraoJogador = {
    "aaaaaaaaaaaaaaaaaaaa", "abbbbbbbbbbbbbbbbbba", "abaaaaaggggggaaaaaba", "abaaaagddddddgaaaaba",
    "abaabgddddddddgbaaba", "abaabgddccccddgbaaba", "abaabgccgccgccgbaaba", "abaabgccccccccgbaaba",
    "abaabagccccccgabaaba", "abaabaaggggggaabaaba", "abaabgeeeeeeeegbaaba", "abaagcgeeeeeegcgaaba",
    "abaagcgeeeeeegcgaaba", "abaabggeeeeeeggbaaba", "abaabaagffffgaabaaba", "abaabbgffggffgbbaaba",
    "abaaaggggggggggaaaba", "abaaaaaaaaaaaaaaaaba", "abbbbbbbbbbbbbbbbbba", "aaaaaaaaaaaaaaaaaaaa",
};
