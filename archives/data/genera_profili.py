#!/usr/bin/env python3
"""Writes profili.sql, the sections shipped with the program.

Dimensions are the nominal ones of the European standard tables; the properties are
computed here from those dimensions, root and toe radii included, by integrating the
outline of each section (arcs drawn as fine polygons).

Conventions of the Profili table: mm for dimensions, cm2, cm4, cm3, cm, kg/m
(steel 7850 kg/m3). Axis y is horizontal (InerziaY: bending in the vertical plane),
axis z vertical. Moduli are elastic, to the farthest fibre.

Family conventions:
- U: web at the back, flanges to the right.
- 2U, 2LU, 2LV: two sections back to back, in contact; Base is the overall width and
  SpesAnima the two webs (legs) together.
- LU, LV, 2LV: the longer leg is vertical (Altezza), the shorter horizontal (Base).
- T: equal-leg tees with the flange at the bottom; web and flange faces slope 2%, the
  nominal thickness t taken at mid-height of the web and at a quarter of the width from
  the flange tip (root radius t, toe radii t/2 on the flange and t/4 on the web).
- PCQ, PCR: hot-finished hollow sections, outer corner radius 1.5 t, inner t.

Run: python3 genera_profili.py > profili.sql
"""

import math

SEGMENTI_ARCO = 48

CATEGORIE = {
    "IPN": "IPN: Profili IPN Serie Normale",
    "IPE": "IPE: Profili IPE ad ali parallele",
    "HE": "HE : Profili HE ad ali larghe parallele",
    "U": "U  : Profili ad U",
    "2U": "2U : Profili ad U accoppiati",
    "LU": "LU : Profili ad L ad ali uguali",
    "2LU": "2LU: Profili ad L ali uguali accoppiati",
    "LV": "LV : Profili ad L ad ali disuguali",
    "2LV": "2LV: Profili ad L ali disuguali accoppiati",
    "T": "T  : Profili a T capovolta",
    "PCC": "PCC: Profili circolari",
    "PCQ": "PCQ: Profili quadrati",
    "PCR": "PCR: Profili rettangolari",
}

# IPE: h, b, tw, tf, r
IPE = [
    (80, 46, 3.8, 5.2, 5), (100, 55, 4.1, 5.7, 7), (120, 64, 4.4, 6.3, 7), (140, 73, 4.7, 6.9, 7),
    (160, 82, 5.0, 7.4, 9), (180, 91, 5.3, 8.0, 9), (200, 100, 5.6, 8.5, 12), (220, 110, 5.9, 9.2, 12),
    (240, 120, 6.2, 9.8, 15), (270, 135, 6.6, 10.2, 15), (300, 150, 7.1, 10.7, 15), (330, 160, 7.5, 11.5, 18),
    (360, 170, 8.0, 12.7, 18), (400, 180, 8.6, 13.5, 21), (450, 190, 9.4, 14.6, 21), (500, 200, 10.2, 16.0, 21),
    (550, 210, 11.1, 17.2, 24), (600, 220, 12.0, 19.0, 24),
]

