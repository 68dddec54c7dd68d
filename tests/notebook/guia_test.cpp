// The nine notes pages and their clue sketches.
#include <set>
#include <string>

#include "scenes/notebook/guia.h"
#include "tests/notebook/fixture.h"

namespace notebook::testing {
namespace {

// Compares the clue table kPistas with the state's field list, then opens the notes pages and
// checks their background, sketches and touch areas against it. The page tests set flags in
// shell::estado() first, open a page through entrar(), and read the result back through pagina()
// or escena(). nombre() puts one zero before the number, so 3 gives EGUIA03, and it fits the pages
// 1 to 9.
std::string nombre(int pagina) { return "EGUIA0" + std::to_string(pagina); }

TEST(ClueTable, EveryClueFlagOfTheStateHasOneRowOnThePageItsNameGives) {
    std::set<std::string_view> banderas, filas;
    for (const shell::Field& f : shell::kFields)
        if (f.kind == shell::FieldKind::Clue) banderas.insert(f.name);
    for (const Pista& p : kPistas) {
        // insert() reports false for a name already in the set, so a flag with two rows fails
        // here; the set comparison at the end could not show it.
        EXPECT_TRUE(filas.insert(p.bandera).second) << p.bandera;
        EXPECT_EQ(p.bandera.substr(0, 5), "pista");
        // The character after "pista" is the page digit: "pista2a" gives '2' - '0' = 2. This reads
        // one digit, which is enough for nine pages.
        EXPECT_EQ(p.bandera[5] - '0', p.pagina) << p.bandera;
        EXPECT_TRUE(p.pagina >= 1 && p.pagina <= kPaginasDeNotas);
    }
    // Equal sets cover both directions: a clue flag without a row fails, and so does a row whose
    // flag is not in the state.
    EXPECT_EQ(filas, banderas);
}

class Notas : public Libreta {
protected:
    // The background is the page's first child. The cast gives null when that child is not an
    // image, so tests assert it before reading the path where a null would stop them.
    engine::Image* fondoDePagina() { return dynamic_cast<engine::Image*>(pagina().child(0)); }
};

// Each clue flag alone, as a fresh number or as the file's text: only its own
// sketch shows (or, on page 2, the page picture changes), and "0" shows nothing.
TEST_F(Notas, OneClueFlagAtATimeShowsExactlyItsSketch) {
    struct Valor {
        shell::Value valor;
        bool anotada;
    };
    // Numbers and texts are both tried because a flag set during play and one read from a file
    // differ in type; the text "0" must count as not noted although it is not empty.
    const Valor valores[] = {{1, true}, {"1", true}, {"0", false}, {0, false}};
    for (const Pista& anotada : kPistas) {
        for (const Valor& v : valores) {
            SCOPED_TRACE(std::string(anotada.bandera) + " = " + v.valor.text());
            // Starting fresh drops the flag of the previous round; otherwise sketches noted
            // earlier would still show and the check for exactly one would fail.
            shell::estado().setFresh("es");
            shell::estado().set(anotada.bandera, v.valor);
            entrar(nombre(anotada.pagina));
            ASSERT_TRUE(fondoDePagina());
            const bool nuevaPagina = anotada.muestra == Muestra::Pagina && v.anotada;
            EXPECT_EQ(fondoDePagina()->path(), nuevaPagina ? anotada.imagen : kPaginaDeNotas);
            for (const Pista& p : kPistas) {
                // Rows of other pages have no image here, and a clue that changes the page picture
                // has no sketch to look for.
                if (p.pagina != anotada.pagina || p.muestra != Muestra::Boceto) continue;
                engine::Image* boceto = unaImagen(pagina(), p.imagen);
                ASSERT_TRUE(boceto);
                // Both loops walk kPistas by reference, so equal addresses mean the same row.
                EXPECT_EQ(boceto->alpha, v.anotada && &p == &anotada ? 1 : 0) << p.bandera;
                EXPECT_EQ(boceto->x, p.centro.x);
                EXPECT_EQ(boceto->y, p.centro.y);
                EXPECT_FALSE(boceto->hasTouchHandler());
            }
        }
    }
}

// Page 2's picture is its own: with its clue noted every other page keeps
// the blank notes picture.
TEST_F(Notas, OnlyPageTwoTakesThePictureOfItsClue) {
    shell::estado().set("pista2a", 1);
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        entrar(nombre(n));
        ASSERT_TRUE(fondoDePagina());
        EXPECT_EQ(fondoDePagina()->path(), n == 2 ? "Graficos/EGUIA002.jpg" : "Graficos/E000GUIA.jpg");
    }
}

TEST_F(Notas, ANewGameShowsNineBlankPages) {
    for (int n = 1; n <= kPaginasDeNotas; ++n) {
        SCOPED_TRACE(n);
        entrar(nombre(n));
        EXPECT_EQ(fondoDePagina()->path(), kPaginaDeNotas);
        // What remains after leaving out the background and the Batras.png image must be hidden,
        // which also catches a picture that no row of kPistas names.
        for (engine::Image* i : todos<engine::Image>(pagina()))
            if (i != fondoDePagina() && i->path() != "Graficos/Batras.png") {
                EXPECT_EQ(i->alpha, 0) << i->path();
            }
    }
}

TEST_F(Notas, ThePageSidesTurnOnwardAndBackAndStopAtTheEnds) {
    entrar("EGUIA01");
    tocarYEsperar(50, 170);
    EXPECT_EQ(escena(), "EGUIA01") << "page 1's left side does nothing";
    // The touches form one walk: each starts on the page the previous one reached, so page n is
    // expected after touching the right side of page n - 1.
    for (int n = 2; n <= kPaginasDeNotas; ++n) {
        tocarYEsperar(440, 170);
        EXPECT_EQ(escena(), nombre(n));
        EXPECT_FALSE(hudVisible());
    }
    tocarYEsperar(440, 170);
    EXPECT_EQ(escena(), "EGUIA09") << "page 9's right side does nothing";
    for (int n = kPaginasDeNotas - 1; n >= 1; --n) {
        tocarYEsperar(50, 170);
        EXPECT_EQ(escena(), nombre(n));
    }
}

TEST_F(Notas, TheBackButtonOfEveryPageLeadsToTheIndex) {
    for (int n = 1; n <= kPaginasDeNotas; ++n) {
        SCOPED_TRACE(n);
        entrar(nombre(n));
        tocarYEsperar(456, 29);
        EXPECT_EQ(escena(), "E000INDICE");
        EXPECT_FALSE(hudVisible());
    }
}

}  // namespace
}  // namespace notebook::testing
