#!/usr/bin/env python3
"""Every digit so: the numbers of the programs with handles (the explorers, istrazi_crtez,
krive_inverzije, poenkareov_disk, dve_inverzije) for positions typed as decimals, against the
same values computed from those decimals in the standard library's Decimal (60 digits) and
rounded half away from zero to the two decimals the programs write. The table holds positions
whose numbers fall a hair from a rounding's edge, where the handles' floats would round the
other way, and random ones.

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
BROJ = r"(-?[\d.]+(?:e[+-]\d+)?)"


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
    # The first line and the lines it wraps onto, below it at the same margin.
    redovi = [r.split(" ", 5) for r in izlaz.splitlines() if r.startswith("tekst ")]
    return " ".join(r[5] for r in redovi if r[1:5] == redovi[0][1:2] + r[2:3] + redovi[0][3:5])


def pi():
    t = D(3)
    for _ in range(8):  # Newton on sin t = 0
        s, c = sin_cos(t)
        t -= s / c
    return t


def sin_cos(t):
    s, c, clan, n = D(0), D(0), D(1), 0
    while abs(clan) > D(10) ** -70:
        if n % 2 == 0:
            c += clan if n % 4 == 0 else -clan
        else:
            s += clan if n % 4 == 1 else -clan
        n += 1
        clan = clan * t / n
    return s, c


PI = None


def atan2(y, x):
    """In (-pi, pi], by Newton on the angle from a double's start."""
    import math
    t = D(math.atan2(float(y), float(x)))
    r = (x * x + y * y).sqrt()
    for _ in range(6):
        s, c = sin_cos(t)
        t -= (s * r - y) / c / r if abs(c) > abs(s) else -(c * r - x) / s / r
    return t


def inverzna(x, y, ox=D(0), oy=D(0), r2=R2):
    dx, dy = x - ox, y - oy
    k = r2 / (dx * dx + dy * dy)
    return ox + dx * k, oy + dy * k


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


def segment(a, b, o, r):
    r2 = (r[0] - o[0]) ** 2 + (r[1] - o[1]) ** 2
    return {"A": par(*a), "B": par(*b), "A'": par(*inverzna(*a, *o, r2)),
            "B'": par(*inverzna(*b, *o, r2))}


def kvadrat(s, t):
    dx, dy = t[0] - s[0], t[1] - s[1]
    o = {"S": par(*s), "T": par(*t), "S'": par(*inverzna(*s)), "T'": par(*inverzna(*t))}
    for i, (c, n) in enumerate([(0, 1), (-1, 0), (0, -1)]):
        x, y = s[0] + c * dx - n * dy, s[1] + n * dx + c * dy
        o[f"{i}"], o[f"{i}'"] = par(x, y), par(*inverzna(x, y))
    return o


def parabola(x, y):
    ov = (x * x + y * y).sqrt()
    o = {"V": par(x, y), "l": dve(2 * ov), "q/l": dve(R2 / (2 * ov))}
    if y != 0:
        o["fi"] = dve(abs(atan2(y, x)))
    return o


def odraz_u_disku(a, b, t):
    """The circle through a and b orthogonal to |z| = 4, and t reflected in it."""
    a2 = inverzna(*a, r2=D(16))
    (x1, y1), (x2, y2), (x3, y3) = a, b, a2
    d = 2 * (x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2))
    n1, n2, n3 = x1 * x1 + y1 * y1, x2 * x2 + y2 * y2, x3 * x3 + y3 * y3
    cx = (n1 * (y2 - y3) + n2 * (y3 - y1) + n3 * (y1 - y2)) / d
    cy = (n1 * (x3 - x2) + n2 * (x1 - x3) + n3 * (x2 - x1)) / d
    r = ((x1 - cx) ** 2 + (y1 - cy) ** 2).sqrt()
    return (cx, cy), r, inverzna(*t, cx, cy, r * r)


def rastojanje_u_disku(z, w):
    """2 atanh(|z - w| / |1 - conj(z) w|) in the unit disk, z and w scaled from radius 4."""
    zx, zy, wx, wy = z[0] / 4, z[1] / 4, w[0] / 4, w[1] / 4
    brojilac = ((zx - wx) ** 2 + (zy - wy) ** 2).sqrt()
    re, im = 1 - (zx * wx + zy * wy), -(zx * wy - zy * wx)
    q = brojilac / (re * re + im * im).sqrt()
    return ((1 + q) / (1 - q)).ln()