# HE: size, h, b, tw, tf, r
HEA = [
    (100, 96, 100, 5, 8, 12), (120, 114, 120, 5, 8, 12), (140, 133, 140, 5.5, 8.5, 12),
    (160, 152, 160, 6, 9, 15), (180, 171, 180, 6, 9.5, 15), (200, 190, 200, 6.5, 10, 18),
    (220, 210, 220, 7, 11, 18), (240, 230, 240, 7.5, 12, 21), (260, 250, 260, 7.5, 12.5, 24),
    (280, 270, 280, 8, 13, 24), (300, 290, 300, 8.5, 14, 27), (320, 310, 300, 9, 15.5, 27),
    (340, 330, 300, 9.5, 16.5, 27), (360, 350, 300, 10, 17.5, 27), (400, 390, 300, 11, 19, 27),
    (450, 440, 300, 11.5, 21, 27), (500, 490, 300, 12, 23, 27), (550, 540, 300, 12.5, 24, 27),
    (600, 590, 300, 13, 25, 27),
]
HEB = [
    (100, 100, 100, 6, 10, 12), (120, 120, 120, 6.5, 11, 12), (140, 140, 140, 7, 12, 12),
    (160, 160, 160, 8, 13, 15), (180, 180, 180, 8.5, 14, 15), (200, 200, 200, 9, 15, 18),
    (220, 220, 220, 9.5, 16, 18), (240, 240, 240, 10, 17, 21), (260, 260, 260, 10, 17.5, 24),
    (280, 280, 280, 10.5, 18, 24), (300, 300, 300, 11, 19, 27), (320, 320, 300, 11.5, 20.5, 27),
    (340, 340, 300, 12, 21.5, 27), (360, 360, 300, 12.5, 22.5, 27), (400, 400, 300, 13.5, 24, 27),
    (450, 450, 300, 14, 26, 27), (500, 500, 300, 14.5, 28, 27), (550, 550, 300, 15, 29, 27),
    (600, 600, 300, 15.5, 30, 27),
]
HEM = [
    (100, 120, 106, 12, 20, 12), (120, 140, 126, 12.5, 21, 12), (140, 160, 146, 13, 22, 12),
    (160, 180, 166, 14, 23, 15), (180, 200, 186, 14.5, 24, 15), (200, 220, 206, 15, 25, 18),
    (220, 240, 226, 15.5, 26, 18), (240, 270, 248, 18, 32, 21), (260, 290, 268, 18, 32.5, 24),
    (280, 310, 288, 18.5, 33, 24), (300, 340, 310, 21, 39, 27), (320, 359, 309, 21, 40, 27),
    (340, 377, 309, 21, 40, 27), (360, 395, 308, 21, 40, 27), (400, 432, 307, 21, 40, 27),
    (450, 478, 307, 21, 40, 27), (500, 524, 306, 21, 40, 27), (550, 572, 306, 21, 40, 27),
    (600, 620, 305, 21, 40, 27),
]

# IPN: h, b, tw, tf (at b/4 from the flange tip), r1, r2; inner flange slope 14%
IPN = [
    (80, 42, 3.9, 5.9, 3.9, 2.3), (100, 50, 4.5, 6.8, 4.5, 2.7), (120, 58, 5.1, 7.7, 5.1, 3.1),
    (140, 66, 5.7, 8.6, 5.7, 3.4), (160, 74, 6.3, 9.5, 6.3, 3.8), (180, 82, 6.9, 10.4, 6.9, 4.1),
    (200, 90, 7.5, 11.3, 7.5, 4.5), (220, 98, 8.1, 12.2, 8.1, 4.9), (240, 106, 8.7, 13.1, 8.7, 5.2),
    (260, 113, 9.4, 14.1, 9.4, 5.6), (280, 119, 10.1, 15.2, 10.1, 6.1), (300, 125, 10.8, 16.2, 10.8, 6.5),
    (320, 131, 11.5, 17.3, 11.5, 6.9), (340, 137, 12.2, 18.3, 12.2, 7.3), (360, 143, 13.0, 19.5, 13.0, 7.8),
    (380, 149, 13.7, 20.5, 13.7, 8.2), (400, 155, 14.4, 21.6, 14.4, 8.6), (425, 163, 15.3, 23.0, 15.3, 9.2),
    (450, 170, 16.2, 24.3, 16.2, 9.7), (475, 178, 17.1, 25.6, 17.1, 10.3), (500, 185, 18.0, 27.0, 18.0, 10.8),
    (550, 200, 19.0, 30.0, 19.0, 11.9), (600, 215, 21.6, 32.4, 21.6, 13.0),
]

# UPN: h, b, tw, tf (at b/2 from the back), r1, r2; inner flange slope 8% (5% above 300)
UPN = [
    (80, 45, 6, 8, 8, 4), (100, 50, 6, 8.5, 8.5, 4.5), (120, 55, 7, 9, 9, 4.5), (140, 60, 7, 10, 10, 5),
    (160, 65, 7.5, 10.5, 10.5, 5.5), (180, 70, 8, 11, 11, 5.5), (200, 75, 8.5, 11.5, 11.5, 6),
    (220, 80, 9, 12.5, 12.5, 6.5), (240, 85, 9.5, 13, 13, 6.5), (260, 90, 10, 14, 14, 7),
    (280, 95, 10, 15, 15, 7.5), (300, 100, 10, 16, 16, 8), (320, 100, 14, 17.5, 17.5, 8.75),
    (350, 100, 14, 16, 16, 8), (380, 102, 13.5, 16, 16, 8), (400, 110, 14, 18, 18, 9),
]

