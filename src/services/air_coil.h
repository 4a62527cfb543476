#pragma once
// The formulas of air-core coils and straight wires. Every routine is pure
// and raises the calculation faults (calc_error.h) where they happen.
// Lengths are in centimetres.

namespace pelmora {

// Lundin's approximation of Nagaoka's coefficient for the ratio r of a
// single-layer solenoid's diameter to its length: the factor by which its
// inductance falls short of the long-solenoid formula. r = 1 takes the
// short-ratio formula.
long double NagaokaCoefficient(long double r);

// The inductance in henry of N turns wound on diameter D over length l;
// neither may be 0.
long double SolenoidInductance(long double N, long double D, long double l);

// The unrounded turns of a solenoid of diameter D and length l (neither 0)
// for Lnh nanohenry; a quotient below zero has no root.
long double SolenoidTurns(long double Lnh, long double D, long double l);

// The wire in metres of N turns on diameter D, without leads.
long double SolenoidWireLength(long double N, long double D);

// The winding pitch in metres of N turns (N > 0) over length l: the largest
// wire diameter of a close-wound single layer.
long double SolenoidWirePitch(long double N, long double l);

// The low-frequency inductance in nanohenry of a straight round wire of
// diameter d and length l (neither 0). c is 0.75 for a current spread evenly
// over the cross-section and 1 with full skin effect.
long double StraightWireInductance(long double d, long double l, long double c);

inline constexpr long double kEvenCurrent = 0.75L;
inline constexpr long double kSkinEffect = 1.0L;

}  // namespace pelmora
