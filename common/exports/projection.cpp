// Gauss-Krueger and angle units: also the exports of Geocalc.
#include "maths_exports.h"

void Mxybl(double X, double Y, double& B, double& l) { topo::Mxybl(X, Y, B, l); }

void Mblxy(double B, double L, double L0, double& X, double& Y) { topo::Mblxy(B, L, L0, X, Y); }

double Rad2(double Deg, double Min, double Sec) { return topo::Rad2(Deg, Min, Sec); }

void Gra2(double R, double& Deg, double& Min, double& Sec) { topo::Gra2(R, Deg, Min, Sec); }
