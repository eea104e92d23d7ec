#!/usr/bin/env python3
"""Reference time for the DXF export of quadrel_bench.

usage: python3 ezdxf_riferimento.py DOCUMENTO.dxf

Reads the drawing that `quadrel_bench --out DIR` leaves as DIR/documento.dxf (with a small
reader of its own, untimed), then times writing the same entities (lines, circles, texts,
polylines with their vertices) with the ezdxf library into a new drawing file, and prints
the time and the entity count. Not part of the build.
"""
import os
import sys
import tempfile
import time

import ezdxf


def entita(percorso):
    """The entities of a drawing of LINE, CIRCLE, TEXT and POLYLINE/VERTEX/SEQEND."""
    with open(percorso, "rb") as f:
        righe = f.read().decode("cp1252").split("\r\n")
    coppie = [(int(righe[i]), righe[i + 1]) for i in range(0, len(righe) - 1, 2)]
    out = []
    corrente = None
    for codice, valore in coppie:
        if codice == 0:
            if valore == "VERTEX":
                corrente = {"vertice": True}
                out[-1]["vertici"].append(corrente)
                continue
            corrente = {"tipo": valore, "vertici": []}
            out.append(corrente)
        else:
            corrente[codice] = valore
    return [e for e in out if e.get("tipo") in ("LINE", "CIRCLE", "TEXT", "POLYLINE")]


def scrivi(elenco, percorso):
    doc = ezdxf.new("R12")
    msp = doc.modelspace()
    for e in elenco:
        t = e["tipo"]
        if t == "LINE":
            msp.add_line((float(e[10]), float(e[20])), (float(e[11]), float(e[21])))
        elif t == "CIRCLE":
            msp.add_circle((float(e[10]), float(e[20])), float(e[40]))
        elif t == "TEXT":
            msp.add_text(e[1], dxfattribs={"insert": (float(e[10]), float(e[20])), "height": float(e[40]),
                                           "rotation": float(e[50])})
        else:
            punti = [(float(v[10]), float(v[20])) for v in e["vertici"]]
            msp.add_polyline2d(punti, close=e.get(70) == "1")
    doc.saveas(percorso)


def main():
    elenco = entita(sys.argv[1])
    with tempfile.TemporaryDirectory() as cartella:
        destinazione = os.path.join(cartella, "ezdxf.dxf")
        t0 = time.perf_counter()
        scrivi(elenco, destinazione)
        t1 = time.perf_counter()
        dimensione = os.path.getsize(destinazione)
    print("ezdxf_scrivi_ms\t%.1f" % ((t1 - t0) * 1000))
    print("ezdxf_entita\t%d" % len(elenco))
    print("ezdxf_byte\t%d" % dimensione)


if __name__ == "__main__":
    main()
