#pragma once
// The three book-ordering shelves of the bookcase (E106LROJO, E107LAZUL,
// E108LMORADO): six books that the player swaps two at a time until they stand
// in the shelf's order, which frees one book of the shelf in the bookcase.

#include <array>
#include <string_view>

#include "shell/kit.h"

namespace area1 {

// Centre x of the six shelf places, left to right; every book stands at y 144.
inline constexpr std::array<float, 6> kLugarX{116.25f, 169.75f, 223.25f, 276.0f, 328.75f, 381.25f};
inline constexpr float kLibroY = 144;
// A slide of two swapped books.
inline constexpr double kDeslizar = 200;

// Which book stands in which place, kept as whole place numbers so that every
// book is always on a place; the books' positions follow from it.
class OrdenLibros {
public:
    // The home order: book k in place k.
    OrdenLibros() = default;
    // The book in a place (1 to 6).
    int libroEn(int lugar) const { return libros_[static_cast<std::size_t>(lugar - 1)]; }
    // The place of a book (1 to 6).
    int lugarDe(int libro) const;
    // The centre x of a book's place.
    float xDe(int libro) const { return kLugarX[static_cast<std::size_t>(lugarDe(libro) - 1)]; }
    // Swaps the places of two books; a book swapped with itself stays.
    void intercambiar(int a, int b);
    // True when every place the target names holds its book; 0 names no book
    // (two look-alike books may stand there in either order).
    bool cumple(const std::array<int, 6>& objetivo) const;

private:
    std::array<int, 6> libros_{1, 2, 3, 4, 5, 6};
};

// One shelf's table row.
struct Estante {
    std::array<std::string_view, 6> libros;  // pictures of books 1 to 6
    std::array<int, 6> objetivo;             // the book wanted in places 1 to 6; 0 not tested
    std::string_view puerta;                 // a flag that must be 1 for the order to count ("" none)
    std::string_view bandera;                // set when the order is right
    double espera;                           // hold of the solved message
};

// The shelves, top to bottom.
inline constexpr Estante kEstanteRojo{
    {"Graficos/e106l1.png", "Graficos/e106l2.png", "Graficos/e106l3.png", "Graficos/e106l4.png",
     "Graficos/e106l5.png", "Graficos/e106l6.png"},
    {5, 3, 6, 2, 4, 1}, "mapatomado", "plrojor", 4000};
inline constexpr Estante kEstanteAzul{
    {"Graficos/e107l1.png", "Graficos/e107l2.png", "Graficos/e107l3.png", "Graficos/e107l4.png",
     "Graficos/e107l5.png", "Graficos/e107l6.png"},
    {3, 1, 2, 6, 4, 5}, "", "plazulr", 4000};
// Books 3 and 6 look the same (book 6 is drawn with book 3's picture): places
// 1 and 4 take them in either order.
inline constexpr Estante kEstanteMorado{
    {"Graficos/e108l1.png", "Graficos/e108l2.png", "Graficos/e108l3.png", "Graficos/e108l4.png",
     "Graficos/e108l5.png", "Graficos/e108l3.png"},
    {0, 5, 2, 0, 1, 4}, "", "plmorador", 4500};

// Builds a shelf close-up: the six books in the home order, the solved
// message and the back button to the bookcase. A tap lifts a book, a second
// tap swaps it with the first; taps wait while two books slide.
void construirEstante(shell::SceneBuilder& s, const Estante& e);

}  // namespace area1
