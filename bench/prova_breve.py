#!/usr/bin/env python3
"""A whole bench once in its short form (--breve --out DIR): it must end, exit 0, print every
part's figures as "name<TAB>number", and write what --out promises, each file read back by an
independent reader where there is one (zbarimg for the barcodes, ezdxf for the drawing, unrtf for
the report). No time is looked at.

    prova_breve.py quadrel PATH/quadrel_bench
    prova_breve.py orvanto PATH/orvanto_bench
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

# Every part of each bench gives at least one figure whose name starts so.
PARTI_ORVANTO = ["verifica", "relazione", "particolare_cad", "impostazioni_"]
PARTI = ["ean13_encode", "modello_salva_", "modello_leggi_", "dxf_esporta_", "dxf_byte", "conteggio_pagina_",
         "poligono_sposta_", "poligono_dialogo_ok_", "anteprima_apri_", "pagina_disegna_", "pagina_qpainter_",
         "rapporto_apri_su_qpainter", "lavoro_ns_per_unita_", "foto_decodifica_", "immagine_ns_per_pixel_",
         "foto_sei_pdf_1200", "foto_sei_anteprima_apri", "foto_sei_anteprima_100_ridisegno", "foto_pagina_array_200x200_anteprima_"]

# The symbols the bench writes, as a scanner reads them: UPC-A and UPC-E as their EAN-13 forms.
SIMBOLI = {"ean13.png": "4006381333931", "ean8.png": "96385074", "upca.png": "0036000291452",
           "upce.png": "0012345000065"}


def giro(bench, parti, cartella, errori):
    """Runs `bench` in its short form with --out; checks its exit and its lines; gives the folder."""
    uscita = os.path.join(cartella, "uscita")
    ambiente = dict(os.environ, QT_QPA_PLATFORM="offscreen", HOME=cartella)
    try:
        fatto = subprocess.run([bench, "--breve", "--out", uscita], capture_output=True, text=True,
                               env=ambiente, timeout=480)
    except subprocess.TimeoutExpired:
        errori.append(f"{os.path.basename(bench)} --breve non è terminato: una finestra aspetta?")
        return uscita
    if fatto.returncode != 0:
        errori.append(f"uscita {fatto.returncode}: {fatto.stderr.strip()}")
    nomi = []
    for riga in fatto.stdout.splitlines():
        if not re.fullmatch(r"[a-z0-9_]+\t-?[0-9]+(\.[0-9]+)?", riga):
            errori.append(f"riga non nel formato nome<TAB>numero: {riga!r}")
        nomi.append(riga.split("\t")[0])
    if len(set(nomi)) != len(nomi):
        errori.append("nomi ripetuti: " + ", ".join(sorted({n for n in nomi if nomi.count(n) > 1})))
    for parte in parti:
        if not any(n.startswith(parte) for n in nomi):
            errori.append(f"nessuna misura {parte}*")
    return uscita


def orvanto(uscita, errori):
    relazione = os.path.join(uscita, "relazione.rtf")
    if not os.path.isfile(relazione):
        errori.append("relazione.rtf non scritta")
    else:
        with open(relazione, "rb") as f:
            if not f.read(5) == b"{\\rtf":
                errori.append("relazione.rtf non comincia come un RTF")
        if shutil.which("unrtf"):
            testo = subprocess.run(["unrtf", "--text", relazione], capture_output=True, text=True, errors="replace")
            if testo.returncode != 0 or len(testo.stdout.strip()) < 100:
                errori.append("relazione.rtf non letta da unrtf")
    particolare = os.path.join(uscita, "particolare.txt")
    if not os.path.isfile(particolare) or os.path.getsize(particolare) == 0:
        errori.append("particolare.txt non scritto")


def quadrel(uscita, errori):
    for file, atteso in SIMBOLI.items():
        percorso = os.path.join(uscita, file)
        if not os.path.isfile(percorso):
            errori.append(f"{file} non scritto")
        elif shutil.which("zbarimg"):
            letto = subprocess.run(["zbarimg", "--quiet", "--raw", percorso], capture_output=True, text=True)
            if letto.stdout.strip() != atteso:
                errori.append(f"{file}: letto {letto.stdout.strip()!r}, atteso {atteso}")
    modello = os.path.join(uscita, "modello.qtz")
    if not os.path.isfile(modello):
        errori.append("modello.qtz non scritto")
    else:
        with open(modello, "rb") as f:
            if not f.read(12) == b"[PaperSize]:":
                errori.append("modello.qtz non comincia con la testata di un modello")
    disegno = os.path.join(uscita, "documento.dxf")
    if not os.path.isfile(disegno):
        errori.append("documento.dxf non scritto")
    else:
        try:
            import ezdxf
        except ImportError:
            ezdxf = None
            print("ezdxf non installato: documento.dxf non riletto")
        if ezdxf:
            tipi = {e.dxftype() for e in ezdxf.readfile(disegno).modelspace()}
            for tipo in ("LINE", "CIRCLE", "TEXT", "POLYLINE"):
                if tipo not in tipi:
                    errori.append(f"documento.dxf senza entità {tipo}")


def main():
    programma, bench = sys.argv[1], sys.argv[2]
    errori = []
    with tempfile.TemporaryDirectory() as cartella:
        if programma == "orvanto":
            orvanto(giro(bench, PARTI_ORVANTO, cartella, errori), errori)
        else:
            quadrel(giro(bench, PARTI, cartella, errori), errori)
    for e in errori:
        print(e)
    return 1 if errori else 0


if __name__ == "__main__":
    sys.exit(main())
