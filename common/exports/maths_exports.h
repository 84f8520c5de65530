// The 22 maths exports that every plug-in carries, under the system's names. Each one
// hands its arguments to the routine of the same name in namespace topo (dmatemat.h).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "dmatemat.h"
#include "export.h"

// Directions, distances, areas and coordinate texts. The name of Dirug begins with a
// blank; the assembler would drop an unquoted one.
TOPO_EXPORT void Dirug(double X1, double X2, double Y1, double Y2, double& Len,
                       double& Angle) __asm__("\" Dirug\"");
TOPO_EXPORT double Distanse(double X1, double Y1, double X2, double Y2, uint8_t Screen);
TOPO_EXPORT double GeoDistanse(double X1, double Y1, double X2, double Y2);
TOPO_EXPORT double Area(std::vector<topo::RDn>& P, int32_t N);
TOPO_EXPORT void Cnv(int32_t& X1, int32_t& Y1, int32_t& X2, int32_t& Y2);
TOPO_EXPORT void GeoKor1(std::string& S, int32_t Px, int32_t Py);
TOPO_EXPORT void GeoKor2(std::string& S, double B, double L);

// Gauss-Krueger, angle units and the inverse problem.
TOPO_EXPORT void Mxybl(double X, double Y, double& B, double& l);
TOPO_EXPORT void Mblxy(double B, double L, double L0, double& X, double& Y);
TOPO_EXPORT double Rad2(double Deg, double Min, double Sec);
TOPO_EXPORT void Gra2(double R, double& Deg, double& Min, double& Sec);
TOPO_EXPORT void Bessel(double B1, double L1, double B2, double L2, double& Az, double& S);

// Linear solver, intersections, hit and polygon tests, sorting.
TOPO_EXPORT void MGAUSS(uint8_t N, const topo::TMatrix5& A, const topo::TVector5& Bv,
                        topo::TVector5& X);
TOPO_EXPORT void Line2Croiser(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3,
                              int32_t Y3, int32_t X4, int32_t Y4, int32_t& X, int32_t& Y,
                              bool& Found);
TOPO_EXPORT void Croiser(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Px, int32_t Py,
                         double Tol, bool& Found);
TOPO_EXPORT void DoisLine(double X1, double Y1, double X2, double Y2, double X3, double Y3,
                          double X4, double Y4, double& X, double& Y, bool& Found);
TOPO_EXPORT void CroiserNaz(double X1, double Y1, double X2, double Y2, double& Px, double& Py,
                            double Tol, bool& Found);
TOPO_EXPORT void DoisLineA(double X1, double Y1, double X2, double Y2, double X3, double Y3,
                           double X4, double Y4, double& X, double& Y, bool& Found);
TOPO_EXPORT bool BoundedD(double X, double Y, std::span<const topo::RDn> P);
TOPO_EXPORT bool Bounded(int32_t X, int32_t Y, std::span<const topo::RNn> P);
TOPO_EXPORT void SortMaxT(int32_t N, std::span<topo::RPoint24> A);

// Sheet nomenclature of a point.
TOPO_EXPORT void BLMap(int32_t Masht, double B, double L, std::string& S, int32_t& N);
