// The text table: the CSV reader, lookups and their fallbacks, and the game's
// own table against the keys its code looks up.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"
#include "shell/texts.h"

namespace shell::detail {
// The array is declared without a bound, so sizeof cannot give its length here and the count has
// to come from the second symbol.
extern const unsigned char kTraduccionesCsv[];
extern const std::size_t kTraduccionesCsvTamano;
}  // namespace shell::detail

namespace {

using shell::Clave;
using shell::DocumentoCsv;
using shell::Traducciones;
using Filas = std::vector<std::vector<std::string>>;

// The view covers the static array by pointer and length. Nothing is copied, no closing zero byte
// is needed, and the view stays valid for the whole run.
std::string_view csvDelJuego() {
    return {reinterpret_cast<const char*>(shell::detail::kTraduccionesCsv), shell::detail::kTraduccionesCsvTamano};
}

// Keys written in the code are checked while compiling, the leading blank included.
static_assert(shell::detail::esClaveDelJuego(" Me preunto que significaran estos numeros ?"));
// The same text without its first blank is not a key. Keys are matched whole, with no trimming, so
// a blank lost while editing a literal makes it a different key.
static_assert(!shell::detail::esClaveDelJuego("Me preunto que significaran estos numeros ?"));
// A blank added at the end counts as well, though "No funciona" without it is a key.
static_assert(!shell::detail::esClaveDelJuego("No funciona "));
// Building a Clave and reading it back both work in a constant expression, and the text comes back
// unchanged.
static_assert(Clave("No funciona").texto() == "No funciona");
static_assert(Clave(shell::kClaveCarta).texto() == shell::kClaveCarta);

// Captures the log lines of one test and forgets the once-keys around it.
class ConRegistro : public ::testing::Test {
protected:
    void SetUp() override {
        // The line arrives as a view, so emplace_back copies it into a string the test can still
        // read after the logging call has returned.
        engine::setLogSink([this](std::string_view l) { lineas.emplace_back(l); });
    }
    void TearDown() override {
        // The sink holds this fixture's address, so it must be taken out before the fixture is
        // destroyed. A line logged later would otherwise be written into a dead object.
        engine::setLogSink({});
        // A test may have installed a function that refers to its own local variable. That
        // variable is already gone when TearDown runs, so the function is replaced here before
        // another test can look up by the current language.
        shell::leerIdiomaDe({});
    }
    // Lines in order of arrival. Tests compare the whole vector with an empty one where silence is
    // expected, so that a failure prints the lines themselves.
    std::vector<std::string> lineas;
};

// ---------------------------------------------------------------- leerCsv

struct CasoCsv {
    const char* nombre;
    std::string_view texto;
    Filas filas;
    std::vector<int> lineas;
    // How many complaints are expected. The count stands beside filas because a malformed text
    // still yields its rows.
    int errores;
};

// The last three cases are malformed, and they fix how the reader recovers: a quote inside an
// unquoted field stays in the text, text after a closing quote is joined to the field, so "ab"c
// reads as abc, and an unclosed quote takes everything up to the end.
TEST(LeerCsv, ReadsRfc4180Records) {
    // A comma at the very end opens one more empty field, while a final line end opens no further
    // record. A blank line in the middle does count as a record, holding one empty field; it is
    // desdeCsv that leaves such rows out.
    const CasoCsv casos[] = {
        {"LF line ends", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}, {1, 2}, 0},
        {"CRLF line ends", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}, {1, 2}, 0},
        {"no line end after the last record", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}, {1, 2}, 0},
        {"empty text", "", {}, {}, 0},
        {"comma inside quotes", "\"a,b\",c\n", {{"a,b", "c"}}, {1}, 0},
        {"doubled quotes", "\"say \"\"hi\"\"\",x\n", {{"say \"hi\"", "x"}}, {1}, 0},
        {"empty quoted field", "\"\",x\n", {{"", "x"}}, {1}, 0},
        {"line break inside quotes", "k,\"one\ntwo\"\nz,w\n", {{"k", "one\ntwo"}, {"z", "w"}}, {1, 3}, 0},
        {"CRLF inside quotes is kept as LF", "k,\"one\r\ntwo\"\r\nz\r\n", {{"k", "one\ntwo"}, {"z"}}, {1, 3}, 0},
        {"empty fields", ",,\na,\n", {{"", "", ""}, {"a", ""}}, {1, 2}, 0},
        {"trailing comma at the end of the file", "a,", {{"a", ""}}, {1}, 0},
        {"blank line", "a\n\nb\n", {{"a"}, {""}, {"b"}}, {1, 2, 3}, 0},
        {"byte-order mark", "\xEF\xBB\xBFkeys,es\n", {{"keys", "es"}}, {1}, 0},
        {"blanks and UTF-8 kept as they are", " ñ , «é» \n", {{" ñ ", " «é» "}}, {1}, 0},
        {"unclosed quotes keep what was read", "a,\"open\nmore", {{"a", "open\nmore"}}, {1}, 1},
        {"quote inside an unquoted field", "ab\"c,d\n", {{"ab\"c", "d"}}, {1}, 1},
        {"text after the closing quote", "\"ab\"c,d\n", {{"abc", "d"}}, {1}, 1},
    };
    for (const CasoCsv& c : casos) {
        SCOPED_TRACE(c.nombre);
        const DocumentoCsv doc = shell::leerCsv(c.texto);
        EXPECT_EQ(doc.filas, c.filas);
        EXPECT_EQ(doc.lineas, c.lineas);
        EXPECT_EQ(static_cast<int>(doc.errores.size()), c.errores);
    }
}

