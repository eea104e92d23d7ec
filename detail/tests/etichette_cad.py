#!/usr/bin/env python3
"""The texts of a CAD drawing file of the edge detail against its lines.

usage: python3 etichette_cad.py FILE...            one report per file
       python3 etichette_cad.py --png OUT.png FILE  the drawing as a picture, for the eye

Reads the file with a reader of its own (six header lines, then "Linea", "Cerchio" and
"Testo" records, one value a line, CR LF, Windows-1252, decimal comma) and sets every
text as the CAD program does: its reference point is the top-left corner of the text,
y grows downward, the text runs at its angle counter-clockwise; its height (line 9) is in
points on a sheet at 1:10 whose unit is the file's, so one em is height * 2.54 / 72 file
units; a character of a fixed-pitch face is 0.6 em wide, of any other face at most
0.75 em; the box is 1.15 em high (ascent, descent and underline).

For each file it prints, one a line:
  FILE <path>
  TESTO <text>                      every text record, in file order
  TOCCA <text> | <what>             a text whose box meets a line or a circle
  COPRE <text> | <other text>       two texts whose boxes overlap
  SOSPESO <text>                    a level text with no level line (a shelf) under it along
                                    nine tenths of its width, within 2 cm (0.2 units)
The geometry (boxes, crossings) is ezdxf's.
"""
import math
import sys

from ezdxf.math import ConstructionBox, ConstructionLine, Vec2

EM_PER_PUNTO = 2.54 / 72
ALTEZZA_EM = 1.15
LARGHEZZA_FISSA = 0.6
LARGHEZZA_PROPORZIONALE = 0.75
PASSO_FISSO = ("Courier New",)


def numero(riga):
    return float(riga.strip().replace(",", "."))


def leggi(percorso):
    """Lines, circles and texts of a drawing file; refuses a cut or foreign file."""
    with open(percorso, "rb") as f:
        dati = f.read().decode("cp1252")
    if not dati.endswith("\r\n"):
        raise ValueError(f"{percorso}: the last line is not ended by CR LF")
    righe = dati[:-2].split("\r\n")
    if [r.strip() for r in righe[:6]] != ["15", "5", "OFF", "5", "OFF", "5"]:
        raise ValueError(f"{percorso}: no drawing-file header")
    linee, cerchi, testi = [], [], []
    k = 6
    while k < len(righe):
        nome = righe[k]
        lunghezza = {"Linea": 8, "Cerchio": 10, "Testo": 14}.get(nome)
        if lunghezza is None or k + lunghezza > len(righe):
            raise ValueError(f"{percorso}: line {k + 1}: record {nome!r} unknown or cut")
        r = righe[k : k + lunghezza]
        if nome == "Linea":
            x1, y1, x2, y2 = (numero(v) for v in r[4:8])
            linee.append(((x1, y1), (x2, y2)))
        elif nome == "Cerchio":
            x, y, x2 = numero(r[6]), numero(r[7]), numero(r[8])
            cerchi.append(((x, y), abs(x2 - x)))
        else:
            valori = [numero(v) for v in r[1:12]]
            testi.append(
                {
                    "punto": (valori[0], valori[1]),
                    "altezza": valori[7],
                    "angolo": valori[8],
                    "carattere": r[12],
                    "testo": r[13],
                }
            )
        k += lunghezza
    return linee, cerchi, testi


def scatola(t):
    """The text's box in y-up coordinates (the file's y turned over), as ezdxf takes it."""
    em = t["altezza"] * EM_PER_PUNTO
    passo = LARGHEZZA_FISSA if t["carattere"] in PASSO_FISSO else LARGHEZZA_PROPORZIONALE
    w, h = len(t["testo"]) * passo * em, ALTEZZA_EM * em
    a = math.radians(t["angolo"])
    x, y = t["punto"][0], -t["punto"][1]
    lungo, giu = Vec2(math.cos(a), math.sin(a)), Vec2(math.sin(a), -math.cos(a))
    centro = Vec2(x, y) + lungo * (w / 2) + giu * (h / 2)
    return ConstructionBox(centro, w, h, t["angolo"])