# Equal angles: a, t, r1 (toe radius r1/2)
LU = [
    (20, 3, 3.5), (25, 3, 3.5), (25, 4, 3.5), (30, 3, 5), (30, 4, 5), (35, 4, 5), (40, 4, 6), (40, 5, 6),
    (45, 4.5, 7), (50, 5, 7), (50, 6, 7), (60, 6, 8), (60, 8, 8), (65, 7, 9), (70, 7, 9), (75, 8, 10),
    (80, 8, 10), (80, 10, 10), (90, 9, 11), (100, 10, 12), (100, 12, 12), (120, 10, 13), (120, 12, 13),
    (150, 12, 16), (150, 15, 16), (200, 16, 18), (200, 20, 18),
]

# Unequal angles: a (long leg), b, t, r1 (toe radius r1/2)
LV = [
    (30, 20, 3, 4), (40, 25, 4, 4), (45, 30, 4, 4.5), (50, 30, 5, 5), (60, 30, 5, 5), (60, 40, 5, 6),
    (60, 40, 6, 6), (65, 50, 5, 6), (70, 50, 6, 7), (75, 50, 6, 7), (75, 50, 8, 7), (80, 40, 6, 7),
    (80, 40, 8, 7), (80, 60, 7, 8), (100, 50, 6, 8), (100, 50, 8, 8), (100, 65, 7, 10), (100, 75, 8, 10),
    (100, 75, 10, 10), (120, 80, 8, 11), (120, 80, 10, 11), (120, 80, 12, 11), (125, 75, 8, 11),
    (150, 75, 9, 12), (150, 90, 10, 12), (150, 100, 10, 12), (200, 100, 10, 15), (200, 100, 12, 15),
    (200, 150, 12, 15),
]

# Tees: h = b, t
TEE = [(30, 4), (35, 4.5), (40, 5), (50, 6), (60, 7), (70, 8), (80, 9), (100, 11), (120, 13), (140, 15)]

# Circular hollow: D, t
PCC = [
    (33.7, 2.6), (42.4, 2.6), (48.3, 2.9), (60.3, 3.2), (76.1, 3.2), (88.9, 3.2), (88.9, 4), (101.6, 4),
    (114.3, 4), (114.3, 5), (139.7, 5), (168.3, 5), (168.3, 6.3), (193.7, 6.3), (219.1, 6.3), (219.1, 8),
    (244.5, 8), (273, 8), (323.9, 8), (323.9, 10),
]

# Square hollow: B, t
PCQ = [
    (40, 3), (40, 4), (50, 3), (50, 4), (60, 4), (60, 5), (70, 4), (80, 4), (80, 5), (90, 5), (100, 5),
    (100, 6.3), (120, 5), (120, 6.3), (140, 6.3), (150, 6.3), (160, 8), (180, 8), (200, 8), (200, 10),
    (250, 10), (300, 10),
]

# Rectangular hollow: H, B, t
PCR = [
    (50, 30, 3), (60, 40, 4), (80, 40, 4), (100, 50, 5), (100, 60, 5), (120, 60, 5), (120, 80, 6.3),
    (140, 80, 6.3), (150, 100, 6.3), (160, 80, 6.3), (180, 100, 8), (200, 100, 8), (200, 120, 8),
    (250, 150, 10), (300, 200, 10),
]


# --- geometry ---------------------------------------------------------------------