TEST(LeerCsv, ErrorsNameTheLineWhereTheyBegin) {
    const DocumentoCsv sinCerrar = shell::leerCsv("a,b\nc,\"open\nstill open\n");
    // This has to be an ASSERT, since the next line reads element 0 and would run past the end of
    // an empty vector.
    ASSERT_EQ(sinCerrar.errores.size(), 1u);
    EXPECT_NE(sinCerrar.errores[0].find("line 2"), std::string::npos) << sinCerrar.errores[0];

    const DocumentoCsv suelta = shell::leerCsv("a\n\"x\ny\",z\nbad\"quote\n");
    ASSERT_EQ(suelta.errores.size(), 1u);
    EXPECT_NE(suelta.errores[0].find("line 4"), std::string::npos) << suelta.errores[0];
}

// ---------------------------------------------------------------- lookups

using TablaPequena = ConRegistro;

TEST_F(TablaPequena, FindsTextsByTheHeaderNotByColumnOrder) {
    // The keys column comes second here and the languages are shuffled, so a reader that relied on
    // position would return the wrong cells.
    const Traducciones t = Traducciones::desdeCsv("es,keys,it,en,fr\nHola,saludo,Ciao,Hello,Bonjour\n");
    EXPECT_EQ(t.texto("saludo", "es"), "Hola");
    EXPECT_EQ(t.texto("saludo", "en"), "Hello");
    EXPECT_EQ(t.texto("saludo", "fr"), "Bonjour");
    EXPECT_EQ(t.texto("saludo", "it"), "Ciao");
    EXPECT_EQ(t.claves(), std::vector<std::string>{"saludo"});
    EXPECT_EQ(lineas, std::vector<std::string>{});
}

TEST_F(TablaPequena, MissingKeyShowsTheKeyAndIsLoggedOnce) {
    const Traducciones t = Traducciones::desdeCsv("keys,es\nsaludo,Hola\n");
    const std::string& primera = t.texto("adios", "es");
    const std::string& segunda = t.texto("adios", "es");
    EXPECT_EQ(primera, "adios");
    // Equal addresses show that the fallback text is stored and reused. A caller can therefore
    // hold the returned reference across a second lookup of the same key.
    EXPECT_EQ(&primera, &segunda);
    ASSERT_EQ(lineas.size(), 1u);
    EXPECT_NE(lineas[0].find("\"adios\""), std::string::npos) << lineas[0];
}