def controlla(percorso):
    linee, cerchi, testi = leggi(percorso)
    print(f"FILE {percorso}")
    scatole = [scatola(t) for t in testi]
    for t in testi:
        print(f"TESTO {t['testo']}")
    for t, b in zip(testi, scatole):
        # Only a line reaching the box's bounding square can meet the box.
        xs, ys = [v.x for v in b.corners], [-v.y for v in b.corners]
        x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
        for (p1, p2) in linee:
            if max(p1[0], p2[0]) < x0 or min(p1[0], p2[0]) > x1 or max(p1[1], p2[1]) < y0 or min(p1[1], p2[1]) > y1:
                continue
            a, c = Vec2(p1[0], -p1[1]), Vec2(p2[0], -p2[1])
            if b.is_inside(a) or b.is_inside(c) or b.intersect(ConstructionLine(a, c)):
                print(f"TOCCA {t['testo']} | Linea {p1[0]:g} {p1[1]:g} {p2[0]:g} {p2[1]:g}")
        for (centro, raggio) in cerchi:
            c = Vec2(centro[0], -centro[1])
            # The circle meets the box when its centre is nearer than the radius to it.
            vicino = b.is_inside(c) or any(distanza(c, l.start, l.end) <= raggio for l in b.border_lines())
            if vicino:
                print(f"TOCCA {t['testo']} | Cerchio {centro[0]:g} {centro[1]:g} {raggio:g}")
    for t, b in zip(testi, scatole):
        if t["angolo"] != 0:
            continue
        xs, ys = [v.x for v in b.corners], [-v.y for v in b.corners]
        sotto, sinistra, destra = max(ys), min(xs), max(xs)
        if not any(
            abs(p1[1] - p2[1]) < 1e-6
            and -1e-6 < p1[1] - sotto < 0.2
            and min(destra, max(p1[0], p2[0])) - max(sinistra, min(p1[0], p2[0])) >= 0.9 * (destra - sinistra)
            for (p1, p2) in linee
        ):
            print(f"SOSPESO {t['testo']}")
    for i in range(len(testi)):
        for j in range(i + 1, len(testi)):
            if scatole[i].is_overlapping(scatole[j]):
                print(f"COPRE {testi[i]['testo']} | {testi[j]['testo']}")


def distanza(p, a, b):
    ab = b - a
    if ab.magnitude == 0:
        return (p - a).magnitude
    u = max(0.0, min(1.0, (p - a).dot(ab) / ab.dot(ab)))
    return (p - (a + ab * u)).magnitude


def disegna(percorso, uscita):
    """The drawing as an SVG, turned into a PNG by ImageMagick: lines, circles, each text
    and its box."""
    import subprocess
    import tempfile
    from xml.sax.saxutils import escape

    linee, cerchi, testi = leggi(percorso)
    punti = [p for l in linee for p in l] + [c for c, _ in cerchi] + [t["punto"] for t in testi]
    for b in (scatola(t) for t in testi):
        punti += [(v.x, -v.y) for v in b.corners]
    x0, x1 = min(p[0] for p in punti) - 1, max(p[0] for p in punti) + 1
    y0, y1 = min(p[1] for p in punti) - 1, max(p[1] for p in punti) + 1
    scala = 1400 / max(x1 - x0, y1 - y0)
    X = lambda x: (x - x0) * scala
    Y = lambda y: (y - y0) * scala
    parti = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{X(x1):.0f}" height="{Y(y1):.0f}">',
        '<rect width="100%" height="100%" fill="white"/>',
    ]
    for (a, b) in linee:
        parti.append(f'<line x1="{X(a[0]):.2f}" y1="{Y(a[1]):.2f}" x2="{X(b[0]):.2f}" y2="{Y(b[1]):.2f}" '
                     'stroke="black" stroke-width="1"/>')
    for (c, r) in cerchi:
        parti.append(f'<circle cx="{X(c[0]):.2f}" cy="{Y(c[1]):.2f}" r="{r * scala:.2f}" fill="black"/>')
    for t in testi:
        b = scatola(t)
        angoli = " ".join(f"{X(v.x):.2f},{Y(-v.y):.2f}" for v in b.corners)
        parti.append(f'<polygon points="{angoli}" fill="none" stroke="orange" stroke-width="1"/>')
        em = t["altezza"] * EM_PER_PUNTO * scala
        famiglia = "Liberation Mono" if t["carattere"] in PASSO_FISSO else "Liberation Serif"
        # Character by character along the text's direction (the renderer turns a
        # rotated text the wrong way).
        a = math.radians(t["angolo"])
        passo = (LARGHEZZA_FISSA if t["carattere"] in PASSO_FISSO else 0.6) * em
        for k, carattere in enumerate(t["testo"]):
            x = X(t["punto"][0]) + k * passo * math.cos(a) + 0.85 * em * math.sin(a)
            y = Y(t["punto"][1]) - k * passo * math.sin(a) + 0.85 * em * math.cos(a)
            parti.append(f'<text x="{x:.2f}" y="{y:.2f}" font-family="{famiglia}" font-size="{em:.2f}" '
                         f'fill="blue">{escape(carattere)}</text>')
    parti.append("</svg>")
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
        f.write("\n".join(parti))
    subprocess.run(["convert", f.name, uscita], check=True)


def main(argomenti):
    if argomenti[:1] == ["--png"]:
        disegna(argomenti[2], argomenti[1])
        return 0
    for percorso in argomenti:
        controlla(percorso)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