def disk(a, b, t):
    (cx, cy), r, t2 = odraz_u_disku(a, b, t)
    return {"centar": par(cx, cy), "r": dve(r), "T": par(*t), "T'": par(*t2),
            "d(T, T')": dve(rastojanje_u_disku(t, t2)), "d(A, B)": dve(rastojanje_u_disku(a, b))}


def dve_inverzije(o1, r1, o2, r2):
    """The crossings (or limit points) of two circles, and the turn (or the factor)."""
    c1x, c1y, c2x, c2y = *o1, *o2
    p1 = ((r1[0] - c1x) ** 2 + (r1[1] - c1y) ** 2).sqrt()
    p2 = ((r2[0] - c2x) ** 2 + (r2[1] - c2y) ** 2).sqrt()
    d = ((c2x - c1x) ** 2 + (c2y - c1y) ** 2).sqrt()
    ux, uy = (c2x - c1x) / d, (c2y - c1y) / d
    x0 = (d * d + p1 * p1 - p2 * p2) / (2 * d)
    q1, q2 = (c1x - p1 * ux, c1y - p1 * uy), (c2x + p2 * ux, c2y + p2 * uy)

    def odnos(q, a, b):  # (q - a) / (q - b)
        ax, ay, bx, by = q[0] - a[0], q[1] - a[1], q[0] - b[0], q[1] - b[1]
        n = bx * bx + by * by
        return (ax * bx + ay * by) / n, (ay * bx - ax * by) / n

    if abs(p1 - p2) < d < p1 + p2:
        h = (p1 * p1 - x0 * x0).sqrt()
        a = (c1x + x0 * ux - h * uy, c1y + x0 * uy + h * ux)
        b = (c1x + x0 * ux + h * uy, c1y + x0 * uy - h * ux)
        ugao = 2 * (atan2(*odnos(q2, a, b)[::-1]) - atan2(*odnos(q1, a, b)[::-1]))
        while ugao > PI:
            ugao -= 2 * PI
        while ugao < -PI:
            ugao += 2 * PI
        return "seku", {"a": par(*a), "b": par(*b), "ugao": dve(ugao * 180 / PI)}
    p = (x0 * x0 - p1 * p1).sqrt()
    a = (c1x + (x0 - p) * ux, c1y + (x0 - p) * uy)
    b = (c1x + (x0 + p) * ux, c1y + (x0 + p) * uy)
    m1, m2 = odnos(q1, a, b), odnos(q2, a, b)
    k = (m2[0] ** 2 + m2[1] ** 2) / (m1[0] ** 2 + m1[1] ** 2)
    return "ne seku", {"a": par(*a), "b": par(*b), "k": dve(k)}


def fojerbah(a, b, c):
    """|NI| = R/2 - r and |NIa|, |NIb|, |NIc| = R/2 + ra, rb, rc, from the sides and the area."""
    def duzina(p, q):
        return ((p[0] - q[0]) ** 2 + (p[1] - q[1]) ** 2).sqrt()
    la, lb, lc = duzina(b, c), duzina(c, a), duzina(a, b)
    p = abs((b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])) / 2
    s = (la + lb + lc) / 2
    pola = la * lb * lc / (8 * p)
    return {"NI": dve(pola - p / s), "NIa": dve(pola + p / (s - la)),
            "NIb": dve(pola + p / (s - lb)), "NIc": dve(pola + p / (s - lc))}


def broj(d):
    return str(int(d)) if d == d.to_integral() else format(d, "f")