TEST_F(TablaPequena, LanguagesTheGameDoesNotShowGiveTheKey) {
    // The file does have de and ru columns with text in them, so the fallback below comes from the
    // language and not from a missing cell.
    const Traducciones t = Traducciones::desdeCsv("keys,es,de,ru\nsaludo,Hola,Aleman,Ruso\n");
    // "ES" is in the list because language codes are matched by exact case.
    for (const char* idioma : {"de", "ru", "xx", "", "ES"}) {
        SCOPED_TRACE(idioma);
        EXPECT_EQ(t.texto("saludo", idioma), "saludo");
    }
    EXPECT_EQ(t.texto("saludo", "en"), "saludo");  // a game language the file lacks
    EXPECT_EQ(t.texto("saludo", "de"), "saludo");
    // The five codes of the loop and "en" make six. The second lookup of "de" adds nothing, so a
    // complaint is remembered per key and language, not per key alone.
    EXPECT_EQ(lineas.size(), 6u) << "one line per language";
    // celda returns the cell as the file has it, without the rule on which languages are shown, so
    // it still reaches the German text that texto withholds.
    EXPECT_EQ(*t.celda("saludo", "de"), "Aleman");
}

TEST_F(TablaPequena, EmptyCellShowsTheKey) {
    // The comma after Hola makes the row complete at three cells, so the one logged line is about
    // the empty cell and not about a short row.
    const Traducciones t = Traducciones::desdeCsv("keys,es,it\nsaludo,Hola,\n");
    EXPECT_EQ(t.texto("saludo", "it"), "saludo");
    EXPECT_EQ(t.texto("saludo", "es"), "Hola");
    EXPECT_EQ(lineas.size(), 1u);
}

TEST_F(TablaPequena, MalformedRowsAreLoggedAndRepaired) {
    const Traducciones t = Traducciones::desdeCsv(
        "keys,es,en\n"
        "corta,Corta\n"               // a cell missing: keeps the one it has
        "doble,Primera,First\n"
        "doble,Segunda,Second\n"      // repeated: the first row holds
        ",Sin clave,No key\n"         // no key: left out
        "\n"                          // blank: left out, not logged
        "larga,Larga,Long,Extra\n");  // one cell too many: dropped
    EXPECT_EQ(t.texto("corta", "es"), "Corta");
    EXPECT_EQ(t.texto("doble", "en"), "First");
    EXPECT_EQ(t.texto("larga", "en"), "Long");
    // Keys come back in file order, and the repeated one is listed once.
    EXPECT_EQ(t.claves(), (std::vector<std::string>{"corta", "doble", "larga"}));
    EXPECT_EQ(lineas.size(), 4u) << "short row, repeated key, row without key, long row";
}

TEST_F(TablaPequena, ATableWithoutHeaderOrKeysColumnShowsKeys) {
    for (std::string_view csv : {std::string_view(""), std::string_view("es,en\nHola,Hello\n")}) {
        SCOPED_TRACE(csv);
        const Traducciones t = Traducciones::desdeCsv(csv);
        // Hola is also the text of a cell in the second table. The empty key list checked next
        // shows that no row was taken in, so what comes back is the key itself.
        EXPECT_EQ(t.texto("Hola", "es"), "Hola");
        EXPECT_TRUE(t.claves().empty());
    }
    EXPECT_FALSE(lineas.empty());
}

// ---------------------------------------------------------------- the game's table

using TablaDelJuego = ConRegistro;

TEST_F(TablaDelJuego, TheBuiltInFileReadsWithoutAComplaint) {
    const DocumentoCsv doc = shell::leerCsv(csvDelJuego());
    EXPECT_TRUE(doc.errores.empty());
    ASSERT_FALSE(doc.filas.empty());
    EXPECT_EQ(doc.filas[0], (std::vector<std::string>{"keys", "es", "en", "fr", "de", "it", "ru"}));
    // The row index is not a line number once a cell holds a line break, so the message takes the
    // line from doc.lineas.
    for (std::size_t r = 0; r < doc.filas.size(); ++r) EXPECT_EQ(doc.filas[r].size(), 7u) << "line " << doc.lineas[r];
    // A fresh table is built so that any complaint made while loading reaches this test's sink.
    // The table itself is not needed.
    Traducciones::desdeCsv(csvDelJuego());
    EXPECT_EQ(lineas, std::vector<std::string>{});
}

