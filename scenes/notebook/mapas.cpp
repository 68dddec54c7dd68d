// Where the tiles of the area maps lie and which picture each one shows.
#include "scenes/notebook/mapas.h"

#include <cstdio>

namespace notebook {

engine::Point centroDeTesela(int area, int fila, int columna) {
    const float* filas = area == 1 ? kCentroFilaArea1 : kCentroFilaOtras;
    return {kCentroColumna[columna - 1], filas[fila - 1]};
}

engine::Size tamanoDeTesela(int area, int fila) {
    return area != 1 && fila <= 4 ? kTamanoTeselaAlta : kTamanoTesela;
}

std::string imagenDeTesela(int area, int celda) {
    char nombre[32];
    std::snprintf(nombre, sizeof nombre, area <= 3 ? "Graficos/m%d%02d.jpg" : "Graficos/m%d_%02d.jpg", area, celda);
    return nombre;
}

}  // namespace notebook
