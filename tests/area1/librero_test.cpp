// The bookcase, its three book-ordering shelves and the three opened books:
// the shelves' orders (the purple shelf's two), swaps in real taps with taps
// during a slide, the gate of the red shelf, the bookcase's restore step, the
// bottle with its size change, the blue book's clue and the silver key.

#include <algorithm>
#include <set>

#include "scenes/area1/estante.h"
#include "shell/hud.h"
#include "shell/state.h"
#include "tests/area1/casa.h"

namespace area1_test {
namespace {

using area1::Estante;
using area1::kLugarX;
using area1::OrdenLibros;

// The three shelves share this one message, so showing it proves that a shelf was solved but not
// which one; the flag tells that.
constexpr const char* kResuelto = "Al Colocar los libros en el orden correcto un libro se desprende del mecanismo";

// Counts copies instead of asking whether the item is there, so a thing taken twice would show up
// as 2.
int held(int id) { return static_cast<int>(std::count(shell::Inventario().begin(), shell::Inventario().end(), id)); }

// Swaps of two places, as a player taps them.
using Cambios = std::vector<std::pair<int, int>>;

// The pairs are places, not books, and each acts on the order left by the pair before it. From 1 2
// 3 4 5 6, {1, 3} gives 3 2 1 4 5 6, {2, 5} gives 3 5 1 4 2 6, {3, 5} gives 3 5 2 4 1 6 and {4, 6}
// gives the order noted here.
const Cambios kMoradoA = {{1, 3}, {2, 5}, {3, 5}, {4, 6}};          // 3 5 2 6 1 4
// The fifth pair exchanges books 3 and 6, which by then stand in places 1 and 4; the other four
// books stay where kMoradoA puts them.
const Cambios kMoradoB = {{1, 3}, {2, 5}, {3, 5}, {4, 6}, {1, 4}};  // 6 5 2 3 1 4
const Cambios kAzul = {{1, 3}, {2, 3}, {4, 6}, {5, 6}};             // 3 1 2 6 4 5
// Only the last pair completes the order: after {4, 6} the shelf reads 5 3 6 2 1 4, which the
// table below expects to be refused.
const Cambios kRojo = {{1, 5}, {2, 3}, {3, 6}, {4, 6}, {5, 6}};     // 5 3 6 2 4 1

// One run of swaps from the home order, the arrangement it must produce and whether that shelf
// accepts it.
struct Orden {
    const char* name;
    const Estante* estante;
    Cambios cambios;
    std::array<int, 6> libros;  // the book in places 1 to 6 afterwards
    bool cumple;
};
// The refused "crossed" rows each leave one swap out of a solving run, so they end just two books
// away from the accepted order. Blue without {2, 3}, for example, ends in 3 2 1 6 4 5 instead of 3
// 1 2 6 4 5.
const Orden kOrdenes[] = {
    {"home order, red", &area1::kEstanteRojo, {}, {1, 2, 3, 4, 5, 6}, false},
    {"home order, blue", &area1::kEstanteAzul, {}, {1, 2, 3, 4, 5, 6}, false},
    {"home order, purple", &area1::kEstanteMorado, {}, {1, 2, 3, 4, 5, 6}, false},
    {"red solved", &area1::kEstanteRojo, kRojo, {5, 3, 6, 2, 4, 1}, true},
    {"red, last two crossed", &area1::kEstanteRojo, {{1, 5}, {2, 3}, {3, 6}, {4, 6}}, {5, 3, 6, 2, 1, 4}, false},
    {"blue solved", &area1::kEstanteAzul, kAzul, {3, 1, 2, 6, 4, 5}, true},
    {"blue, first two crossed", &area1::kEstanteAzul, {{1, 3}, {4, 6}, {5, 6}}, {3, 2, 1, 6, 4, 5}, false},
    {"purple, 3 before 6", &area1::kEstanteMorado, kMoradoA, {3, 5, 2, 6, 1, 4}, true},
    {"purple, 6 before 3", &area1::kEstanteMorado, kMoradoB, {6, 5, 2, 3, 1, 4}, true},
    {"purple, 5 and 2 crossed", &area1::kEstanteMorado, {{1, 3}, {3, 5}, {4, 6}}, {3, 2, 5, 6, 1, 4}, false},
    {"a book swapped with itself", &area1::kEstanteAzul, {{2, 2}}, {1, 2, 3, 4, 5, 6}, false},
};

// Works on OrdenLibros alone, with no scene or taps, so a failure here points to the ordering
// rules and not to touches or slides.
TEST(OrdenDeLibros, ShelvesAcceptTheirOrdersOnly) {
    for (const Orden& o : kOrdenes) {
        SCOPED_TRACE(o.name);
        OrdenLibros orden;
        // intercambiar takes books while the table gives places, so each place is looked up just
        // before its swap. In kAzul the second pair {2, 3} finds books 2 and 1, because the first
        // pair has already moved book 1 to place 3.
        for (auto [a, b] : o.cambios) orden.intercambiar(orden.libroEn(a), orden.libroEn(b));
        for (int p = 1; p <= 6; ++p) {
            EXPECT_EQ(orden.libroEn(p), o.libros[p - 1]) << "place " << p;
            // lugarDe must stay the inverse of libroEn after every run, and xDe must follow it;
            // places count from 1 and the arrays from 0.
            EXPECT_EQ(orden.lugarDe(o.libros[p - 1]), p);
            EXPECT_EQ(orden.xDe(o.libros[p - 1]), kLugarX[p - 1]);
        }
        EXPECT_EQ(orden.cumple(o.estante->objetivo), o.cumple);
    }
}

// Drives the shelf scenes through taps at the places, and reads the result from the positions of
// the book objects.
class Estantes : public Casa {
protected:
    // The six books, in book order (children after the picture).
    std::vector<DisplayObject*> libros() {
        // The pointers are borrowed from the current scene's group, so they have to be fetched
        // again after entering a scene. An entry keeps following its book when it moves: v[0] is
        // book 1 wherever it stands.
        std::vector<DisplayObject*> v;
        for (int k = 1; k <= 6; ++k) v.push_back(group()->children()[k].get());
        return v;
    }
    // Picks whichever book stands at that place now, not the book with that number.
    void tapPlace(int p) { tap({kLugarX[p - 1], 144}); }
    // The wait lets the slide end, since taps made during it are not taken and the next swap would
    // be lost. With a equal to b the book is lifted and put down again, which still runs the check
    // for the solved order.
    void swap(int a, int b) {
        tapPlace(a);
        tapPlace(b);
        wait(300);
    }
    void play(const Cambios& c) {
        for (auto [a, b] : c) swap(a, b);
    }
    // Every book stands on a place of its own.
    void expectOnPlaces() {
        // Two checks are needed: the search finds a book stopped between places, and the set finds
        // two books on the same place, which would leave fewer than six different positions.
        std::set<float> xs;
        for (DisplayObject* l : libros()) {
            EXPECT_NE(std::find(kLugarX.begin(), kLugarX.end(), l->x), kLugarX.end()) << l->x;
            EXPECT_EQ(l->y, 144);
            xs.insert(l->x);
        }
        EXPECT_EQ(xs.size(), 6u);
    }
};

// A shelf scene with the flag it sets when solved, the flag it needs first (null if none), a
// solving run and how long its message holds, in milliseconds.
struct EstanteEscena {
    const char* scene;
    const char* flag;
    const char* gate;
    const Cambios* cambios;
    double hold;
};
const EstanteEscena kEscenas[] = {
    {"E106LROJO", "plrojor", "mapatomado", &kRojo, 4000},
    {"E107LAZUL", "plazulr", nullptr, &kAzul, 4000},
    {"E108LMORADO", "plmorador", nullptr, &kMoradoA, 4500},
};

// The flag records only that the shelf was solved. The arrangement is not kept between visits, and
// entering a solved shelf does not bring the message back.
TEST_F(Estantes, EveryEntryStartsInTheHomeOrderEvenWhenSolved) {
    for (const EstanteEscena& s : kEscenas) {
        for (int solved = 0; solved <= 1; ++solved) {
            SCOPED_TRACE(std::string(s.scene) + (solved ? " solved" : ""));
            estado().set(s.flag, solved);
            enter(s.scene);
            std::vector<DisplayObject*> v = libros();
            for (int k = 0; k < 6; ++k) {
                EXPECT_EQ(v[k]->x, kLugarX[k]);
                EXPECT_EQ(v[k]->xScale, 1);
            }
            EXPECT_FALSE(showing(kResuelto));
        }
    }
}

TEST_F(Estantes, EachShelfIsSolvedInItsOrder) {
    for (const EstanteEscena& s : kEscenas) {
        SCOPED_TRACE(s.scene);
        if (s.gate) estado().set(s.gate, 1);
        enter(s.scene);
        audio().clearEvents();
        play(*s.cambios);
        expectOnPlaces();
        EXPECT_EQ(estado().number(s.flag), 1);
        EXPECT_EQ(plays("Audio/SItem.wav"), 1);
        EXPECT_TRUE(showing(kResuelto));
        // The last swap has already waited 300 ms, so this check falls 100 ms short of the hold
        // time counted from the last tap. For the red shelf that is 300 + 3600 = 3900 of 4000 ms;
        // the next wait goes well past the end.
        wait(s.hold - 400);
        EXPECT_TRUE(showing(kResuelto));
        wait(1000);
        EXPECT_FALSE(showing(kResuelto));
    }
}

TEST_F(Estantes, ThePurpleShelfTakesItsLookAlikesInEitherOrder) {
    for (const Cambios* c : {&kMoradoA, &kMoradoB}) {
        // Cleared before each run, or the second would start with the flag already set by the
        // first.
        estado().set("plmorador", 0);
        enter("E108LMORADO");
        play(*c);
        EXPECT_EQ(estado().number("plmorador"), 1);
    }
}

TEST_F(Estantes, TheRedShelfWaitsForTheTornMap) {
    enter("E106LROJO");
    audio().clearEvents();
    play(kRojo);
    // The books do stand in the right order here, but without mapatomado the shelf gives no sign
    // of it: no flag, no sound, no message.
    EXPECT_EQ(estado().number("plrojor"), 0);
    EXPECT_EQ(plays("Audio/SItem.wav"), 0);
    EXPECT_FALSE(showing(kResuelto));
    // Torn: the next swap that ends in the order solves it, a book put down on its place too.
    estado().set("mapatomado", 1);
    // The scene is not entered again, so the shelf has to read mapatomado when it checks the
    // order, not once when it is built.
    swap(2, 2);
    EXPECT_EQ(estado().number("plrojor"), 1);
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    EXPECT_TRUE(showing(kResuelto));
}

TEST_F(Estantes, APickLiftsABookAndASecondPickSlidesThePair) {
    enter("E107LAZUL");
    std::vector<DisplayObject*> v = libros();
    audio().clearEvents();
    tapPlace(2);
    // v[1] is book 2, still at home in place 2. The larger scale marks the lifted book and is back
    // to 1 as soon as the second pick is made.
    EXPECT_FLOAT_EQ(v[1]->xScale, 1.1f);
    EXPECT_FLOAT_EQ(v[1]->yScale, 1.1f);
    EXPECT_EQ(plays("Audio/Slibro.wav"), 1);
    tapPlace(5);
    EXPECT_EQ(plays("Audio/DeslizarLibros.wav"), 1);
    for (DisplayObject* l : v) EXPECT_EQ(l->xScale, 1);
    // Read straight after the tap, without a wait, to catch the book on its way from place 2 to
    // place 5.
    EXPECT_GT(v[1]->x, kLugarX[1]);
    EXPECT_LT(v[1]->x, kLugarX[4]);
    wait(200);
    EXPECT_EQ(v[1]->x, kLugarX[4]);
    EXPECT_EQ(v[4]->x, kLugarX[1]);
    // The first pick put down again: nothing moves.
    tapPlace(3);
    tapPlace(3);
    wait(300);
    EXPECT_EQ(v[2]->x, kLugarX[2]);
    EXPECT_EQ(v[2]->xScale, 1);
    // One sound from the exchange of places 2 and 5, and one from putting book 3 back down: the
    // second pick sounds even when nothing moves.
    EXPECT_EQ(plays("Audio/DeslizarLibros.wav"), 2);
}

// Taps while two books slide wait for the slide's end: a book can never be
// driven from between two places, and the shelf stays solvable.
TEST_F(Estantes, TapsDuringASlideAreNotTaken) {
    enter("E107LAZUL");
    std::vector<DisplayObject*> v = libros();
    tapPlace(1);
    tapPlace(2);
    // Stops the test unless the slide is really under way; otherwise the taps below would fall on
    // resting books and prove nothing.
    ASSERT_GT(v[0]->x, kLugarX[0]);
    tap({v[0]->x, 144});  // book 1 on its way
    tapPlace(3);
    EXPECT_EQ(v[0]->xScale, 1);
    // Book 3 is at rest, yet it is refused too: a slide blocks the whole shelf, not just the
    // moving pair. Were this tap remembered, the next pick would be paired with it.
    EXPECT_EQ(v[2]->xScale, 1);
    wait(400);
    expectOnPlaces();
    EXPECT_EQ(v[0]->x, kLugarX[1]);
    EXPECT_EQ(v[1]->x, kLugarX[0]);
    EXPECT_EQ(v[2]->x, kLugarX[2]);
    // Still solvable in this visit: 2 1 3 4 5 6 to 3 1 2 6 4 5.
    play({{1, 3}, {4, 6}, {5, 6}});
    EXPECT_EQ(estado().number("plazulr"), 1);
}

TEST_F(Estantes, ASolvedShelfAnswersEverySwapThatEndsInOrder) {
    enter("E107LAZUL");
    play(kAzul);
    // Outlasts the 4000 ms message of the first solving, so that the one seen below comes from a
    // new swap.
    wait(5000);
    audio().clearEvents();
    // Breaks the order to 1 3 2 6 4 5, which must stay silent; the same swap again restores 3 1 2
    // 6 4 5 and is answered although the flag was set long ago.
    swap(1, 2);
    EXPECT_EQ(plays("Audio/SItem.wav"), 0);
    swap(1, 2);
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    EXPECT_TRUE(showing(kResuelto));
    swap(4, 4);  // while the message shows it is not restarted
    EXPECT_EQ(plays("Audio/SItem.wav"), 2);
    wait(4100);  // 4500 ms after the first show, 4400 after the second
    EXPECT_FALSE(showing(kResuelto));
}

// The solving slide's end writes the flag, also when the player leaves first.
TEST_F(Estantes, LeavingDuringTheSolvingSlideKeepsTheShelfSolved) {
    enter("E107LAZUL");
    play({{1, 3}, {2, 3}, {4, 6}});
    // Single taps instead of swap(), whose wait would let the slide end before the back button is
    // touched. The three swaps above leave 3 1 2 6 5 4, so this pair is the solving one.
    tapPlace(5);
    tapPlace(6);
    tap(kAtras);
    wait(600);
    ASSERT_EQ(scene(), "E105LIBRERO");
    EXPECT_EQ(estado().number("plazulr"), 1);
}

// The bookcase's restore step: each solved shelf shows its jutting book,
// which alone leads on, to the opened book.
struct LibreroRow {
    const char* name;
    std::initializer_list<const char*> set;
    const char* rojo;    // after a tap on the red shelf away from its book
    const char* azul;
    const char* morado;
};
// Points to tap, not the shelves of the same names in area1, which the table of orders reaches
// with area1:: in front. These lie to the right of the jutting books, whose own points follow.
constexpr Point kEstanteRojo{250, 40}, kEstanteAzul{250, 130}, kEstanteMorado{250, 226};
constexpr Point kLibroRojo{182, 30}, kLibroAzul{186, 125}, kLibroMorado{188, 220};
const LibreroRow kLibrero[] = {
    {"none solved", {}, "E106LROJO", "E107LAZUL", "E108LMORADO"},
    {"purple solved", {"plmorador"}, "E106LROJO", "E107LAZUL", "E105LIBRERO"},
    {"blue solved", {"plazulr"}, "E106LROJO", "E105LIBRERO", "E108LMORADO"},
    {"red solved", {"plrojor"}, "E105LIBRERO", "E107LAZUL", "E108LMORADO"},
    {"all solved", {"plrojor", "plazulr", "plmorador"}, "E105LIBRERO", "E105LIBRERO", "E105LIBRERO"},
};

TEST_F(Estantes, BookcaseRestoreStepShowsTheJuttingBooksOfSolvedShelves) {
    struct Shelf {
        const char* flag;
        const char* picture;
        Point zone, book;
        // Pointer to member that selects this shelf's column in a LibreroRow, so one loop body
        // serves all three shelves.
        const char* LibreroRow::*target;
        const char* opened;
    };
    const Shelf shelves[] = {
        {"plrojor", "Graficos/e105libror.png", kEstanteRojo, kLibroRojo, &LibreroRow::rojo, "E106LIBROR"},
        {"plazulr", "Graficos/e105libroa.png", kEstanteAzul, kLibroAzul, &LibreroRow::azul, "E107LIBROA"},
        {"plmorador", "Graficos/e105librom.png", kEstanteMorado, kLibroMorado, &LibreroRow::morado, "E108LIBROM"},
    };
    for (const LibreroRow& r : kLibrero) {
        for (const Shelf& sh : shelves) {
            SCOPED_TRACE(std::string(r.name) + ", " + sh.flag);
            // Repeated for each shelf and not just for each row, because the taps of the previous
            // pass may have led to another scene.
            estado().reset(shell::Reset::Options);
            flags(r.set);
            enter("E105LIBRERO");
            // Compared as strings, since equal literals in two tables need not share an address.
            const bool solved =
                std::find_if(r.set.begin(), r.set.end(), [&](const char* f) { return std::string(f) == sh.flag; }) !=
                r.set.end();
            EXPECT_EQ(drawn(sh.picture), solved);
            tap(sh.zone);
            wait(600);
            EXPECT_EQ(scene(), r.*sh.target);
            // On an unsolved shelf the tap has already led to the shelf's scene, so there is no
            // jutting book left to touch.
            if (!solved) continue;
            audio().clearEvents();
            tap(sh.book);
            EXPECT_EQ(plays("Audio/PasarPagina.wav"), 1);
            wait(600);
            EXPECT_EQ(scene(), sh.opened);
        }
    }
}

TEST_F(Estantes, TheBookcaseLeadsBackIntoTheHall) {
    enter("E105LIBRERO");
    tap({420, 100});
    wait(600);
    EXPECT_EQ(scene(), "E101SALON");
}

using Libros = Casa;

constexpr Point kBotella{392, 150};
constexpr const char* kTrago =
    "Sabe a Tarta de cerezas, almibar, pina, pavo asado, caramelo y tostadas calientes con mantequilla!";
// Takes the place of kTrago as long as llaveorot is not set.
constexpr const char* kPrimero = "No volvere a cometer ese error! primero debo tomar la llave de oro sobre la mesa.";

// The opened books' restore steps: a taken or drunk thing is not drawn again,
// and a tap on its place then does nothing.
struct LibroRow {
    // An opened book entered with some flags set, and the thing in it that a tap may take.
    // drawnThen also decides whether the tap has any effect.
    const char* scene;
    std::initializer_list<const char*> set;
    const char* prop;
    bool drawnThen;
    Point at;
    const char* flag;  // set by a tap on the prop while it is drawn
};
// Both bottle rows set llaveorot, without which a tap on the bottle is turned down even while it
// is drawn.
const LibroRow kLibros[] = {
    {"E106LIBROR", {"llaveorot"}, "Graficos/e106botella.png", true, kBotella, "botellatomada"},
    {"E106LIBROR", {"llaveorot", "botellatomada"}, "Graficos/e106botella.png", false, kBotella, "botellatomada"},
    {"E108LIBROM", {}, "Graficos/e108llaveplata.png", true, {210, 155}, "llavept"},
    {"E108LIBROM", {"llavept"}, "Graficos/e108llaveplata.png", false, {210, 155}, "llavept"},
};

TEST_F(Libros, OpenedBooksRestoreStep) {
    for (const LibroRow& r : kLibros) {
        SCOPED_TRACE(std::string(r.scene) + (r.drawnThen ? " armed" : " done"));
        estado().reset(shell::Reset::Options);
        // The bag is emptied for each row, so that the key taken in the third is not counted in
        // the fourth.
        shell::inventario::reiniciar();
        flags(r.set);
        enter(r.scene);
        EXPECT_EQ(drawn(r.prop), r.drawnThen);
        audio().clearEvents();
        tap(r.at);
        // The other rows set the flag themselves beforehand, so reading it there would say nothing
        // about the tap.
        if (r.drawnThen) {
            EXPECT_EQ(estado().number(r.flag), 1) << "the tap sets it";
        }
        EXPECT_EQ(plays("Audio/SItem.wav"), r.drawnThen ? 1 : 0);
        // Only the silver key goes into the bag as item 2; drinking the bottle must leave that
        // count at 0.
        EXPECT_EQ(held(2), r.drawnThen && std::string(r.scene) == "E108LIBROM" ? 1 : 0);
    }
}

TEST_F(Libros, TheBottleWaitsForTheGoldenKey) {
    enter("E106LIBROR");
    audio().clearEvents();
    tap(kBotella);
    EXPECT_TRUE(showing(kPrimero));
    EXPECT_FALSE(showing(kTrago));
    EXPECT_EQ(plays("Audio/SItem.wav"), 0);
    EXPECT_EQ(estado().number("botellatomada"), 0);
    wait(500);
    // Checked after a delay, so that a fade begun by the refused tap would have had time to show.
    // The bottle must remain for when the key has been taken.
    EXPECT_TRUE(drawn("Graficos/e106botella.png"));
}

TEST_F(Libros, DrinkingTheBottleShrinksTheHeroineOnce) {
    flags({"llaveorot"});
    enter("E106LIBROR");
    // Two pictures lie on top of each other: the upper one shrinks and fades, and the lower one
    // stays whole behind it.
    DisplayObject* fondo = group()->children()[0].get();
    DisplayObject* copia = group()->children()[1].get();
    ASSERT_EQ(copia->name, "Graficos/E106LIBROR.jpg");
    audio().clearEvents();
    tap(kBotella);
    EXPECT_EQ(estado().number("botellatomada"), 1);
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    EXPECT_EQ(plays("Audio/SonidoTragar.wav"), 1);
    EXPECT_TRUE(showing(kTrago));
    wait(100);
    tap(kBotella);  // while it fades out: nothing more
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    wait(1900);
    // About 2000 ms after the drink the effect is halfway: opacity from 1 to 0 stands at 0.5, and
    // scale from 1 to 0.8 at 0.9. The tolerances allow for the time that the taps themselves take.
    EXPECT_NEAR(copia->alpha, 0.5f, 0.05f);
    EXPECT_NEAR(copia->xScale, 0.9f, 0.01f);
    EXPECT_FALSE(drawn("Graficos/e106botella.png"));
    wait(2100);
    EXPECT_EQ(copia->alpha, 0);
    EXPECT_FLOAT_EQ(copia->xScale, 0.8f);
    EXPECT_FLOAT_EQ(copia->yScale, 0.8f);
    EXPECT_EQ(fondo->alpha, 1);
    EXPECT_EQ(fondo->xScale, 1);
    EXPECT_TRUE(showing(kTrago));  // held for 6000 ms
    wait(2500);
    EXPECT_FALSE(showing(kTrago));

    // A later visit: no bottle, no effect.
    tap(kAtras);
    wait(600);
    enter("E106LIBROR");
    EXPECT_FALSE(drawn("Graficos/e106botella.png"));
    // Fetched again because the earlier pointer belongs to the first visit's picture.
    copia = group()->children()[1].get();
    // At this point of the first visit the picture was half faded; now it must not have changed at
    // all.
    wait(2000);
    EXPECT_EQ(copia->alpha, 1);
    EXPECT_EQ(copia->xScale, 1);
}

TEST_F(Libros, TheBlueBookNotesItsClueOnTheFirstEntryOnly) {
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        // Cleared before entering, unlike in the other tests, because the sound belongs to the
        // entry itself. The state is not reset between the passes, so the second one finds pista1c
        // set and stays silent.
        audio().clearEvents();
        enter("E107LIBROA");
        EXPECT_EQ(estado().number("pista1c"), 1);
        EXPECT_EQ(plays("Audio/sdibujar.wav"), vez == 1 ? 1 : 0);
        tap(kAtras);
        wait(600);
        EXPECT_EQ(scene(), "E105LIBRERO");
    }
}

TEST_F(Libros, ThePurpleBookGivesTheSilverKeyOnce) {
    enter("E108LIBROM");
    EXPECT_TRUE(drawn("Graficos/e108llaveplata.png"));
    audio().clearEvents();
    tap({210, 155});
    // The second tap comes before the key has had time to fade out, and must not put another one
    // in the bag.
    tap({210, 155});
    EXPECT_EQ(held(2), 1);
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    EXPECT_EQ(estado().number("llavept"), 1);
    EXPECT_TRUE(showing("He econtrado una pequena llave de plata!"));
    EXPECT_TRUE(shell::barraAbierta());
    EXPECT_EQ(shell::pos(), 1);
    wait(200);
    EXPECT_FALSE(drawn("Graficos/e108llaveplata.png"));
    tap(kAtras);
    wait(600);
    // Entering again tests the flag: until now the key could be missing merely because it had
    // faded in this visit.
    enter("E108LIBROM");
    EXPECT_FALSE(drawn("Graficos/e108llaveplata.png"));
    tap({210, 155});
    EXPECT_EQ(held(2), 1);
}

}  // namespace
}  // namespace area1_test