TEST_F(TablaDelJuego, EveryKeyTheGameLooksUpHasItsFourTexts) {
    const Traducciones& t = shell::traducciones();
    for (std::string_view clave : shell::kClavesDelJuego) {
        SCOPED_TRACE(clave);
        for (std::string_view idioma : shell::kIdiomasDelJuego) {
            // celda is used because texto would hide a gap by returning the key. A null pointer
            // means there is no such cell, and the ASSERT below must stop the test before it is
            // dereferenced.
            const std::string* c = t.celda(clave, idioma);
            ASSERT_NE(c, nullptr) << "no row for the key";
            EXPECT_FALSE(c->empty()) << "no text in " << idioma;
        }
    }
    EXPECT_EQ(lineas, std::vector<std::string>{});
}

// The counterpart of the test above: that one goes from the listed keys to the rows, this one from
// the rows to the listed keys. Adding or removing a key means changing the list and the table
// together.
TEST_F(TablaDelJuego, TheTableHoldsTheKeysOfTheGameAndNoOthers) {
    const std::set<std::string_view> lista(std::begin(shell::kClavesDelJuego), std::end(shell::kClavesDelJuego));
    // A set drops repeats, so a key listed twice makes it smaller than the array.
    EXPECT_EQ(lista.size(), std::size(shell::kClavesDelJuego)) << "a key is listed twice";
    std::vector<std::string_view> sobran;  // rows that no code looks up: a mistyped key, or a stale row
    for (const std::string& clave : shell::traducciones().claves())
        if (!lista.contains(clave)) sobran.push_back(clave);
    EXPECT_EQ(sobran, std::vector<std::string_view>{});
}

TEST_F(TablaDelJuego, TheSixFixedEntriesStandAsGiven) {
    // There is no field for ru because its expected text is the same in every row and is filled in
    // below.
    struct Entrada {
        const char* clave;
        const char* es;
        const char* en;
        const char* fr;
        const char* de;
        const char* it;
    };
    // The texts are compared byte for byte, with accents, typographic apostrophes and the double
    // blank in "Questa  porta" included. Tidying one in the table fails this test until the same
    // change is made here.
    const Entrada fijas[] = {
        {"Toque la pantalla para continuar", "TOQUE LA PANTALLA PARA COMENZAR", "TOUCH THE SCREEN TO START",
         "TOUCHEZ L’ÉCRAN POUR COMMENCER", "Hallo", "PREMI LO SCHERMO PER INIZIARE"},
        {"He encontrado una pequena llave de oro!", "He encontrado una pequeña llave de oro!",
         "I have found a small golden key!", "J'ai trouvé une petite clé d'or!", "Aleman",
         "Ho trovato una piccola chiave d'oro!"},
        {"Al Colocar los libros en el orden correcto un libro se desprende del mecanismo",
         "Al colocar los libros en el orden correcto uno de ellos sobresale de la repisa",
         "When placing the books in the right order one of them jumps out of the shelf",
         "Apres avoir ragé les livres dans le sens correct, Il y en a un qui dépasse la tablette", "Aleman",
         "Disponendo i libri nell'ordine corretto, uno tra loro si sporgerá"},
        {"Esta puerta esta firmemente cerrada", "Esta puerta está firmemente cerrada", "It is locked",
         "Cette porte est bien fermée", "Aleman", "Questa  porta é ben chiusa"},
        {"No funciona", "Esta llave no funciona aquí", "This is not the right key", "Cette clé ne marche pas ici",
         "Aleman", "Questa chiave non funziona qui"},
        {"La puerta esta abierta pero es muy pequena y no puedo salir, al menos no con este tamano",
         "La puerta está abierta pero es muy pequeña y no puedo salir, al menos no con este tamaño",
         "The door is open but it is too small, I cannot get out, not with this size...",
         "La porte est ouverte mais elle est très petite et je n’en ai peux pas sortir au moins pas avec cette taille",
         "Aleman", "La porta è aperta, ma è molto piccola e non posso passare almeno non con questa taglia"},
    };
    const Traducciones& t = shell::traducciones();
    for (const Entrada& e : fijas) {
        SCOPED_TRACE(e.clave);
        const std::pair<const char*, const char*> celdas[] = {{"es", e.es}, {"en", e.en}, {"fr", e.fr},
                                                              {"de", e.de}, {"it", e.it}, {"ru", "Ruso"}};
        for (const auto& [idioma, esperado] : celdas) {
            const std::string* c = t.celda(e.clave, idioma);
            ASSERT_NE(c, nullptr) << idioma;
            EXPECT_EQ(*c, esperado) << idioma;
        }
    }
}