def contorno(vertici):
    """Vertices (x, y, r): a corner with r > 0 becomes an arc tangent to both sides."""
    punti = []
    n = len(vertici)
    for i, (x, y, r) in enumerate(vertici):
        if r <= 0:
            punti.append((x, y))
            continue
        ax, ay, _ = vertici[i - 1]
        bx, by, _ = vertici[(i + 1) % n]
        ux, uy = ax - x, ay - y
        wx, wy = bx - x, by - y
        lu, lw = math.hypot(ux, uy), math.hypot(wx, wy)
        ux, uy, wx, wy = ux / lu, uy / lu, wx / lw, wy / lw
        fi = math.acos(max(-1.0, min(1.0, ux * wx + uy * wy)))
        d = r / math.tan(fi / 2)
        bxs, bys = ux + wx, uy + wy
        lb = math.hypot(bxs, bys)
        cx = x + bxs / lb * r / math.sin(fi / 2)
        cy = y + bys / lb * r / math.sin(fi / 2)
        t1 = (x + ux * d, y + uy * d)
        t2 = (x + wx * d, y + wy * d)
        a1 = math.atan2(t1[1] - cy, t1[0] - cx)
        a2 = math.atan2(t2[1] - cy, t2[0] - cx)
        delta = (a2 - a1 + math.pi) % (2 * math.pi) - math.pi
        for k in range(SEGMENTI_ARCO + 1):
            a = a1 + delta * k / SEGMENTI_ARCO
            punti.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return punti


def rettangolo_arrotondato(xc, yc, b, h, r):
    return contorno([(xc - b / 2, yc - h / 2, r), (xc + b / 2, yc - h / 2, r),
                     (xc + b / 2, yc + h / 2, r), (xc - b / 2, yc + h / 2, r)])


def specchia(punti):
    return [(-x, y) for x, y in reversed(punti)]


class Sezione:
    """Area, first and second moments about the origin of polygons added or removed."""

    def __init__(self):
        self.a = self.sx = self.sy = self.ixx = self.iyy = 0.0
        self.punti = []

    def aggiungi(self, punti, segno=1):
        a = sx = sy = ixx = iyy = 0.0
        for i in range(len(punti)):
            x0, y0 = punti[i]
            x1, y1 = punti[(i + 1) % len(punti)]
            c = x0 * y1 - x1 * y0
            a += c / 2
            sx += (x0 + x1) * c / 6
            sy += (y0 + y1) * c / 6
            ixx += (y0 * y0 + y0 * y1 + y1 * y1) * c / 12
            iyy += (x0 * x0 + x0 * x1 + x1 * x1) * c / 12
        if a < 0:
            a, sx, sy, ixx, iyy = -a, -sx, -sy, -ixx, -iyy
        self.a += segno * a
        self.sx += segno * sx
        self.sy += segno * sy
        self.ixx += segno * ixx
        self.iyy += segno * iyy
        if segno > 0:
            self.punti += punti
        return self

    def proprieta(self):
        """A cm2, Iy, Iz cm4, Wy, Wz cm3, iy, iz cm, mass kg/m."""
        xg, yg = self.sx / self.a, self.sy / self.a
        iy = self.ixx - self.a * yg * yg
        iz = self.iyy - self.a * xg * xg
        vmax = max(abs(y - yg) for _, y in self.punti)
        umax = max(abs(x - xg) for x, _ in self.punti)
        return {
            "Area": self.a / 100, "Massa": self.a / 100 * 0.785,
            "InerziaY": iy / 1e4, "InerziaZ": iz / 1e4,
            "ModResY": iy / vmax / 1e3, "ModResZ": iz / umax / 1e3,
            "roY": math.sqrt(iy / self.a) / 10, "roZ": math.sqrt(iz / self.a) / 10,
        }


def doppio_t(h, b, tw, tf, r):
    return contorno([
        (-b / 2, -h / 2, 0), (b / 2, -h / 2, 0), (b / 2, -h / 2 + tf, 0), (tw / 2, -h / 2 + tf, r),
        (tw / 2, h / 2 - tf, r), (b / 2, h / 2 - tf, 0), (b / 2, h / 2, 0), (-b / 2, h / 2, 0),
        (-b / 2, h / 2 - tf, 0), (-tw / 2, h / 2 - tf, r), (-tw / 2, -h / 2 + tf, r), (-b / 2, -h / 2 + tf, 0),
    ])


