#pragma once
// The heap of rocks, moved not long ago, that the kept pickaxe breaks open on
// a stone rune, as several scenes have it: checks over any scene fixture of
// the areas (it enters scenes fresh, gives, selects, taps and reads back).

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/display.h"
#include "shell/articulos.h"
#include "shell/hud.h"

namespace rocas_test {

inline constexpr const char* kMovidas = "Parece que estas rocas fueron movidas recientemente";
inline constexpr const char* kRuna = "Encontre una vieja runa de piedra";

// One scene's rocks: where they lie (the rune lies behind them), the pictures
// they show once broken, the two flags and the rune's item.
struct Rocas {
    const char* scene;
    engine::Point at;
    const char* hole;
    const char* rune;
    const char* broken;
    const char* taken;
    int item;
};

template <class Fixture>
class ConRocas : public Fixture {
protected:
    float alphaOfPicture(const char* name) {
        engine::DisplayObject* o = this->find(name);
        return o ? o->alpha : -1;
    }

    // Anything but the pickaxe, or nothing (the pickaxe in the bag but not
    // selected), is refused with the remark alone, in silence; the item stays.
    void expectRefusals(const Rocas& r, int other) {
        for (int item : {0, other}) {
            SCOPED_TRACE(item);
            this->fresh({}, r.scene);
            if (item) {
                this->give(item);
                this->select(item);
            } else {
                this->give(shell::kPico);
            }
            this->audio().clearEvents();
            this->tap(r.at);
            EXPECT_TRUE(this->showing(kMovidas));
            EXPECT_EQ(this->sounds(), 0);
            EXPECT_EQ(this->flag(r.broken), 0);
            EXPECT_EQ(shell::inventario::ItemSeleccionado(), item);
            EXPECT_EQ(this->held(other), item ? 1 : 0);
            this->wait(400);
            EXPECT_FALSE(this->drawn(r.hole));
            EXPECT_FALSE(this->drawn(r.rune));
        }
    }

    // The pickaxe breaks them and stays selected with the bar open; the rune
    // behind is taken at once, and once.
    void expectPickaxe(const Rocas& r) {
        this->fresh({}, r.scene);
        this->give(shell::kPico);
        this->select(shell::kPico);
        this->audio().clearEvents();
        this->tap(r.at);
        EXPECT_EQ(this->flag(r.broken), 1);
        EXPECT_EQ(this->plays("Audio/PicarPiedra.wav"), 1);
        EXPECT_FALSE(this->showing(kMovidas));
        EXPECT_EQ(this->held(shell::kPico), 1);
        EXPECT_EQ(shell::inventario::ItemSeleccionado(), shell::kPico);
        EXPECT_TRUE(shell::barraAbierta());
        this->wait(300);
        EXPECT_FLOAT_EQ(alphaOfPicture(r.hole), 1);
        EXPECT_FLOAT_EQ(alphaOfPicture(r.rune), 1);
        this->tap(r.at);  // now the rune
        EXPECT_EQ(this->held(r.item), 1);
        EXPECT_EQ(this->flag(r.taken), 1);
        EXPECT_TRUE(this->showing(kRuna));
        EXPECT_FALSE(this->showing(kMovidas));
        this->tap(r.at);  // during its fade
        EXPECT_EQ(this->held(r.item), 1);
        EXPECT_EQ(this->plays("Audio/PicarPiedra.wav"), 1);
        EXPECT_EQ(this->plays("Audio/SItem.wav"), 1);
    }

    // Whole, broken, and with the rune taken, as each entry draws them.
    void expectRestore(const Rocas& r) {
        struct Fila {
            const char* name;
            std::initializer_list<const char*> set;
            bool hole, rune;  // drawn
            bool takes;       // a tap on the rocks takes the rune
        };
        const Fila filas[] = {
            {"rocks whole", {}, false, false, false},
            {"rocks broken", {r.broken}, true, true, true},
            {"rune taken", {r.broken, r.taken}, true, false, false},
        };
        for (const Fila& f : filas) {
            SCOPED_TRACE(f.name);
            this->fresh(f.set, r.scene);
            EXPECT_EQ(this->drawn(r.hole), f.hole);
            EXPECT_EQ(this->drawn(r.rune), f.rune);
            this->tap(r.at);
            EXPECT_EQ(this->held(r.item), f.takes ? 1 : 0);
            EXPECT_EQ(this->showing(kMovidas), !f.hole);
        }
    }
};

}  // namespace rocas_test