TEST_F(TablaDelJuego, LookupsFollowTheCurrentLanguage) {
    std::string idioma = "en";
    // The variable is captured by reference, so assigning to it changes the language of the next
    // lookup without installing the function again.
    shell::leerIdiomaDe([&idioma] { return idioma; });
    EXPECT_EQ(shell::texto("Toque la pantalla para continuar"), "TOUCH THE SCREEN TO START");
    idioma = "es";
    EXPECT_EQ(shell::texto("Toque la pantalla para continuar"), "TOQUE LA PANTALLA PARA COMENZAR");
    // No de or ru here, since a lookup in those languages gives the key and not the cell.
    const std::pair<const char*, const char*> nuevo[] = {
        {"es", "Nuevo juego"}, {"en", "New game"}, {"fr", "Nouvelle partie"}, {"it", "Nuova partita"}};
    for (const auto& [l, esperado] : nuevo) {
        SCOPED_TRACE(l);
        idioma = l;
        EXPECT_EQ(shell::texto("nuevo"), esperado);
    }
}

TEST_F(TablaDelJuego, TheKeyWithALeadingBlankIsFoundOnlyWithIt) {
    constexpr std::string_view conBlanco = " Me preunto que significaran estos numeros ?";
    const std::string sinBlanco(conBlanco.substr(1));
    const Traducciones& t = shell::traducciones();
    ASSERT_NE(t.celda(conBlanco, "es"), nullptr);
    EXPECT_EQ(shell::texto(conBlanco, "es"), "¿Qué significarán estos números?");
    EXPECT_EQ(t.celda(sinBlanco, "es"), nullptr);
    // The lookup goes through the table, which takes plain text, and falls back to the text it was
    // given.
    EXPECT_EQ(t.texto(sinBlanco, "es"), sinBlanco);
    // One line for the missing key, although it was asked for twice, through celda and through
    // texto.
    EXPECT_EQ(lineas.size(), 1u);
}

TEST_F(TablaDelJuego, KeysFormedWhileRunningAreCheckedByTheLookup) {
    const std::pair<int, const char*> pistas[] = {
        {1, "Tocca il tavolino in basso nel salone e prendi la chiave d’oro. Lascia perdere i portoni: nessuna chiave "
            "li apre."},
        {12, "Il passaggio in alto nella grotta della cascata porta al bosco. Dal lago, il sentiero in basso a destra "
             "porta al villaggio."},
        {55, "Dietro lo specchio riparato ci sono quattro corridoi di porte: scegli la terza, poi la prima, poi la "
             "seconda e infine la quarta. Le altre ti rimandano altrove."},
    };
    for (const auto& [n, esperado] : pistas) {
        // The number is joined without padding, so 1 gives "pista1" and 12 gives "pista12".
        const std::string clave = "pista" + std::to_string(n);
        SCOPED_TRACE(clave);
        EXPECT_EQ(shell::texto(Clave::calculada(clave), "it"), esperado);
    }
    // Checked before the failing lookup, so that the single line counted at the end can come only
    // from "pista56".
    EXPECT_EQ(lineas, std::vector<std::string>{});
    const std::string fuera = "pista56";
    EXPECT_EQ(shell::texto(Clave::calculada(fuera), "it"), "pista56");
    EXPECT_EQ(lineas.size(), 1u);
}