def doppio_t_rastremato(h, b, tw, tf, r1, r2, pendenza=0.14):
    def t(x):
        return tf + pendenza * (b / 4 - x)
    tr, tp = t(tw / 2), t(b / 2)
    return contorno([
        (-b / 2, -h / 2, 0), (b / 2, -h / 2, 0), (b / 2, -h / 2 + tp, r2), (tw / 2, -h / 2 + tr, r1),
        (tw / 2, h / 2 - tr, r1), (b / 2, h / 2 - tp, r2), (b / 2, h / 2, 0), (-b / 2, h / 2, 0),
        (-b / 2, h / 2 - tp, r2), (-tw / 2, h / 2 - tr, r1), (-tw / 2, -h / 2 + tr, r1), (-b / 2, -h / 2 + tp, r2),
    ])


def canale(h, b, tw, tf, r1, r2):
    """Web back on x = 0, flanges towards +x."""
    pendenza = 0.08 if h <= 300 else 0.05

    def t(x):
        return tf + pendenza * (b / 2 - x)
    tr, tp = t(tw), t(b)
    return contorno([
        (0, -h / 2, 0), (b, -h / 2, 0), (b, -h / 2 + tp, r2), (tw, -h / 2 + tr, r1),
        (tw, h / 2 - tr, r1), (b, h / 2 - tp, r2), (b, h / 2, 0), (0, h / 2, 0),
    ])


def angolare(a, b, t, r1):
    """Corner at the origin, vertical leg a along +y, horizontal leg b along +x."""
    r2 = r1 / 2
    return contorno([(0, 0, 0), (b, 0, 0), (b, t, r2), (t, t, r1), (t, a, r2), (0, a, 0)])


def tee(h, t, pendenza=0.02):
    """Flange on y = 0, web upwards; each face of web and flange slopes by pendenza."""
    b = h

    def ala(x):
        return t + pendenza * (b / 4 - x)

    def anima(y):
        return t + 2 * pendenza * (h / 2 - y)
    ya = ala(t / 2)                       # flange face where it meets the web, close enough
    ra, rc = anima(ya) / 2, anima(h) / 2  # half web at its root and at its tip
    ya = ala(ra)
    return contorno([
        (-b / 2, 0, 0), (b / 2, 0, 0), (b / 2, ala(b / 2), t / 2), (ra, ya, t), (rc, h, t / 4),
        (-rc, h, t / 4), (-ra, ya, t), (-b / 2, ala(b / 2), t / 2),
    ])


# --- rows -------------------------------------------------------------------------

def num(x):
    """A dimension as typed in a designation: decimal comma, no trailing zeros."""
    testo = ("%.1f" % x).rstrip("0").rstrip(".")
    return testo.replace(".", ",")


RIGHE = []


def riga(famiglia, sigla, h, b, tw, tf, sezione=None, proprieta=None):
    assert len(sigla) <= 15, sigla
    p = proprieta if proprieta is not None else sezione.proprieta()
    RIGHE.append((CATEGORIE[famiglia], sigla, h, b, tw, tf, p))


