#pragma once

// How the programs with handles write numbers and counts in the lines they print and draw.
//
// A number is rounded half away from zero, as a student rounds by hand, from the decimal that
// names it: the shortest one that reads back as the same value (as the same single-precision
// value when it is one, so that 3.125 and a handle typed as 2.675 round up). Two decimals, or
// three significant digits where two decimals would say nothing (below 0.01 or from 100000 up);
// "0.00", never "-0.00". Where two numbers must be told apart, dodatnih more digits: decimals, or
// significant digits where three are used.

#include <string>

std::string brojZaIspis(double v, int dodatnih = 0);
// With exactly so many decimals, rounded the same way.
std::string brojSaDecimalama(double v, int decimala);
// How many digits more than the usual two numbers need to be written apart: 0 for equal ones.
int dodatnihZaRazliku(double a, double b);
// The sign of a + b - c for three numbers not below zero as they are written ("2.85",
// "1.25e+05"), computed in decimal, exactly as a student adds them.
int uporediZbir(const std::string& a, const std::string& b, const std::string& c);
// A pair in one format: three significant digits for both when either needs them.
std::string tackaZaIspis(double x, double y);

// A count with its noun in the form Serbian asks for: 1, 21, 31 ... krug; 2-4, 22-24 ... kruga;
// 0, 5-20, 25 ... krugova; in another language the form its catalogue gives (prevediBroj).
std::string brojSaImenicom(long n, const char* jedan, const char* dva, const char* pet);
