#pragma once
// The magnetic parameters of a ring core found from a trial winding and its
// dimensions. Every routine is pure and raises the calculation faults
// (calc_error.h) where they happen.

namespace pelmora {

// The AL value in nH/N² of N turns (not 0) measured at L µH.
long double ALFromTrialWinding(long double N, long double L);

// The effective parameters of a ring core of rectangular cross-section (as
// IEC 60205 defines them) from its magnetic outer and inner diameter and
// height in mm, Da > Di > 0: cross-section Ae in mm², path length le in mm
// and core factor C1 = le / Ae in 1/mm.
struct RingCoreParameters {
    long double Ae = 0;
    long double le = 0;
    long double C1 = 0;
};
RingCoreParameters RingCoreParametersOf(long double Da, long double Di, long double h);

// The initial permeability of a core of AL (nH/N²) and core factor C1 (1/mm):
// AL × C1 / µ0 with µ0 = 0.4π nH/mm.
long double InitialPermeability(long double AL, long double C1);

}  // namespace pelmora