def genera():
    for h, b, tw, tf, r1, r2 in IPN:
        riga("IPN", "IPN %d" % h, h, b, tw, tf, Sezione().aggiungi(doppio_t_rastremato(h, b, tw, tf, r1, r2)))
    for h, b, tw, tf, r in IPE:
        riga("IPE", "IPE %d" % h, h, b, tw, tf, Sezione().aggiungi(doppio_t(h, b, tw, tf, r)))
    for serie, tabella in (("A", HEA), ("B", HEB), ("M", HEM)):
        for n, h, b, tw, tf, r in tabella:
            riga("HE", "HE %d %s" % (n, serie), h, b, tw, tf, Sezione().aggiungi(doppio_t(h, b, tw, tf, r)))
    for h, b, tw, tf, r1, r2 in UPN:
        riga("U", "UPN %d" % h, h, b, tw, tf, Sezione().aggiungi(canale(h, b, tw, tf, r1, r2)))
    for h, b, tw, tf, r1, r2 in UPN:
        c = canale(h, b, tw, tf, r1, r2)
        riga("2U", "2UPN %d" % h, h, 2 * b, 2 * tw, tf, Sezione().aggiungi(c).aggiungi(specchia(c)))
    for a, t, r in LU:
        riga("LU", "L %sx%s" % (num(a), num(t)), a, a, t, t, Sezione().aggiungi(angolare(a, a, t, r)))
    for a, t, r in LU:
        l = angolare(a, a, t, r)
        riga("2LU", "2L %sx%s" % (num(a), num(t)), a, 2 * a, 2 * t, t, Sezione().aggiungi(l).aggiungi(specchia(l)))
    for a, b, t, r in LV:
        riga("LV", "L %sx%sx%s" % (num(a), num(b), num(t)), a, b, t, t, Sezione().aggiungi(angolare(a, b, t, r)))
    for a, b, t, r in LV:
        l = angolare(a, b, t, r)
        riga("2LV", "2L %sx%sx%s" % (num(a), num(b), num(t)), a, 2 * b, 2 * t, t,
             Sezione().aggiungi(l).aggiungi(specchia(l)))
    for h, t in TEE:
        riga("T", "T %d" % h, h, h, t, t, Sezione().aggiungi(tee(h, t)))
    for d, t in PCC:
        di = d - 2 * t
        a = math.pi / 4 * (d * d - di * di)
        i = math.pi / 64 * (d ** 4 - di ** 4)
        p = {"Area": a / 100, "Massa": a / 100 * 0.785, "InerziaY": i / 1e4, "InerziaZ": i / 1e4,
             "ModResY": i / (d / 2) / 1e3, "ModResZ": i / (d / 2) / 1e3,
             "roY": math.sqrt(i / a) / 10, "roZ": math.sqrt(i / a) / 10}
        riga("PCC", "PCC %sx%s" % (num(d), num(t)), d, d, t, t, proprieta=p)
    for b, t in PCQ:
        s = Sezione().aggiungi(rettangolo_arrotondato(0, 0, b, b, 1.5 * t))
        s.aggiungi(rettangolo_arrotondato(0, 0, b - 2 * t, b - 2 * t, t), -1)
        riga("PCQ", "PCQ %sx%s" % (num(b), num(t)), b, b, t, t, s)
    for h, b, t in PCR:
        s = Sezione().aggiungi(rettangolo_arrotondato(0, 0, b, h, 1.5 * t))
        s.aggiungi(rettangolo_arrotondato(0, 0, b - 2 * t, h - 2 * t, t), -1)
        riga("PCR", "PCR %sx%sx%s" % (num(h), num(b), num(t)), h, b, t, t, s)


def valore(x, decimali):
    testo = ("%." + str(decimali) + "f") % x
    if "." in testo:
        testo = testo.rstrip("0").rstrip(".")
    return testo


def scrivi():
    print("-- Archivio dei profili distribuito con il programma.")
    print("-- Scritto da genera_profili.py: modificare lo script, non questo file.")
    print()
    print("CREATE TABLE Profili (\n  Numero INTEGER,\n  Categoria TEXT,\n  sigla TEXT,\n"
          "  Altezza REAL,\n  Base REAL,\n  SpesAnima REAL,\n  SpesAli REAL,\n  Area REAL,\n  Massa REAL,\n"
          "  InerziaY REAL,\n  InerziaZ REAL,\n  ModResY REAL,\n  ModResZ REAL,\n  roY REAL,\n  roZ REAL\n);")
    print()
    print("-- Famiglie di profili: inserite dal programma all'avvio quando la tabella e' vuota.")
    print("CREATE TABLE DatiDefault (\n  ID_Dati INTEGER PRIMARY KEY AUTOINCREMENT,\n  TipoDato TEXT,\n"
          "  NomeDato TEXT\n);")
    print()
    for numero, (categoria, sigla, h, b, tw, tf, p) in enumerate(RIGHE, start=1):
        campi = [str(numero), "'%s'" % categoria, "'%s'" % sigla,
                 valore(h, 1), valore(b, 1), valore(tw, 2), valore(tf, 2),
                 valore(p["Area"], 2), valore(p["Massa"], 2),
                 valore(p["InerziaY"], 2), valore(p["InerziaZ"], 2),
                 valore(p["ModResY"], 2), valore(p["ModResZ"], 2),
                 valore(p["roY"], 2), valore(p["roZ"], 2)]
        print("INSERT INTO Profili VALUES (%s);" % ", ".join(campi))


if __name__ == "__main__":
    genera()
    scrivi()