def main():
    global PI
    PI = pi()
    greske = []
    slucaj = random.Random(5)

    provereno = [0]

    def uporedi(opis, ocekivano, dobijeno):
        provereno[0] += 1
        for ime, vrednost in ocekivano.items():
            if vrednost is not None and ime in dobijeno and dobijeno[ime] != vrednost:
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

    def slucajna(n, opseg=6000000):
        return [D(slucaj.randint(-opseg, opseg)) / 1000000 for _ in range(n)]

    def argument(ime, x, y):
        return f"{ime}={broj(x)},{broj(y)}"

    def procitaj(program, argumenti, obrazac):
        """The program's first line read by obrazac, or None and what it said among the errors."""
        t = tekst(program, argumenti)
        m = re.search(obrazac, t)
        if not m:
            greske.append(f"{program} {' '.join(argumenti)}: {t}")
        return m

    T = rf"\({BROJ}, {BROJ}\)"
    # A' a hair from x.xx5 about the suite's circle, then at random with the circle moved.
    odsecci = [[x, y, D(2), D(7), D(0), D(0), D(5), D(0)] for x, y in tacke[:24]]
    odsecci += [slucajna(8) for _ in range(30)]
    for c in odsecci:
        a, b, r = (c[0], c[1]), (c[2], c[3]), (c[6], c[7])
        o = tuple((v / 3).quantize(D("1e-6")) for v in c[4:6])
        argumenti = [argument("A", *a), argument("B", *b), argument("O", *o), argument("R", *r)]
        t = tekst("istrazi_crtez", argumenti)
        m = re.search(rf"duz A({T}) B({T}) -> A'({T}), B'({T}); krug inverzije O\([^)]*\), "
                      rf"r = {BROJ}$", t)
        if not m and o == (0, 0) and r == (5, 0):
            m = re.search(rf"duz A({T}) B({T}) -> A'({T}), B'({T})$", t)
        if m:
            ocekivano = segment(a, b, o, r)
            if m.lastindex >= 13:
                ocekivano["r"] = dve(((r[0] - o[0]) ** 2 + (r[1] - o[1]) ** 2).sqrt())
            uporedi(f"istrazi_crtez {' '.join(argumenti)}", ocekivano,
                    {"A": m.group(1), "B": m.group(4), "A'": m.group(7), "B'": m.group(10),
                     "r": m.group(m.lastindex)})
        elif "nema slike" not in t:
            greske.append(f"istrazi_crtez {' '.join(argumenti)}: {t}")
    for _ in range(20):
        c = slucajna(4)
        argumenti = ["OBLIK=3", argument("S", c[0], c[1]), argument("T", c[2], c[3])]
        m = procitaj("istrazi_crtez", argumenti,
                     rf"S({T}) i temenom T({T}) -> S'({T}), T'({T}); ostala temena "
                     rf"({T}) -> ({T}), ({T}) -> ({T}), ({T}) -> ({T})$")
        if not m:
            continue
        imena = ["S", "T", "S'", "T'", "0", "0'", "1", "1'", "2", "2'"]
        uporedi(f"istrazi_crtez {' '.join(argumenti)}", kvadrat(c[:2], c[2:]),
                {ime: m.group(1 + 3 * i) for i, ime in enumerate(imena)})

    # The parabola's r = 25 / (2 |OV|) a hair beside x.xx5, and at random vertices.
    temena = []
    for cilj in ["4.165", "1.005", "2.345", "0.625"]:
        x = (R2 / 2 / D(cilj)).quantize(D(10) ** -7)
        temena += [(x + k * D(10) ** -7, D(0)) for k in (-1, 0, 1)]
    temena += [tuple(slucajna(2)) for _ in range(20)]
    for x, y in temena:
        if x * x + y * y < D("0.01"):
            continue
        m = procitaj("krive_inverzije", [argument("V", x, y)],
                     rf"temenom V({T}): r = {BROJ} / \(1 \+ cos\(t(?: [-+] {BROJ})?\)\) -> "
                     rf"kardioida sa siljkom u O: r = {BROJ} ")
        if not m:
            continue
        uporedi(f"krive_inverzije V={x},{y}", parabola(x, y),
                {"V": m.group(1), "l": m.group(4), "fi": m.group(5), "q/l": m.group(6)})

    for _ in range(30):
        c = slucajna(6, 2700000)
        a, b, tt = (c[0], c[1]), (c[2], c[3]), (c[4], c[5])
        argumenti = [argument("T", *tt), argument("A", *a), argument("B", *b)]
        m = procitaj("poenkareov_disk", argumenti,
                     rf"\(centar ({T}), poluprecnik {BROJ}\): T({T}) -> T'({T}), "
                     rf"d\(T, T'\) = 2 d\(T, AB\) = {BROJ}, d\(A, B\) = {BROJ}$")
        if not m:
            continue
        uporedi(f"poenkareov_disk {' '.join(argumenti)}", disk(a, b, tt),
                {"centar": m.group(1), "r": m.group(4), "T": m.group(5), "T'": m.group(8),
                 "d(T, T')": m.group(11), "d(A, B)": m.group(12)})

    # Circles of radius 5 about O1(0, 0) and R2 about O2(10, 0), whose crossings' x falls a
    # hair from x.xx5; then at random.
    parovi = []
    for cilj in ["2.345", "1.005", "3.125", "4.995"]:
        p2 = (D(125) - 20 * D(cilj)).sqrt().quantize(D(10) ** -7)
        parovi += [[D(0), D(0), D(5), D(0), D(10), D(0), 10 + p2 + k * D(10) ** -7, D(0)]
                   for k in (-1, 0, 1)]
    parovi += [slucajna(8) for _ in range(60)]
    vrsta = {"seku": 0, "ne seku": 0}
    for c in parovi:
        o1, r1, o2, r2 = (c[0], c[1]), (c[2], c[3]), (c[4], c[5]), (c[6], c[7])
        argumenti = [argument("O1", *o1), argument("R1", *r1), argument("O2", *o2),
                     argument("R2", *r2)]
        t = tekst("dve_inverzije", argumenti)
        ime, ocekivano = dve_inverzije(o1, r1, o2, r2)
        if ime == "seku":
            m = re.search(rf"se seku u ({T}) i ({T}): elipticko preslikavanje, obrtanje oko njih "
                          rf"za {BROJ} stepeni", t)
            dobijeno = m and {"a": m.group(1), "b": m.group(4), "ugao": m.group(7)}
        else:
            m = re.search(rf"granicnim tackama ({T}) i ({T}), koeficijent {BROJ}$", t)
            dobijeno = m and {"a": m.group(1), "b": m.group(4), "k": m.group(7)}
        if not dobijeno:
            greske.append(f"dve_inverzije {' '.join(argumenti)}: {t}")
            continue
        vrsta[ime] += 1
        uporedi(f"dve_inverzije {' '.join(argumenti)}", ocekivano, dobijeno)
    if min(vrsta.values()) < 10:
        greske.append(f"dve_inverzije: too few of a kind {vrsta}")

    # Triangles flat to a hair of the collinear (their excircles thousands of times the sides),
    # and at random.
    trouglovi = [[D(slucaj.randint(-2900000, 2900000)) / 1000000,
                  D(slucaj.randint(100, 3000)) / 10000000, D(-3), D(0), D(3), D(0)]
                 for _ in range(60)]
    trouglovi += [slucajna(6) for _ in range(30)]
    for c in trouglovi:
        a, b, cc = (c[0], c[1]), (c[2], c[3]), (c[4], c[5])
        argumenti = [argument("A", *a), argument("B", *b), argument("C", *cc)]
        t = tekst("fojerbah", argumenti)
        if "nema trougla" in t:
            continue
        m = re.search(rf"\|NI\| = {BROJ} = R/2 - r; \|NIa\| = {BROJ}, \|NIb\| = {BROJ}, "
                      rf"\|NIc\| = {BROJ} = R/2", t)
        if not m:
            greske.append(f"fojerbah {' '.join(argumenti)}: {t}")
            continue
        uporedi(f"fojerbah {' '.join(argumenti)}", fojerbah(a, b, cc),
                {"NI": m.group(1), "NIa": m.group(2), "NIb": m.group(3), "NIc": m.group(4)})

    if krugova < 40 or pravih < 40:
        greske.append(f"only {krugova} circles and {pravih} lines had an image circle to check")
    for g in greske:
        print(g)
    if greske:
        sys.exit(1)
    print(f"every digit so in {provereno[0]} figures: {len(tacke)} points, {krugova} circles, "
          f"{pravih} lines, and the other programs'")


if __name__ == "__main__":
    main()