TEST_F(TablaDelJuego, PlaceholderLanguagesAreNeverShown) {
    // The cell holds "Aleman" and the Spanish text is "Esta llave no funciona aquí", so getting
    // "No funciona" back shows that neither was used and the key itself was returned.
    EXPECT_EQ(shell::texto("No funciona", "de"), "No funciona");
    EXPECT_EQ(shell::texto("No funciona", "ru"), "No funciona");
    EXPECT_EQ(lineas.size(), 2u);
}

TEST_F(TablaDelJuego, TheLetterKeepsItsLineBreaks) {
    for (std::string_view idioma : shell::kIdiomasDelJuego) {
        SCOPED_TRACE(idioma);
        const std::string& carta = shell::texto(shell::kClaveCarta, idioma);
        // The line breaks lie inside a quoted cell, so this also checks that they survive the
        // whole way from the CSV text to the lookup.
        EXPECT_GE(std::count(carta.begin(), carta.end(), '\n'), 3);
        EXPECT_NE(carta.find("Brisela"), std::string::npos);
    }
}

// The clock room sets its clocks at 1:00, 10:25, 8:30, 3:05 and 6:40, so the clues
// that name those times must name them in every language.
TEST_F(TablaDelJuego, ClockCluesNameTheTimesTheClocksAreSetTo) {
    // A no-break space, written as an escape so that it can be told from a plain one. The French
    // texts must use it around the h, because find compares bytes and a plain space would not
    // match.
    const std::string nb = "\u00a0";
    struct Pista {
        const char* clave;
        std::string es, en, fr, it;
    };
    // A key only identifies its row and may name another time than its texts: the key with 3:45
    // must show 10:25. Spanish and English give afternoon times on the 12-hour clock, French and
    // Italian on the 24-hour one, so 8:30 becomes 20:30 in Italian.
    const Pista pistas[] = {
        {"Que reloj tan particular, parece marcar la 1:00 P.M.", "1:00", "1:00", "13" + nb + "h", "13:00"},
        {"Hay un viejo reloj debajo del agua , parece marcar las 3:45 P.M.", "10:25", "10:25", "10" + nb + "h" + nb + "25",
         "10:25"},
        {"Un reloj de noche, marca las 8:30 P.M.", "8:30", "8:30", "20" + nb + "h" + nb + "30", "20:30"},
        {"Un reloj de sol si no me equivoco marca las 3:00 P.M.", "3:05", "3:05", "15" + nb + "h" + nb + "05", "15:05"},
        {"Que raro el conejo blanco nunca hubiera salido de su casa sin su reloj de mano, se detuvo en 6:40 P.M.", "6:40",
         "6:40", "18" + nb + "h" + nb + "40", "18:40"},
    };
    for (const Pista& p : pistas) {
        SCOPED_TRACE(p.clave);
        // Pointers keep the strings from being copied into the pairs. They point into pistas,
        // which outlives the loop.
        const std::pair<const char*, const std::string*> horas[] = {{"es", &p.es}, {"en", &p.en}, {"fr", &p.fr}, {"it", &p.it}};
        for (const auto& [idioma, hora] : horas)
            EXPECT_NE(shell::texto(Clave::calculada(p.clave), idioma).find(*hora), std::string::npos) << idioma;
        // The Spanish hint must contain all five times, in the same form as the Spanish clues, so
        // changing a clock means changing this row as well.
        const std::string& hint = shell::texto("pista54", "es");
        EXPECT_NE(hint.find(p.es), std::string::npos) << "the clock-room hint";
    }
}

}  // namespace
