#!/usr/bin/env python3
"""Every digit so: the explorers' numbers (istrazi_tacku, istrazi_pravu, istrazi_krug) for
positions typed as decimals, against the same values computed exactly from those decimals (the
standard library's Decimal, 60 digits) and rounded half away from zero to the two decimals the
programs write. The table holds positions whose image falls a hair from a rounding's edge,
where the handles' floats would round the other way, and random ones.

    cifre_test.py BROJEVI_DIR [LAUNCHER]
"""
import os
import random
import re
import subprocess
import sys
from decimal import ROUND_HALF_UP, Decimal as D, getcontext

getcontext().prec = 60
BROJEVI = sys.argv[1]
POKRETAC = sys.argv[2:3]
R2 = D(25)  # the circle of inversion: O(0, 0) through R(5, 0)
BROJ = r"(-?[\d.]+)"


def dve(v):
    """Two decimals as the programs write them, or None where three significant digits are used."""
    if v != 0 and (abs(v) < D("0.01") or abs(v) >= 100000):
        return None
    s = str(v.quantize(D("0.01"), rounding=ROUND_HALF_UP))
    return "0.00" if s == "-0.00" else s


def par(x, y):
    a, b = dve(x), dve(y)
    return None if a is None or b is None else f"({a}, {b})"


def tekst(program, argumenti):
    izlaz = subprocess.run(POKRETAC + [os.path.join(BROJEVI, "brojevi_" + program)] + argumenti,
                           capture_output=True, text=True, timeout=120).stdout
    return next(r.split(" ", 5)[5] for r in izlaz.splitlines() if r.startswith("tekst "))


def tacka(x, y):
    k = R2 / (x * x + y * y)
    return {"A": par(x, y), "A'": par(x * k, y * k)}


def krug(cx, cy, tx, ty):
    rho = ((tx - cx) ** 2 + (ty - cy) ** 2).sqrt()
    m = cx * cx + cy * cy - rho * rho
    k = R2 / (cx * cx + cy * cy)
    return {"poluprecnik": dve(rho), "slika": par(cx * R2 / m, cy * R2 / m),
            "r'": dve(R2 * rho / abs(m)), "C'": par(cx * k, cy * k)}


def prava(px, py, qx, qy):
    ux, uy = qx - px, qy - py
    t = -(px * ux + py * uy) / (ux * ux + uy * uy)
    fx, fy = px + t * ux, py + t * uy  # the foot of O
    d2 = fx * fx + fy * fy
    return {"slika": par(fx * R2 / (2 * d2), fy * R2 / (2 * d2)), "r'": dve(R2 / (2 * d2.sqrt()))}


def broj(d):
    return str(d.normalize()) if d == d.to_integral() else format(d, "f")


def main():
    greske = []
    slucaj = random.Random(5)

    def uporedi(opis, ocekivano, dobijeno):
        for ime, vrednost in ocekivano.items():
            if vrednost is not None and dobijeno.get(ime) != vrednost:
                greske.append(f"{opis}: {ime} {dobijeno.get(ime)}, exactly {vrednost}")

    # A' = 25 / x a hair beside x.xx5, for x of 7 and 8 decimals.
    tacke = []
    for cilj in ["8.195", "3.125", "1.005", "7.775", "2.345", "5.555", "4.445", "9.995"]:
        for decimala in (7, 8):
            x = (R2 / D(cilj)).quantize(D(10) ** -decimala)
            tacke += [(x + k * D(10) ** -decimala, D(0)) for k in (-1, 0, 1)]
    tacke += [(D(slucaj.randint(-9000000, 9000000)) / 1000000,
               D(slucaj.randint(-9000000, 9000000)) / 1000000) for _ in range(60)]
    for x, y in tacke:
        if x == 0 and y == 0:
            continue
        t = tekst("istrazi_tacku", [f"A={broj(x)},{broj(y)}"])
        m = re.fullmatch(rf"A(\({BROJ}, {BROJ}\)) -> A'(\({BROJ}, {BROJ}\))", t)
        if not m:
            greske.append(f"istrazi_tacku A={x},{y}: {t}")
            continue
        uporedi(f"istrazi_tacku A={x},{y}", tacka(x, y), {"A": m.group(1), "A'": m.group(4)})

    krugova = pravih = 0
    for _ in range(60):
        c = [D(slucaj.randint(-6000000, 6000000)) / 1000000 for _ in range(4)]
        argumenti = [f"C={broj(c[0])},{broj(c[1])}", f"T={broj(c[2])},{broj(c[3])}"]
        t = tekst("istrazi_krug", argumenti)
        m = re.search(rf"poluprecnik {BROJ} -> krug sa centrom (\({BROJ}, {BROJ}\)) i "
                      rf"poluprecnikom {BROJ}; C'(\({BROJ}, {BROJ}\))", t)
        if not m:
            continue  # through O, or about O: another sentence
        krugova += 1
        uporedi(f"istrazi_krug {' '.join(argumenti)}", krug(*c),
                {"poluprecnik": m.group(1), "slika": m.group(2), "r'": m.group(5), "C'": m.group(6)})

    for _ in range(60):
        c = [D(slucaj.randint(-6000000, 6000000)) / 1000000 for _ in range(4)]
        argumenti = [f"P={broj(c[0])},{broj(c[1])}", f"Q={broj(c[2])},{broj(c[3])}"]
        t = tekst("istrazi_pravu", argumenti)
        m = re.search(rf"-> krug sa centrom (\({BROJ}, {BROJ}\)) i poluprecnikom {BROJ}", t)
        if not m:
            continue
        pravih += 1
        uporedi(f"istrazi_pravu {' '.join(argumenti)}", prava(*c),
                {"slika": m.group(1), "r'": m.group(4)})

    if krugova < 40 or pravih < 40:
        greske.append(f"only {krugova} circles and {pravih} lines had an image circle to check")
    for g in greske:
        print(g)
    if greske:
        sys.exit(1)
    print(f"every digit so in {len(tacke)} points, {krugova} circles, {pravih} lines")


if __name__ == "__main__":
    main()
