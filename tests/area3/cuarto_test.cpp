// The magic chest of drawers: opening sequences played by touches (the
// order of the rabbit's note, wrong orders, a drawer closed by a touch on a
// handle beneath it, the solution after a wrong try), the key, and the note.

#include "tests/area3/villa.h"

namespace area3_test {
namespace {

constexpr const char* kGaveta = "Graficos/e307gaveta.png";
constexpr const char* kLlave = "Graficos/e307llave.png";
constexpr Point kLlaveEn{373, 107};
constexpr Point kNota{140, 140};

class Cuarto : public Villa {
protected:
    // Drawer k's handle, and a point on its open picture left of the handles.
    static Point asa(int k) { return {393, 98.5f + 45 * (k - 1)}; }
    static Point frente(int k) {
        constexpr float kArriba[] = {70.25f, 116, 160.25f, 203};
        return {300, kArriba[k - 1] + 40};
    }
    // Plays a sequence: a digit touches that drawer's handle, "c" touches the
    // front of the drawer whose handle was touched last.
    void play(std::string_view steps) {
        for (char c : steps) {
            if (c == 'c') {
                ASSERT_GT(last_, 0) << "no handle touched yet";
                tap(frente(last_));
            } else {
                last_ = c - '0';
                tap(asa(last_));
            }
        }
    }
    int last_ = 0;
    // The drawers drawn open, as their numbers.
    std::string open() {
        std::string out;
        const auto drawers = all(kGaveta);
        for (std::size_t k = 0; k < drawers.size(); ++k)
            if (drawn(drawers[k])) out += static_cast<char>('1' + k);
        return out;
    }
};

TEST_F(Cuarto, OpeningSequences) {
    struct Case {
        const char* steps;
        bool key;          // the key shows in drawer 1
        int wrong;         // "Audio/Incorrecto.wav" plays
        const char* open;  // drawers open at the end
    };
    const Case cases[] = {
        {"2c4c3c1", true, 0, "1"},                // the order of the note
        {"2c4c3c1c", true, 0, "1"},               // solved, drawer 1 no longer closes
        {"1c2c3c4", false, 1, "4"},               // a wrong order, the fourth left open
        {"1c2c3c4c2c4c3c1", true, 1, "1"},        // the solution after a wrong try
        {"2c4c1c3", false, 1, "3"},
        {"2c4c3c", false, 0, ""},                 // three digits: nothing yet
        {"34", false, 0, ""},                     // handle 4 lies under open drawer 3: it closes it
        {"3424c3c1", false, 1, "1"},              // 3, 2, 3, 1: the closing touches did not count
        {"21", false, 0, "2"},                    // a second handle while one is out does nothing
        {"2c4c3c1c2c4", true, 0, "1"},            // and nothing opens after the solution
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        fresh({}, "E307CUARTO");
        last_ = 0;
        audio().clearEvents();
        play(c.steps);
        EXPECT_EQ(drawn(kLlave), c.key);
        EXPECT_EQ(plays("Audio/Incorrecto.wav"), c.wrong);
        EXPECT_EQ(plays("Audio/SItem.wav"), c.key ? 1 : 0);
        EXPECT_EQ(open(), c.open);
        EXPECT_EQ(held(15), 0);
    }
}

TEST_F(Cuarto, ATouchThatClosesADrawerEntersNoDigit) {
    fresh({}, "E307CUARTO");
    audio().clearEvents();
    play("34");  // handle 4 under the open drawer 3: it closes drawer 3
    EXPECT_EQ(open(), "");
    play("4c2c");  // 3, 4, 2 so far
    EXPECT_EQ(plays("Audio/Incorrecto.wav"), 0);
    play("1");
    EXPECT_EQ(plays("Audio/Incorrecto.wav"), 1);
    EXPECT_EQ(open(), "1");
}

TEST_F(Cuarto, TheKeyIsTakenFromDrawerOneWhichStaysOpen) {
    fresh({}, "E307CUARTO");
    play("2c4c3c1");
    audio().clearEvents();
    tap(kLlaveEn);  // through the handles of drawers 1 and 2
    EXPECT_EQ(held(15), 1);
    EXPECT_EQ(flag("llavepct"), 1);
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    EXPECT_TRUE(showing("He encontrado una llave pequena"));
    EXPECT_EQ(plays("Audio/AbrirCloset.wav"), 0);
    wait(100);
    EXPECT_FALSE(drawn(kLlave));
    EXPECT_EQ(open(), "1");
    // On a later visit the chest is closed again and the right code shows no key.
    tapAndWait(kAtras);
    enter("E307CUARTO");
    EXPECT_EQ(open(), "");
    audio().clearEvents();
    play("2c4c3c1c");
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    EXPECT_FALSE(drawn(kLlave));
    EXPECT_EQ(open(), "1");
    EXPECT_EQ(held(15), 1);
}

TEST_F(Cuarto, LeavingClearsAPartlyEnteredCode) {
    fresh({}, "E307CUARTO");
    play("2c4c");
    tapAndWait(kAtras);
    enter("E307CUARTO");
    audio().clearEvents();
    play("3c1");  // 2 and 4 forgotten: two digits, no key
    EXPECT_FALSE(drawn(kLlave));
    EXPECT_EQ(plays("Audio/SItem.wav"), 0);
    play("c2c4c");  // 3, 1, 2, 4: wrong, and a new try
    EXPECT_EQ(plays("Audio/Incorrecto.wav"), 1);
    play("2c4c3c1");
    EXPECT_TRUE(drawn(kLlave));
}

TEST_F(Cuarto, TheNoteHintsAtTheOrder) {
    fresh({}, "E307CUARTO");
    audio().clearEvents();
    tap(kNota);
    EXPECT_EQ(plays("Audio/PasarPagina.wav"), 1);
    EXPECT_TRUE(showing("Una nota que dice \"He dejado una llave dentro del gavetero magico, recuerda para abrir un "
                        "gavetero magico debes saber darle la orden\""));
}

}  // namespace
}  // namespace area3_test
